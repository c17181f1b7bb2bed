// TYV-SDI panel: its row of the TYV panels' class template and its own tabs. The audio maps,
// mutes and HDMI output choices are read back 200 ms after the last change; every other
// setting after 2000 ms.
#include "tyv_sdi_panel.h"

#include "roi_status.h"
#include "status_widgets.h"
#include "tyv_sdi.h"
#include "tyv_sdi_status.h"
#include "ui_TyvSdiUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <iterator>

namespace {

constexpr int kQuickWaitMs = 200;
constexpr int kConfigWaitMs = 2000;
// The configuration timer's wait after a press on the input view and for a deferred refresh.
constexpr int kLongWaitMs = 10000;

// Status registers read live, one byte each.
constexpr unsigned char kConnectedReg = 47; // bit 7
constexpr unsigned char kWidthHighReg = 49; // bits 3-0
constexpr unsigned char kWidthLowReg = 50;
constexpr unsigned char kHeightLowReg = 54;
constexpr unsigned char kHeightHighReg = 55; // bits 7-4
constexpr unsigned char kSignalReg = 57;     // bits 5-4: the genlock state
constexpr unsigned char kReferenceReg = 46;  // bit 7: a reference is present

// The status the family's refresh shows, from the TYV-SDI's decoder. The orientation
// indications come from the model there.
TyvHdmiStatus DecodeForTemplate(const RegisterImage& image) {
    const TyvSdiStatus sdi = DecodeTyvSdiStatus(image, TyvSdiOrientation{});
    TyvHdmiStatus s;
    s.inputConnected = sdi.inputConnected;
    s.exceedsRate = sdi.exceedsMaxRate;
    s.inputText = sdi.inputText;
    s.refPresent = ReadRegister(image, kReferenceReg, 0x80, 7) != 0;
    s.imageGenlockFormat = sdi.imageGenlockFormat;
    s.outGenlockStatus = sdi.outGenlockStatus;
    s.imageSdiOutGenLock = sdi.imageSdiOutGenLock;
    s.lockState = ReadRegister(image, kSignalReg, 0x30, 4);
    s.fpgaVersion = sdi.fpgaVersion;
    return s;
}

const TyvPanelRow<Ui_TyvSdiUi> kTyvSdiRow = {
    "TyvSdi",
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your SDI input device (size: %1x%2) is not large enough to contain the "
                      "full size of the SDI output raster (size: %3x%4)."),
    &Ui_TyvSdiUi::mImageHdmiInEnabledLabel,
    nullptr,
    &Ui_TyvSdiUi::mImageHdmiInRoiLabel,
    nullptr,
    nullptr,
    &Ui_TyvSdiUi::mTyvSdiDebugTab,
    DecodeForTemplate,
    false,
    false,
    true,
    false,
    3,
    RoiSdiOutAudioText,
    true,
    // The format match is the HDMI twin's register.
    {kTyvHdmiFormatMatchReg, kConnectedReg, kWidthHighReg, kWidthLowReg, kHeightLowReg,
     kHeightHighReg, kSignalReg},
    kLongWaitMs,
    kQuickWaitMs,
    QT_TRANSLATE_NOOP("MainWindow", "SDI"),
    true,
    true,
    true,
    true,
};

QString OnOff(bool on) {
    return on ? TrStatus("On") : TrStatus("Off");
}

// The pair texts of the maps, without the list's blank: "Ch1-2".
QString PairText(int pair) {
    return QStringLiteral("Ch%1-%2").arg(2 * pair + 1).arg(2 * pair + 2);
}

void SetIndexIfDifferent(QComboBox* list, int index) {
    if (list->currentIndex() != index)
        list->setCurrentIndex(index);
}

void ShowBlack(QLabel* label, const QString& text) {
    label->setText(text);
    SetStatusColor(label, true, false);
}

