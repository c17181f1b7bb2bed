// TYV-DP panel: the TYV panels' template on the TYV-DP form and model, its row of differences
// and the controls only the DisplayPort converter has.
#include "tyv_dp_panel.h"

#include "status_widgets.h"
#include "tyv_dp.h"
#include "tyv_dp_status.h"
#include "tyv_hdmi_status.h"
#include "ui_TyvDpUi.h"

#include <QFont>
#include <QPointer>
#include <QTextEdit>

#include <iterator>

namespace {

// The EDID name: 13 bytes from register 89.
constexpr unsigned kEdidNameAddress = 89;
constexpr unsigned char kEdidNameLength = 13;

// The family's status, from the TYV-DP decoder.
TyvHdmiStatus DecodeForPanel(const RegisterImage& image) {
    const TyvDpStatus dp = DecodeTyvDpStatus(image);
    TyvHdmiStatus s;
    s.inputConnected = dp.inputConnected;
    s.exceedsRate = dp.clockTooHigh;
    s.syncMode = dp.syncMode;
    s.inputText = dp.inputText;
    s.imageHdmiInAudio = dp.imageDviInAudio;
    s.imageHdmiOutEnabled = dp.imageDviOutEnabled;
    s.refPresent = dp.imageGenlockFormat.ok;
    s.imageGenlockFormat = dp.imageGenlockFormat;
    s.outGenlockStatus = dp.outGenlockStatus;
    s.imageSdiOutGenLock = dp.imageSdiOutGenLock;
    s.lockState = dp.lockState;
    s.fpgaVersion = dp.fpgaVersion;
    return s;
}

const TyvPanelRow<Ui_TyvDpUi> kTyvDpRow = {
    "TyvDp",
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your DP input device (size: %1x%2) is not large enough to contain the "
                      "full size of the SDI output raster (size: %3x%4)."),
    &Ui_TyvDpUi::mImageDviInEnabledLabel,
    &Ui_TyvDpUi::mImageDviInSizeLabel,
    &Ui_TyvDpUi::mImageDviInRoiLabel,
    &Ui_TyvDpUi::mImageDviInAudioLabel,
    &Ui_TyvDpUi::mImageDviOutEnabledLabel,
    &Ui_TyvDpUi::mTyvDpDebugTab,
    DecodeForPanel,
    false,
    false,
    false,
    true,
    0,
    TyvDpSdiOutAudioText,
    false,
    // The live registers, waits and refresh rules of the HDMI twin.
    kTyvHdmiLiveRegisters,
    50,
    2000,
    QT_TRANSLATE_NOOP("MainWindow", "DP"),
    false,
    false,
    false,
};

// The settings of the twin's own edits as the user knows them, in the order of their keys.
const char* const kDpEditNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "EDID Flow Through"),
    QT_TRANSLATE_NOOP("MainWindow", "Embed into DP"),
};

} // namespace

TyvDpPanel::TyvDpPanel(PanelHost& host, int type, QWidget* page)
    : TyvPanel(host, type, page, kTyvDpRow) {}

const char* TyvDpPanel::EditName(int key) const {
    static_assert(std::size(kDpEditNames) == kEditAudioDp - kEditTwin + 1);
    const char* name = EditNameAmong(key, kEditTwin, kDpEditNames);
    return name != nullptr ? name : TyvPanel::EditName(key);
}

void TyvDpPanel::InitOwnControls() {
    Ui_TyvDpUi& ui = TheForm();
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    OnUser(ui.mEdidSelectComboBox, activated, &TyvDpPanel::SelectEdid);
    OnUser(ui.mAudioDpInputSelectComboBox, activated, &TyvDpPanel::SelectAudioDp);
    connect(ui.mTyvDpDebugUpdatePushButton, &QPushButton::clicked, this, &TyvDpPanel::DebugDump);
    connect(ui.mTyvDpDebugFpgaUpdate, &QPushButton::clicked, this, &TyvDpPanel::DebugFpgaUpdate);
}

