// HDMI and HDBaseT to SDI panels: the controls on the setting road, the audio input choice and
// the conversion radio pair, the status display by the model's rules, the Debug tab.
#include "pyx_plus_panel.h"

#include "form_setup.h"
#include "panel_status.h"
#include "pyx_plus.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_JvRSdiUi.h"
#include "ui_PyxFiberUi.h"
#include "ui_PyxPlusUi.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using W = PyxWidgets;
using Row = ComboRow<W, CPyxFamily>;

const PyxPanelRow kPyxPlusRow{PyxModel::kPyxPlus, "PyxPlus", "HdmiAudioConversion"};
const PyxPanelRow kPyxFiberRow{PyxModel::kPyxFiber, "PyxFiber", "HdmiAudioConversion"};
const PyxPanelRow kJvRSdiRow{PyxModel::kJvRSdi, "JvRSdi", "HdBaseTAudioConversion"};

// The combo settings in the order of the wiring; the handler names follow the panel's stem.
// The analog output map exists where the form has it.
const Row kControls[] = {
    {"SelectmPtoPsF", &W::mPtoPsFComboBox, nullptr, ModelGet<&CPyxFamily::GetPtoPsF>,
     ModelSet<&CPyxFamily::SetPtoPsF>},
    {"SelectSmpteRange", &W::mSmpteRangeComboBox, nullptr, ModelGet<&CPyxFamily::GetSmpteRange>,
     ModelSet<&CPyxFamily::SetSmpteRange>},
    {"Select3GMode", &W::m3GModeComboBox, nullptr, ModelGet<&CPyxFamily::Get3GMode>,
     ModelSet<&CPyxFamily::Set3GMode>},
    {"SelectAudio", &W::mAudioInputSelectComboBox, nullptr,
     [](const CPyxFamily& m) { return m.AudioSelectIndex(); },
     [](CPyxFamily& m, int index) { m.SelectAudio(index); }},
    {"SelectAnalogMap", &W::mAudioAnalogOutMapComboBox, nullptr,
     [](const CPyxFamily& m) {
         const auto* pyx = dynamic_cast<const CPyxPlus*>(&m);
         return pyx != nullptr ? int(pyx->GetAudioChannelMap()) : 0;
     },
     [](CPyxFamily& m, int index) {
         m.SetAudioChannelMap(static_cast<unsigned char>(index), true);
     }},
    // Items "Channels 1-8", "Channels 9-16".
    {"SelectAudioChannelSelection", &W::mAudioChannelSelectionComboBox, nullptr,
     ModelGet<&CPyxFamily::GetAudioEmbedG3G4>, ModelSet<&CPyxFamily::SetAudioEmbedG3G4>},
};

// The coloured labels and the decoded text each shows.
const panel_status::Coloured<W, PyxStatus> kStatusLabels[] = {
    {&W::inputProtocol, &PyxStatus::inputProtocol},
    {&W::inputFormat, &PyxStatus::inputFormat},
    {&W::inputColorSpace, &PyxStatus::inputColorSpace},
    {&W::mImageSdiOutFormatLabel, &PyxStatus::sdiFormat},
    {&W::mImageSdiOutColorSpaceLabel, &PyxStatus::sdiColorSpace},
    {&W::m3GModeStatusLabel, &PyxStatus::level3G},
};

// The picture texts the enable switch shows and hides, in its order; the SDI format is the one
// it tests.
QLabel* W::*const kPictureTexts[] = {&W::inputProtocol, &W::inputFormat, &W::inputColorSpace,
                                     &W::mImageSdiOutFormatLabel, &W::mImageSdiOutColorSpaceLabel};

// The widgets every form of the family names alike.
template <class Form>
PyxWidgets CommonWidgets(Form& ui, SharedTabs& tabs) {
    tabs = SharedTabsOf(ui);
    PyxWidgets w;
    w.mPtoPsFComboBox = ui.mPtoPsFComboBox;
    w.mSmpteRangeComboBox = ui.mSmpteRangeComboBox;
    w.m3GModeComboBox = ui.m3GModeComboBox;
    w.mAudioInputSelectComboBox = ui.mAudioInputSelectComboBox;
    w.mAudioChannelSelectionComboBox = ui.mAudioChannelSelectionComboBox;
    w.mImageSdiOutFormatLabel = ui.mImageSdiOutFormatLabel;
    w.mImageSdiOutColorSpaceLabel = ui.mImageSdiOutColorSpaceLabel;
    w.m3GModeStatusLabel = ui.m3GModeStatusLabel;
    w.mImageLed1IconLabel = ui.mImageLed1IconLabel;
    w.mFpgaVersionData = ui.mFpgaVersionData;
    return w;
}

