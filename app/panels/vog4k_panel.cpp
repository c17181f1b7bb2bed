// VOG-4K panel: the input, output and audio controls on the setting road, the audio offset on
// its pair, the HDR tab, and the status registers shown over the picture and beside the
// controls.
#include "vog4k_panel.h"

#include "audio_offset_pair.h"
#include "debug_report_tab.h"
#include "form_setup.h"
#include "hdr_tab.h"
#include "shared_tabs.h"
#include "ui_Vog4kUi.h"
#include "vog4k.h"
#include "vog4k_family_panel.h"
#include "vog4k_status.h"

#include <QLabel>
#include <QTimer>

namespace {

using U = Ui_Vog4kUi;
using M = CVog4k;

// The order is that of the wiring and of the enable switch. The HDR frame mode keeps its
// status label shown whatever the switch says.
const ComboRow<U, M> kVog4kControls[] = {
    {"Vog4kInVideoSourceSelect", &U::mInputVideoSourceComboBox, &U::mInputVideoSourceStatusLabel,
     ModelGet<&M::GetInputVideoSource>, ModelSet<&M::SetInputVideoSource>},
    {"Vog4kSelectInputAudioSource", &U::mInputAudioSourceComboBox, &U::mInputAudioSourceStatusLabel,
     AudioSourceItem<M>, SetAudioSourceItem<M>},
    {"Vog4kSelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&M::GetInputColor>, ModelSet<&M::SetInputColor>},
    {"Vog4kSelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&M::GetInputBitDepth>, ModelSet<&M::SetInputBitDepth>},
    {"Vog4kSelectVideoInRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange>, ModelSet<&M::SetInputRGBRange>},
    {"Vog4kSelectVideoInFormat", &U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel,
     ModelGet<&M::GetInputVideoFormat>, ModelSet<&M::SetInputVideoFormat>},
    {"Vog4kSelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     LinkModeItem<M>, SetLinkModeItem<M>},
    {"Vog4kSelectVideoInMapping", &U::mInputMappingComboBox, &U::mInputMappingStatusLabel,
     ModelGet<&M::GetInputMapping>, ModelSet<&M::SetInputMapping>},
    {"Vog4kSelectOutputFormat", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&M::GetOutputVideoFormat>, ModelSet<&M::SetOutputVideoFormat>},
    {"Vog4kSelectOutputBitDepth", &U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel,
     ModelGet<&M::GetOutputBitDepth>, ModelSet<&M::SetOutputBitDepth>},
    {"Vog4kSelectOutputColorRange", &U::mOutputRGBRangeComboBox, &U::mOutputColorRangeStatusLabel,
     ModelGet<&M::GetOutputRGBRange>, ModelSet<&M::SetOutputRGBRange>},
    {"Vog4kSelectOutputHDMIDVI", &U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode>, ModelSet<&M::SetOutputVideoMode>},
    {"Vog4kSelectOutputCenterCut", &U::mOutput2kCenterCutComboBox,
     &U::mOutput2kCenterCutStatusLabel, ModelGet<&M::GetOutputVideo2K>,
     ModelSet<&M::SetOutputVideo2K>},
    // Items "Off", "On".
    {"Vog4kSelectOutputDitherMode", &U::mOutputColorDitherComboBox,
     &U::mOutputColorDitherStatusLabel, ModelGet<&M::GetOutputVideoDitherMode>,
     ModelSet<&M::SetOutputVideoDitherMode>},
    {"Vog4kSelectOutputUHDFrameSpec", &U::mOutputUHDFrameSpecComboBox, nullptr,
     ModelGet<&M::GetOutputUHDFrameSpec>, ModelSet<&M::SetOutputUHDFrameSpec>},
    {"Vog4kSelectOutputAudioChannels", &U::mOutputAudioChannelsComboBox,
     &U::mOutputAudioChannelsStatusLabel, ModelGet<&M::GetOutputAudioChannels>,
     ModelSet<&M::SetOutputAudioChannels>},
};

const AudioOffsetRow<U, M> kVog4kOffset = {&U::mOutputAudioDelaySlider,
                                           &U::mOutputAudioDelaySpinBox,
                                           ModelGet<&M::GetOutputAudioDelay>,
                                           [](M& m, int sixteenths) { m.SetOutputAudioDelay(sixteenths); },
                                           [](M& m) { m.FlushConfig(); },
                                           Vog4kPanel::kOffsetMinimum,
                                           Vog4kPanel::kOffsetMaximum};

// The coloured status labels beside the family's and the decoded text each shows.
const panel_status::Coloured<U, Vog4kStatus> kVog4kStatusLabels[] = {
    {&U::mOutputUHDFrameSpecStatusLabel, &Vog4kStatus::outputUHDFrameSpec},
    {&U::mOutput2kCenterCutStatusLabel, &Vog4kStatus::output2kCenterCut},
    {&U::mImageConnectLabel, &Vog4kStatus::imageConnect},
};

// The uncoloured ones.
const panel_status::Plain<U, Vog4kStatus> kVog4kPlainLabels[] = {
    {&U::mOutputColorDitherStatusLabel, &Vog4kStatus::outputColorDither},
    {&U::mImageDitherLabel, &Vog4kStatus::imageDither},
    {&U::mImageHdmi2kCropLabel, &Vog4kStatus::imageHdmi2kCrop},
};

// Picture labels that the enable switch shows and hides with the status labels, beside those
// of the SDI inputs; the lamps and the HDR frame mode's label keep theirs.
QLabel* U::*const kVog4kOverlay[] = {
    &U::mImageConnectLabel,           &U::mImageDitherLabel,
    &U::mImageHdmiProtocolLabel,      &U::mImageHdmi2kCropLabel,
    &U::mImageHdmiOutFormatLabel,     &U::mImageHdmiOutColorSpaceLabel,
    &U::mImageHdmiOutColorRangeLabel, &U::mImageHdmiBitDepthLabel,
    &U::mImageHdmiOutAudioChLabel,
};

// Status after a failed register read: nothing is known, every label says so in black, the
// lamps are off and the conditional labels hidden.
Vog4kStatus UnknownVog4kStatus(const M& model) {
    Vog4kStatus s = UnknownVog4kFamilyStatus(kVog4kStatusLabels, kVog4kPlainLabels);
    s.hdrEnableIndex = model.GetHdrMode() ? 1 : 0;
    s.eotfIndex = model.GetEotfStatus();
    return s;
}

} // namespace

Vog4kPanel::Vog4kPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

Vog4kPanel::~Vog4kPanel() = default;

void Vog4kPanel::Init() {
    mUi = std::make_unique<U>();
    SetUpForm(*mUi, Page());
    InitSharedTabs(SharedTabsOf(*mUi), true);
    mControls.Add(*mUi, kVog4kControls);
    mOffset = std::make_unique<AudioOffsetPair>(*this, *mUi, kVog4kOffset);
    // The slider keeps the form's range; the pair moves a value below the accepted one back.
    mUi->mOutputAudioDelaySlider->setMinimum(-16);
    mHdr = std::make_unique<HdrTab>(
        *this, HdrWidgetsOf(*mUi), kVog4kHdrRow, [this] { mOffset->StartConfigTimer(); },
        static_cast<const M*>(nullptr));
    // The configuration timer's write and read-back end a pending metadata change.
    connect(mOffset->ConfigTimer(), &QTimer::timeout, this,
            [this] { mHdr->GamutSetDisabled(false); });
    mDebug = std::make_unique<DebugReportTab>(*this, KeepDeveloperTab(mUi->mVog4kDebugTab),
                                              DebugReportWidgets{mUi->mFpgaVersionData,
                                                                 mUi->mVog4kDebugUpdatePushButton,
                                                                 mUi->mVog4kDebugTextEdit},
                                              DebugReportPanel::kVog4k);
    mHdr->ToggleCieDiagram();
}

void Vog4kPanel::Update() {
    RefreshSharedTabs();
    mHdr->Refresh();
    mControls.Refresh();
    mOffset->Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void Vog4kPanel::SetEnableState(bool enable, bool showStatus) {
    if (mUi->mInputColorSpaceComboBox->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        mOffset->SetEnabled(enable);
        mHdr->SetEnabled(enable);
    }
    ShowVog4kFamilyStatus(*mUi, kVog4kOverlay, mControls, enable && showStatus);
}

bool Vog4kPanel::LoadRegisters() {
    const bool first = Host().LoadStatusRegisters(0, 39);
    const bool second = Host().LoadStatusRegisters(39, 40);
    return first && second;
}

void Vog4kPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const Vog4kStatus s =
        registersRead ? DecodeVog4kStatus(Host().Registers(), *model) : UnknownVog4kStatus(*model);
    U& ui = *mUi;
    ShowVog4kFamilyStatus(ui, s, kVog4kStatusLabels, kVog4kPlainLabels);
    PositionToLeftOfText(ui.mImageDitherLabel, ui.mImageHdmi2kCropLabel, 4);
    mHdr->ShowModelBoxes(s.hdrEnableIndex, s.eotfIndex);
    mDebug->StatusRefreshed();
}

bool Vog4kPanel::PresetLoaded() {
    const int custom = kVog4kHdrRow.presetCount;
    mUi->mGamutSelectComboBox->setCurrentIndex(custom);
    Vog4kSelectGamut(custom);
    Vog4kSetGamutLoadPresets();
    return true;
}

void Vog4kPanel::Vog4kSelectGamut(int index) {
    mHdr->SelectGamut(index);
}

void Vog4kPanel::Vog4kSetGamutLoadPresets() {
    mHdr->SetGamutLoadPresets();
}

void Vog4kPanel::UpdateDebugTabVog4k(bool updateText) {
    mDebug->UpdateDebugTab(updateText);
}