// The settings of the twin's own edits as the user knows them, in the order of their keys.
const char* const kSdiEditNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Analog Out Map"),
    QT_TRANSLATE_NOOP("MainWindow", "HDMI Output Map"),
    QT_TRANSLATE_NOOP("MainWindow", "Analog Mute"),
    QT_TRANSLATE_NOOP("MainWindow", "HDMI Mute"),
    QT_TRANSLATE_NOOP("MainWindow", "SDI Mute"),
    QT_TRANSLATE_NOOP("MainWindow", "HDMI/DVI"),
    QT_TRANSLATE_NOOP("MainWindow", "HDMI RGB Range"),
    QT_TRANSLATE_NOOP("MainWindow", "HDMI Bit Depth"),
    QT_TRANSLATE_NOOP("MainWindow", "HDMI Color Space"),
};

} // namespace

TyvSdiPanel::TyvSdiPanel(PanelHost& host, int type, QWidget* page)
    : TyvPanel(host, type, page, kTyvSdiRow) {}

StatusReads TyvSdiPanel::StatusPlan() {
    // Status registers 0 to 36 and 37 to 74; a failed first read ends it.
    return {{{0, 37}, {37, 38}}, true};
}

void TyvSdiPanel::InitOwnControls() {
    Ui_TyvSdiUi& ui = TheForm();
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    OnUser(ui.mOutHdmiFormatComboBox, activated, &TyvSdiPanel::HdmiFormatSelected);
    OnUser(ui.mOutHdmiBitDepComboBox, activated, &TyvSdiPanel::HdmiBitDepthSelected);
    OnUser(ui.mOutHdmiColRngComboBox, activated, &TyvSdiPanel::HdmiColorRangeSelected);
    OnUser(ui.mOutHdmiHdmiDviComboBox, activated, &TyvSdiPanel::HdmiDviSelected);
    OnUser(ui.mAudioAnalogOutMapComboBox, activated, &TyvSdiPanel::SelectAnalogOutMap);
    OnUser(ui.mAudioHdmiOutMapComboBox, activated, &TyvSdiPanel::SelectHdmiOutMap);
    OnUser(ui.mMuteAnalogCheckBox, &QCheckBox::stateChanged, &TyvSdiPanel::SetMuteAnalog);
    OnUser(ui.mMuteEmbeddedCheckBox, &QCheckBox::stateChanged, &TyvSdiPanel::SetMuteEmbedded);
    OnUser(ui.mMuteHdmiCheckBox, &QCheckBox::stateChanged, &TyvSdiPanel::SetMuteHdmi);
}

const char* TyvSdiPanel::EditName(int key) const {
    static_assert(std::size(kSdiEditNames) == kEditHdmiFormat - kEditTwin + 1);
    const char* name = EditNameAmong(key, kEditTwin, kSdiEditNames);
    return name != nullptr ? name : TyvPanel::EditName(key);
}

// --- HDMI output and audio ---

// A list's or box's value as an edit sent at once; read back after the quick wait.
template <class Value>
void TyvSdiPanel::StoreQuick(int key, void (CTyvSdi::*set)(Value, bool), Value value) {
    if (MayChange()) {
        Change(key, int(value), [set, value](CTyvSdi& m) { (m.*set)(value, false); });
        StartCustomTimer(kQuickWaitMs);
    }
}

void TyvSdiPanel::HdmiDviSelected(int index) {
    StoreQuick(kEditHdmiDvi, &CTyvSdi::SetHdmiDVI, CTyvSdi::SDIDVI(index));
}

void TyvSdiPanel::HdmiColorRangeSelected(int index) {
    StoreQuick(kEditHdmiRange, &CTyvSdi::SetHdmiColorRange, CTyvSdi::SDIColorRange(index));
}

void TyvSdiPanel::HdmiBitDepthSelected(int index) {
    StoreQuick(kEditHdmiDepth, &CTyvSdi::SetHdmiBitDepth, CTyvSdi::SDIBitDepth(index));
}

void TyvSdiPanel::HdmiFormatSelected(int index) {
    StoreQuick(kEditHdmiFormat, &CTyvSdi::SetHdmiFormat, CTyvSdi::SDIFormat(index));
}

void TyvSdiPanel::SelectAnalogOutMap(int index) {
    StoreQuick(kEditAnalogMap, &CTyvSdi::SetAnalogAudioSelect, CTyvSdi::AnalogAudioSelect(index));
}