// The HDMI-input forms (PYX-PLUS, PYX-FIBR).
template <class Form>
PyxWidgets HdmiWidgets(Form& ui, SharedTabs& tabs) {
    PyxWidgets w = CommonWidgets(ui, tabs);
    w.mAudioAnalogOutMapComboBox = ui.mAudioAnalogOutMapComboBox;
    w.convertRate = ui.mAudioHDMIConvRadio1;
    w.passThrough = ui.mAudioHDMIConvRadio2;
    w.inputProtocol = ui.mImageHdmiInProtocolLabel;
    w.inputFormat = ui.mImageHdmiInFormatLabel;
    w.inputColorSpace = ui.mImageHdmiInColorSpaceLabel;
    w.vic = ui.mHdmiVicData;
    return w;
}

} // namespace

PyxFamilyPanel::PyxFamilyPanel(PanelHost& host, int type, QWidget* page, const PyxPanelRow& row)
    : Panel(host, type, page)
    , mRow(row) {}

PyxFamilyPanel::~PyxFamilyPanel() = default;

void PyxFamilyPanel::Init() {
    SharedTabs tabs;
    mW = SetUpForm(tabs);

    // The rows, named for this panel; both lists keep their places once filled.
    mRows.reserve(std::size(kControls));
    mHandlers.reserve(std::size(kControls));
    for (const Row& row : kControls) {
        if (mW.*row.combo == nullptr) {
            continue;
        }
        mHandlers.push_back(QByteArray(mRow.stem) + row.handler);
        mRows.push_back(row);
        mRows.back().handler = mHandlers.back().constData();
        mControls.Add(mW, mRows.back());
    }
    for (QRadioButton* radio : {mW.convertRate, mW.passThrough}) {
        connect(radio, &QRadioButton::toggled, this, &PyxFamilyPanel::AudioConversion);
    }
    InitSharedTabs(tabs, true);
    mDebugTabIndex = KeepDeveloperTab(mW.debugTab);

    // The enable switch tests the RGB range; the others follow it.
    mEnableOrder = {mW.mSmpteRangeComboBox, mW.m3GModeComboBox, mW.mPtoPsFComboBox,
                    mW.mAudioInputSelectComboBox};
    if (mW.mAudioAnalogOutMapComboBox != nullptr) {
        mEnableOrder.push_back(mW.mAudioAnalogOutMapComboBox);
    }
    mEnableOrder.insert(mEnableOrder.end(),
                        {mW.mAudioChannelSelectionComboBox, mW.convertRate, mW.passThrough});
}

QString PyxFamilyPanel::AudioConversionHandler() const {
    return QString::fromLatin1(mRow.stem) + QLatin1String(mRow.conversion);
}

void PyxFamilyPanel::Update() {
    RefreshSharedTabs();
    // While a chain owns the link the controls keep what they show.
    if (!Host().EngineBusy()) {
        mControls.Refresh();
        // Checking a button from the model raises toggled: when the module's bypass differs
        // from the pair, the handler writes it once more and refreshes (nested) before this
        // refresh goes on.
        if (const auto* m = ShownModel<CPyxFamily>()) {
            const bool bypass = m->GetAudioSrcBypass();
            if (bypass != mW.passThrough->isChecked()) {
                (bypass ? mW.passThrough : mW.convertRate)->setChecked(true);
            }
        }
    }
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    if (!valid) {
        Host().SetOfflineNoticeVisible(false);
    }
}

void PyxFamilyPanel::AudioConversion(bool checked) {
    if (!checked) {
        return;
    }
    // The window refreshes once the write has ended.
    setting_road::Apply<CPyxFamily, bool>(
        *this, [](CPyxFamily& m, bool bypass) { m.SetAudioSrcBypass(bypass, true); },
        !mW.convertRate->isChecked());
}

