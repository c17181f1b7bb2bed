// PAVOR panel: the input, output, HDMI and audio controls on the setting road, the audio offset
// on its pair, the status registers shown over the picture and beside the controls, and the
// Debug tab's reports.
#include "pavor_panel.h"

#include "audio_offset_pair.h"
#include "debug_report_tab.h"
#include "form_setup.h"
#include "log_categories.h"
#include "pavor.h"
#include "pavor_status.h"
#include "shared_tabs.h"
#include "ui_CpavorUi.h"
#include "vog4k_family_panel.h"

#include <QLabel>

namespace {

using U = Ui_CpavorUi;
using M = Cpavor;

// Sets the edge filtering from a combo item: the item number is cast straight to the model's enum,
// so the order of the form's items must match the enumerators. The control table uses this instead
// of ModelSet because the choice is also logged.
void SetEdgeFilteringItem(M& m, int item) {
    m.SetEdgeFiltering(M::EdgeFiltering(item));
    // Logs the item that was asked for, not a value read back from the model.
    qCDebug(lcPanel, "S_pavorSelectOutputEdgeFiltering %d", item);
}

// The order is that of the enable switch. Items "Off", "On" of the truth values.
const ComboRow<U, M> kPavorControls[] = {
    {"S_pavorInVideoSourceSelect", &U::mInputVideoSourceComboBox, &U::mInputVideoSourceStatusLabel,
     ModelGet<&M::GetInputVideoSource>, ModelSet<&M::SetInputVideoSource>},
    {"S_pavorSelectInputAudioSource", &U::mInputAudioSourceComboBox,
     &U::mInputAudioSourceStatusLabel, AudioSourceItem<M>, SetAudioSourceItem<M>},
    {"S_pavorSelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&M::GetInputColor>, ModelSet<&M::SetInputColor>},
    {"S_pavorSelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&M::GetInputBitDepth>, ModelSet<&M::SetInputBitDepth>},
    {"S_pavorSelectVideoInRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange>, ModelSet<&M::SetInputRGBRange>},
    {"S_pavorSelectVideoInFormat", &U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel,
     ModelGet<&M::GetInputVideoFormat>, ModelSet<&M::SetInputVideoFormat>},
    {"S_pavorSelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     LinkModeItem<M>, SetLinkModeItem<M>},
    {"S_pavorSelectVideoInMapping", &U::mInputMappingComboBox, &U::mInputMappingStatusLabel,
     ModelGet<&M::GetInputMapping>, ModelSet<&M::SetInputMapping>},
    {"S_pavorSelectOutput4kConvert", &U::mOutput4kConvertComboBox, &U::mOutput4kConvertStatusLabel,
     ModelGet<&M::GetOutput4kConvertMode>, ModelSet<&M::SetOutput4kConvertMode>},
    // Item 0 is "On": the 2K crop on.
    {"S_pavorSelectOutputCenterCut", &U::mOutput2kCenterCutComboBox,
     &U::mOutput2kCenterCutStatusLabel, ModelGet<&M::GetOutputVideo2K>,
     ModelSet<&M::SetOutputVideo2K>},
    {"S_pavorSelectOutputEdgeFiltering", &U::mOutputEdgeFilteringComboBox,
     &U::mOutputEdgeFilteringStatusLabel, ModelGet<&M::GetEdgeFiltering>, SetEdgeFilteringItem},
    {"S_pavorSelectOutputSdiPassthrough", &U::mOutputSdiPassthroughComboBox,
     &U::mOutputSdiPassthroughStatusLabel, ModelGet<&M::GetOutputSdiPassthrough>,
     ModelSet<&M::SetOutputSdiPassthrough>},
    {"S_pavorSelectOutputSdi3gMode", &U::mOutputSdi3GModeComboBox, &U::mOutputSdi3GModeStatusLabel,
     ModelGet<&M::GetOutputSdi3GMode>, ModelSet<&M::SetOutputSdi3GMode>},
    {"S_pavorSelectOutputFormat", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&M::GetOutputVideoFormat>, ModelSet<&M::SetOutputVideoFormat>},
    {"S_pavorSelectOutputBitDepth", &U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel,
     ModelGet<&M::GetOutputBitDepth>, ModelSet<&M::SetOutputBitDepth>},
    {"S_pavorSelectOutputColorRange", &U::mOutputRGBRangeComboBox, &U::mOutputColorRangeStatusLabel,
     ModelGet<&M::GetOutputRGBRange>, ModelSet<&M::SetOutputRGBRange>},
    {"S_pavorSelectOutputHDMIDVI", &U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode>, ModelSet<&M::SetOutputVideoMode>},
    {"S_pavorSelectOutputDitherMode", &U::mOutputColorDitherComboBox,
     &U::mOutputColorDitherStatusLabel, ModelGet<&M::GetOutputVideoDitherMode>,
     ModelSet<&M::SetOutputVideoDitherMode>},
    {"S_pavorSelectOutputAudioChannels", &U::mOutputAudioChannelsComboBox,
     &U::mOutputAudioChannelsStatusLabel, ModelGet<&M::GetOutputAudioChannels>,
     ModelSet<&M::SetOutputAudioChannels>},
    {"S_pavorSelectOutputP2I", &U::mOutputP2IComboBox, &U::mOutputP2IStatusLabel,
     ModelGet<&M::GetP2IEnable>, ModelSet<&M::SetP2IEnable>},
};

// The offset counts sixteenths of a frame in both directions: 8 is half a frame, 112 is 112 / 16 =
// 7 frames, and the minimum of -13 is a little over four fifths of a frame the other way. Setting
// the value and flushing the block are separate entries, so the setter here starts no flush
// itself. The entries are positional and must keep the order of AudioOffsetRow's fields.
const AudioOffsetRow<U, M> kPavorOffset = {&U::mOutputAudioDelaySlider,
                                           &U::mOutputAudioDelaySpinBox,
                                           ModelGet<&M::GetOutputAudioDelay>,
                                           [](M& m, int sixteenths) { m.SetOutputAudioDelay(sixteenths); },
                                           [](M& m) { m.FlushConfig(); },
                                           PavorPanel::kOffsetMinimum,
                                           PavorPanel::kOffsetMaximum};

// The coloured status labels beside the family's and the decoded text each shows.
const panel_status::Coloured<U, PavorStatus> kPavorStatusLabels[] = {
    {&U::mOutput2kCenterCutStatusLabel, &PavorStatus::output2kCenterCut},
    {&U::mOutputEdgeFilteringStatusLabel, &PavorStatus::outputEdgeFiltering},
    {&U::mOutputSdiPassthroughStatusLabel, &PavorStatus::outputSdiPassthrough},
    {&U::mOutputSdi3GModeStatusLabel, &PavorStatus::outputSdi3GMode},
    {&U::mOutputP2IStatusLabel, &PavorStatus::outputP2I},
    {&U::mImageSdiOutFormatLabel, &PavorStatus::imageSdiOutFormat},
    {&U::mImageSdiOutColorSpaceLabel, &PavorStatus::imageSdiOutColorSpace},
    {&U::mImageSdiOutAudioChLabel, &PavorStatus::imageSdiOutAudioCh},
};

// The uncoloured ones.
const panel_status::Plain<U, PavorStatus> kPavorPlainLabels[] = {
    {&U::mOutput4kConvertStatusLabel, &PavorStatus::output4kConvert},
    {&U::mOutputColorDitherStatusLabel, &PavorStatus::outputColorDither},
};

// Picture labels that the enable switch shows and hides with the status labels, beside those
// of the SDI inputs; the lamps, the port captions and the caption line keep theirs.
QLabel* U::*const kPavorOverlay[] = {
    &U::mImageHdmiProtocolLabel,      &U::mImageHdmiOutFormatLabel,
    &U::mImageHdmiOutColorSpaceLabel, &U::mImageHdmiOutColorRangeLabel,
    &U::mImageHdmiBitDepthLabel,      &U::mImageHdmiOutAudioChLabel,
    &U::mImageSdiOutFormatLabel,      &U::mImageSdiOutColorSpaceLabel,
    &U::mImageSdiOutAudioChLabel,
};

} // namespace

// Builds no widgets. The form, the offset pair and the Debug tab stay null until Init, and Update,
// SetEnableState and UpdateStatus use them without a null check, so Init must run first.
PavorPanel::PavorPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

// Defined here and not in the header, where the form, the pair and the Debug tab are only forward
// declared: unique_ptr needs the complete types to delete them.
PavorPanel::~PavorPanel() = default;

void PavorPanel::Init() {
    mUi = std::make_unique<U>();
    // The generated form holds no usable widgets until it is set up on the page, so every step
    // below depends on this one.
    SetUpForm(*mUi, Page());
    InitSharedTabs(SharedTabsOf(*mUi), true);
    mControls.Add(*mUi, kPavorControls);
    // The pair is given the form by reference. The header declares mOffset after mUi, so the pair
    // is destroyed before the form; keep that order.
    mOffset = std::make_unique<AudioOffsetPair>(*this, *mUi, kPavorOffset);
    // The slider keeps the form's range; the pair moves a value below the accepted one back.
    mUi->mOutputAudioDelaySlider->setMinimum(-16);
    // Made in every run mode, also when KeepDeveloperTab does not keep the tab, so UpdateStatus
    // can call mDebug without a test.
    mDebug = std::make_unique<DebugReportTab>(*this, KeepDeveloperTab(mUi->mpavorDebugTab),
                                              DebugReportWidgets{mUi->mFpgaVersionData,
                                                                 mUi->mpavorDebugUpdatePushButton,
                                                                 mUi->mpavorDebugTextEdit},
                                              DebugReportPanel::kPavor);
}

// Carries the model's values to the widgets first and sets the enable state last. Status texts are
// not touched here; they come through UpdateStatus.
void PavorPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    mOffset->Refresh();
    const bool valid = Host().ConfigValid();
    // One validity answer serves both arguments: without a valid configuration the controls are
    // disabled and the status labels hidden together.
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void PavorPanel::SetEnableState(bool enable, bool showStatus) {
    // This one combo stands for all the controls: its state is taken as the state of the whole
    // set. Code that switched it alone would make this test skip or repeat the switch for the
    // others.
    if (mUi->mInputColorSpaceComboBox->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        // The offset slider and spin box are not rows of the control table, so they need their own
        // call.
        mOffset->SetEnabled(enable);
    }
    // Outside the test above because showStatus can change while enable does not: after (true,
    // true), a call with (true, false) leaves the controls alone and still hides the labels. With
    // enable false they are hidden whatever showStatus says.
    ShowVog4kFamilyStatus(*mUi, kPavorOverlay, mControls, enable && showStatus);
}

// The pair is a first register and a count, not a last register: 0 and 52 end at 0 + 52 - 1 = 51.
// Decoding a register beyond that needs a larger count here.
StatusReads PavorPanel::StatusPlan() {
    // Status registers 0 to 51.
    return {{{0, 52}}};
}

void PavorPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    // With no model to show, the labels keep their last texts and the Debug tab is not notified.
    if (model == nullptr) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const PavorStatus s = registersRead
                              ? DecodePavorStatus(Host().Registers(), *model)
                              : UnknownVog4kFamilyStatus(kPavorStatusLabels, kPavorPlainLabels);
    // Decoded and unknown status take the same path to the labels. The two tables passed here also
    // fill the unknown status, so a label added to one of them is covered in both cases.
    ShowVog4kFamilyStatus(*mUi, s, kPavorStatusLabels, kPavorPlainLabels);
    // Runs after a failed read too, once the labels are up to date.
    mDebug->StatusRefreshed();
}