// These two write the configuration block (queued on the link, as every region write is); the
// configuration timer is left alone.
void TyvDpPanel::SelectEdid(int index) {
    if (MayChange()) {
        const bool on = index == 1;
        Change(
            kEditEdidSwitch, on, [on](CTyvDp& m) { m.StoreEdidSwitch(on); }, Send::kHold);
        QueueConfigBlockWrite(TrStatus("Could not write the settings."));
    }
}

void TyvDpPanel::SelectAudioDp(int index) {
    if (MayChange()) {
        const bool on = index == 1;
        Change(
            kEditAudioDp, on, [on](CTyvDp& m) { m.StoreAudioDpSelectIndex(on); }, Send::kHold);
        QueueConfigBlockWrite(TrStatus("Could not write the settings."));
    }
}

void TyvDpPanel::UpdateOwnControls(const CTyvDp& /*m*/, bool firstTime) {
    Ui_TyvDpUi& ui = TheForm();
    const int edid = Shown(kEditEdidSwitch, [](const CTyvDp& m) { return m.GetEdidSwitch(); });
    if (ui.mEdidSelectComboBox->currentIndex() != edid || firstTime)
        ui.mEdidSelectComboBox->setCurrentIndex(edid);
    const int audio =
        Shown(kEditAudioDp, [](const CTyvDp& m) { return m.GetAudioDpSelectIndex(); });
    if (ui.mAudioDpInputSelectComboBox->currentIndex() != audio)
        ui.mAudioDpInputSelectComboBox->setCurrentIndex(audio);
}

void TyvDpPanel::EnableOwnControls(bool enable) {
    Ui_TyvDpUi& ui = TheForm();
    ui.mEdidSelectComboBox->setEnabled(enable);
    SetEnableColor(ui.mEdidSelectLabel, enable);
    ui.mAudioDpInputSelectComboBox->setEnabled(enable);
    SetEnableColor(ui.mAudioDpInputSelectLabel, enable);
}

void TyvDpPanel::ShowOwnStatus(bool show) {
    TheForm().mEdidNameLabel->setVisible(show);
}

void TyvDpPanel::UpdateOwnStatus(bool inputConnected) {
    QLabel* label = TheForm().mEdidNameLabel;
    if (!inputConnected) {
        label->setText(TrStatus("No Input"));
        SetStatusColor(label, false, true);
        return;
    }
    // The name is read again at every status display, on the link; until the read ends the
    // label keeps the name last read.
    if (label->text() == TrStatus("No Input"))
        label->clear();
    SetStatusColor(label, false, false);
    QueueEdidName();
}

void TyvDpPanel::QueueEdidName() {
    if (mEdidNameQueued || Host().Link() == nullptr || !Host().IsConnected() || Host().EngineBusy())
        return;
    auto name = std::make_shared<QString>();
    mEdidNameQueued = Host().QueueLinkWork(
        [name](const LinkRegisters& link) {
            unsigned char bytes[kEdidNameLength] = {};
            if (link.readBlock(kEdidNameAddress, bytes, kEdidNameLength) == 0)
                *name = TyvDpEdidName(
                    QByteArray(reinterpret_cast<const char*>(bytes), kEdidNameLength));
        },
        [self = QPointer<TyvDpPanel>(this), name] {
            if (self == nullptr)
                return;
            self->mEdidNameQueued = false;
            QLabel* label = self->TheForm().mEdidNameLabel;
            // An input lost meanwhile keeps its "No Input".
            if (label->text() != TrStatus("No Input"))
                label->setText(*name);
        });
}

void TyvDpPanel::DebugDump() {
    Ui_TyvDpUi& ui = TheForm();
    const RegisterImage& image = Host().Registers();
    ui.mFpgaVersionData->setText(DecodeTyvDpStatus(image).fpgaVersion);
    ShowDebugReport(ui.mTyvDpDebugTextEdit, TyvDpDebugRegisters(image));
}

void TyvDpPanel::DebugFpgaUpdate() {
    Ui_TyvDpUi& ui = TheForm();
    Host().SharedTabs().UpdatePushButtonChanged(
        ui.mUpdateCurrVersionLineEdit, ui.mUpdateNewVersionLineEdit,
        static_cast<unsigned short>(ui.mTunePacketSize->value()));
}