// "Ch 1-8" is the whole range from the first pair on; a pair is the range of one.
void TyvSdiPanel::SelectHdmiOutMap(int index) {
    if (!MayChange())
        return;
    const bool all = index == 0;
    const auto pair = CTyvSdi::SDIAudioSelect(all ? 1 : index - 1);
    Change(kEditHdmiMap, index, [all, pair](CTyvSdi& m) {
        m.SetHdmiAudioSelect(pair, false);
        m.SetHdmiAudioChannelRange(all ? CTyvSdi::kRangeAll : CTyvSdi::kRangePair, false);
    });
    if (all)
        StartConfigTimer();
    else
        StartCustomTimer(kQuickWaitMs);
}

void TyvSdiPanel::SetMuteAnalog(int state) {
    StoreQuick(kEditMuteAnalog, &CTyvSdi::SetMuteAnalog, state != Qt::Unchecked);
}

void TyvSdiPanel::SetMuteHdmi(int state) {
    StoreQuick(kEditMuteHdmi, &CTyvSdi::SetMuteHdmi, state != Qt::Unchecked);
}

void TyvSdiPanel::SetMuteEmbedded(int state) {
    StoreQuick(kEditMuteEmbedded, &CTyvSdi::SetMuteEmbedded, state != Qt::Unchecked);
}

// Not blocked: a box the refresh changes runs its handler, which writes the value shown.
void TyvSdiPanel::CheckMute(QWidget* widget, int on) {
    if (!MayChange())
        return;
    auto* box = static_cast<QCheckBox*>(widget);
    box->setText(OnOff(on != 0));
    box->setChecked(on != 0);
}

void TyvSdiPanel::CheckMuteAnalog(int on) {
    CheckMute(TheForm().mMuteAnalogCheckBox, on);
}

void TyvSdiPanel::CheckMuteHdmi(int on) {
    CheckMute(TheForm().mMuteHdmiCheckBox, on);
}

void TyvSdiPanel::CheckMuteEmbedded(int on) {
    CheckMute(TheForm().mMuteEmbeddedCheckBox, on);
}

// --- Refresh ---

void TyvSdiPanel::UpdateOwnControls(const CTyvSdi& m, bool /*firstTime*/) {
    CheckMuteAnalog(ShownMute(kEditMuteAnalog));
    CheckMuteEmbedded(ShownMute(kEditMuteEmbedded));
    CheckMuteHdmi(ShownMute(kEditMuteHdmi));
    ShowAudio();
    ShowHdmiOutput(m);
}

bool TyvSdiPanel::ShownMute(int key) const {
    return Shown(key, [key](const CTyvSdi& m) {
               return key == kEditMuteAnalog ? m.GetMuteAnalog()
                      : key == kEditMuteHdmi ? m.GetMuteHdmi()
                                             : m.GetMuteEmbedded();
           }) != 0;
}

// The audio labels over the picture and beside the maps, and the maps as the panel shows them;
// a muted output keeps its map.
void TyvSdiPanel::ShowAudio() {
    Ui_TyvSdiUi& ui = TheForm();
    const QString mute = TrStatus("Mute");
    const QString audio = QStringLiteral("Audio:\n");
    ShowBlack(ui.mAudioSdiStatus,
              audio + (ShownMute(kEditMuteEmbedded) ? mute : QStringLiteral("Ch1-8")));

    const int analog = qBound(
        0, Shown(kEditAnalogMap, [](const CTyvSdi& m) { return m.GetAnalogAudioSelect(); }), 3);
    SetIndexIfDifferent(ui.mAudioAnalogOutMapComboBox, analog);
    const QString analogText = ShownMute(kEditMuteAnalog) ? mute : PairText(analog);
    ShowBlack(ui.mAudioAnalogStatus, audio + analogText);
    ShowBlack(ui.mAudioAnalogOutMapStatus, analogText);

    QString hdmiText = mute;
    if (!ShownMute(kEditMuteHdmi)) {
        // The menu's index: 0 the whole range, else the pair after it.
        const int index = Shown(kEditHdmiMap, [](const CTyvSdi& m) {
            return m.GetHdmiAudioChannelRange() == CTyvSdi::kRangeAll
                       ? 0
                       : qBound(0, int(m.GetHdmiAudioSelect()), 3) + 1;
        });
        SetIndexIfDifferent(ui.mAudioHdmiOutMapComboBox, index);
        hdmiText = index == 0 ? QStringLiteral("Ch1-8") : PairText(index - 1);
    }
    ShowBlack(ui.mAudioHdmiStatus, audio + hdmiText);
    ShowBlack(ui.mAudioHdmiOutMapStatus, hdmiText);
}