void PyxFamilyPanel::SetEnableState(bool enable, bool showStatus) {
    if (mEnableOrder.front()->isEnabled() != enable) {
        for (QWidget* control : mEnableOrder) {
            control->setEnabled(enable);
        }
    }
    const bool show = enable && showStatus;
    if (mW.mImageSdiOutFormatLabel->isHidden() == show) {
        for (QLabel* W::*label : kPictureTexts) {
            (mW.*label)->setHidden(!show);
        }
    }
}

StatusReads PyxFamilyPanel::StatusPlan() {
    // Status registers 0 to 63 in two reads, both always asked for.
    return StatusReads::InReadsOf(32, 64);
}

void PyxFamilyPanel::UpdateStatus(bool registersRead) {
    const auto* m = ShownModel<CPyxFamily>();
    if (m == nullptr || Host().EngineBusy()) {
        return;
    }
    SetEnableState(true, true);
    Host().SetOfflineNoticeVisible(false);

    PyxStatus s;
    if (registersRead) {
        // A failed read leaves an image of nothing known; it is never decoded.
        const RegisterImage& image = Host().Registers();
        s = DecodePyxStatus(image, m->ParseHardwareStatusRegisters(image),
                            m->GetPtoPsF() != CPyxFamily::kPtoPsFOff, m->Get3GMode(), mRow.model);
    } else {
        panel_status::MarkUnknown(s, kStatusLabels);
        s.lamp = PyxLampOff(mRow.model);
    }
    panel_status::Show(mW, s, kStatusLabels);
    if (!s.lamp.isEmpty()) {
        ShowPicture(mW.mImageLed1IconLabel, s.lamp);
    }
    if (registersRead && IsDeveloperMode() && mDebugTabIndex >= 0 &&
        Widgets().tabs->currentIndex() == mDebugTabIndex) {
        UpdateDebugTab(s);
    }
}

void PyxFamilyPanel::UpdateDebugTab(const PyxStatus& s) {
    mW.mFpgaVersionData->setText(s.fpgaVersion);
    mW.vic->setText(s.vic);
}

PyxPlusPanel::PyxPlusPanel(PanelHost& host, int type, QWidget* page)
    : PyxFamilyPanel(host, type, page, kPyxPlusRow) {}

PyxPlusPanel::~PyxPlusPanel() = default;

PyxWidgets PyxPlusPanel::SetUpForm(SharedTabs& tabs) {
    mUi = std::make_unique<Ui_PyxPlusUi>();
    ::SetUpForm(*mUi, Page());
    PyxWidgets w = HdmiWidgets(*mUi, tabs);
    w.debugTab = mUi->mPyxPlusDebugTab;
    return w;
}

PyxFiberPanel::PyxFiberPanel(PanelHost& host, int type, QWidget* page)
    : PyxFamilyPanel(host, type, page, kPyxFiberRow) {}

PyxFiberPanel::~PyxFiberPanel() = default;

PyxWidgets PyxFiberPanel::SetUpForm(SharedTabs& tabs) {
    mUi = std::make_unique<Ui_PyxFiberUi>();
    ::SetUpForm(*mUi, Page());
    PyxWidgets w = HdmiWidgets(*mUi, tabs);
    w.debugTab = mUi->mPyxFiberDebugTab;
    return w;
}

JvRSdiPanel::JvRSdiPanel(PanelHost& host, int type, QWidget* page)
    : PyxFamilyPanel(host, type, page, kJvRSdiRow) {}

JvRSdiPanel::~JvRSdiPanel() = default;

PyxWidgets JvRSdiPanel::SetUpForm(SharedTabs& tabs) {
    mUi = std::make_unique<Ui_JvRSdiUi>();
    ::SetUpForm(*mUi, Page());
    PyxWidgets w = CommonWidgets(*mUi, tabs);
    w.convertRate = mUi->mAudioHDBaseTConvRadio1;
    w.passThrough = mUi->mAudioHDBaseTConvRadio2;
    w.inputProtocol = mUi->mImageHdBaseTInProtocolLabel;
    w.inputFormat = mUi->mImageHdBaseTInFormatLabel;
    w.inputColorSpace = mUi->mImageHdBaseTInColorSpaceLabel;
    w.vic = mUi->mHdBaseTVicData;
    w.debugTab = mUi->mJvRSdiDebugTab;
    return w;
}