// What the converter has in force on its HDMI output, blue while its list is at "Auto".
void TyvSdiPanel::ShowHdmiOutput(const CTyvSdi& m) {
    Ui_TyvSdiUi& ui = TheForm();
    const auto show = [](QLabel* label, const QString& text, const QComboBox* list) {
        label->setText(text);
        SetStatusColor(label, true, list->currentIndex() == 0);
    };
    show(ui.mOutHdmiHdmiDviStatus, m.GetHdmiOutHdmiDvi() != 0 ? TrStatus("HDMI") : TrStatus("DVI"),
         ui.mOutHdmiHdmiDviComboBox);
    const int format = m.GetHdmiOutFormat();
    show(ui.mOutHdmiFormatStatus,
         format == 0   ? TrStatus("422 YCbCr")
         : format == 1 ? TrStatus("444 RGB")
                       : TrStatus("444 YCbCr"),
         ui.mOutHdmiFormatComboBox);
    // The range applies to an RGB output only.
    if (format == 1) {
        show(ui.mOutHdmiColRngStatus,
             m.GetHdmiOutColorRange() == 1 ? TrStatus("SMPTE") : TrStatus("Full"),
             ui.mOutHdmiColRngComboBox);
    } else {
        ui.mOutHdmiColRngStatus->setText(QStringLiteral("------"));
        SetStatusColor(ui.mOutHdmiColRngStatus, true, true);
    }
    show(ui.mOutHdmiBitDepStatus,
         m.GetHdmiOutBitDepth() == 1 ? TrStatus("10-Bit") : TrStatus("8-Bit"),
         ui.mOutHdmiBitDepComboBox);
}

void TyvSdiPanel::EnableOwnControls(bool enable) {
    Ui_TyvSdiUi& ui = TheForm();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui.mMuteAnalogCheckBox,     ui.mMuteEmbeddedCheckBox,
                                         ui.mMuteHdmiCheckBox,       ui.mOutHdmiHdmiDviComboBox,
                                         ui.mOutHdmiColRngComboBox,  ui.mOutHdmiBitDepComboBox,
                                         ui.mOutHdmiFormatComboBox,  ui.mAudioHdmiOutMapComboBox,
                                         ui.mAudioAnalogOutMapLabel, ui.mAudioAnalogOutMapStatus,
                                         ui.mAudioHdmiOutMapLabel,   ui.mAudioHdmiOutMapStatus,
                                         ui.mMuteAnalogTag,          ui.mMuteHdmiTag,
                                         ui.mMuteEmbeddedTag,        ui.mOutHdmiHdmiDviLabel,
                                         ui.mOutHdmiHdmiDviStatus,   ui.mOutHdmiColRngLabel,
                                         ui.mOutHdmiColRngStatus,    ui.mOutHdmiBitDepLabel,
                                         ui.mOutHdmiBitDepStatus,    ui.mOutHdmiFormatLabel,
                                         ui.mOutHdmiFormatStatus})
        w->setEnabled(enable);
    SetEnableColor(ui.mMuteDelayLabel, enable);
    SetEnableColor(ui.mRoiEdgeLabel, enable);
}

void TyvSdiPanel::ShowOwnStatus(bool show) {
    const Ui_TyvSdiUi& ui = TheForm();
    for (QWidget* w : {ui.mAudioHdmiStatus, ui.mAudioAnalogStatus, ui.mAudioSdiStatus})
        w->setVisible(show);
}
