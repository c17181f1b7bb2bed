// VOG-4K and VOG-4K-P panels' core: the input, output and audio controls on the setting road,
// the audio offset on its pair, the HDR tab, the status registers shown over the picture and
// beside the controls, the Debug tab. The forms share the widget names and the models the
// accessors, so one table serves both; what a model shows or reads differently is its status
// row below.
#include "vog4k_quad_panel.h"

#include "audio_offset_pair.h"
#include "debug_report_tab.h"
#include "form_setup.h"
#include "hdr_tab.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "ui_Vog4kPlusUi.h"
#include "ui_Vog4kUi.h"
#include "vog4k.h"
#include "vog4k_family_panel.h"
#include "vog4k_line_rows.h"
#include "vog4k_plus.h"
#include "vog4k_plus_status.h"
#include "vog4k_status.h"

#include <QLabel>
#include <QTimer>

namespace {

// The VOG-4K-P's audio source: "Follow Video", then "SDI 1" to "SDI 4"; following the video
// keeps SDI 1 as the source. The VOG-4K's is one item per SDI input and channel group.
int FollowOrSdiItem(const CVog4kPlus& m) {
    return m.GetInputAudioFollowVideo() ? 0 : m.GetInputAudioSDISource() + 1;
}
void SetFollowOrSdiItem(CVog4kPlus& m, int item) {
    m.SetInputAudioFollowVideo(item == 0);
    m.SetInputAudioSDISource(CVog4kPlus::InputAudioSDISource(item == 0 ? 0 : item - 1));
}

// What each model's panel shows and reads differently: its status struct and decoder, its own
// coloured and plain labels, the picture labels the enable switch shows and hides beside those
// of the SDI inputs, its own setting rows and audio source items, and its register reads.
template <class M>
struct QuadStatusRow;

template <>
struct QuadStatusRow<CVog4k> {
    using U = Ui_Vog4kUi;
    using M = CVog4k;
    using Status = Vog4kStatus;
    static Status Decode(const RegisterImage& image, const M& m) {
        return DecodeVog4kStatus(image, m);
    }
    static inline const panel_status::Coloured<U, Status> kColoured[] = {
        {&U::mOutputUHDFrameSpecStatusLabel, &Status::outputUHDFrameSpec},
        {&U::mOutput2kCenterCutStatusLabel, &Status::output2kCenterCut},
        {&U::mImageConnectLabel, &Status::imageConnect},
    };
    static inline const panel_status::Plain<U, Status> kPlain[] = {
        {&U::mOutputColorDitherStatusLabel, &Status::outputColorDither},
        {&U::mImageDitherLabel, &Status::imageDither},
        {&U::mImageHdmi2kCropLabel, &Status::imageHdmi2kCrop},
    };
    // The lamps and the HDR frame mode's label keep theirs.
    static inline QLabel* U::*const kOverlay[] = {
        &U::mImageConnectLabel,           &U::mImageDitherLabel,
        &U::mImageHdmiProtocolLabel,      &U::mImageHdmi2kCropLabel,
        &U::mImageHdmiOutFormatLabel,     &U::mImageHdmiOutColorSpaceLabel,
        &U::mImageHdmiOutColorRangeLabel, &U::mImageHdmiBitDepthLabel,
        &U::mImageHdmiOutAudioChLabel,
    };
    // Items "Off", "On".
    static inline const ComboRow<U, M> kOwnControls[] = {
        {"SelectOutputDitherMode", &U::mOutputColorDitherComboBox,
         &U::mOutputColorDitherStatusLabel, ModelGet<&M::GetOutputVideoDitherMode, M>,
         ModelSet<&M::SetOutputVideoDitherMode, M>},
    };
    static int AudioSourceItem(const M& m) { return ::AudioSourceItem(m); }
    static void SetAudioSourceItem(M& m, int item) { ::SetAudioSourceItem(m, item); }
    static void ShowOwn(U& ui, const Status&) {
        PositionToLeftOfText(ui.mImageDitherLabel, ui.mImageHdmi2kCropLabel, 4);
    }
    // Status registers 0 to 38 and 39 to 78, in two reads.
    static inline const StatusReads kStatusReads{{{0, 39}, {39, 40}}};
};

template <>
struct QuadStatusRow<CVog4kPlus> {
    using U = Ui_Vog4kPlusUi;
    using M = CVog4kPlus;
    using Status = Vog4kPlusStatus;
    static Status Decode(const RegisterImage& image, const M& m) {
        return DecodeVog4kPlusStatus(image, m);
    }
    static inline const panel_status::Coloured<U, Status> kColoured[] = {
        {&U::mOutputUHDFrameSpecStatusLabel, &Status::outputUHDFrameSpec},
        {&U::mOutputWhatDroppedLabel, &Status::outputWhatDropped},
        {&U::mOutput2kCenterCutStatusLabel, &Status::output2kCenterCut},
        {&U::mInputAudioChannelStatusLabel, &Status::inputAudioChannel},
        {&U::mImageConnectLabel, &Status::imageConnect},
    };
    static inline const panel_status::Plain<U, Status> kPlain[] = {
        {&U::mImageHdmi2kCropLabel, &Status::imageHdmi2kCrop},
    };
    // The lamps and the line rate keep theirs.
    static inline QLabel* U::*const kOverlay[] = {
        &U::mImageConnectLabel,           &U::mImageHdmiProtocolLabel,
        &U::mImageHdmi2kCropLabel,        &U::mImageHdmiOutFormatLabel,
        &U::mImageHdmiOutColorSpaceLabel, &U::mImageHdmiOutColorRangeLabel,
        &U::mImageHdmiBitDepthLabel,      &U::mImageHdmiOutAudioChLabel,
    };
    // The channel group keeps its status label shown whatever the enable switch says.
    static inline const ComboRow<U, M> kOwnControls[] = {
        {"SelectInputAudioChannelSource", &U::mInputAudioChannelComboBox, nullptr,
         ModelGet<&M::GetInputAudioChannelSource, M>, ModelSet<&M::SetInputAudioChannelSource, M>},
    };
    static int AudioSourceItem(const M& m) { return FollowOrSdiItem(m); }
    static void SetAudioSourceItem(M& m, int item) { SetFollowOrSdiItem(m, item); }
    // The line rate is a developer's read-out.
    static void ShowOwn(U& ui, const Status& s) {
        if (IsDeveloperMode()) {
            ui.mVog4kPlusImageHDMILineRateLabel->setText(s.hdmiLineRate);
        }
    }
    // Status registers 0 to 255 in eight reads of 32.
    static inline const StatusReads kStatusReads = StatusReads::InReadsOf(32, 256);
};

// The settings both forms hold beside the line's (vog4k_line_rows.h), in the order of the
// wiring; a row's handler is the name after the model's prefix ("Vog4k" + "SelectOutputHDMIDVI").
// The HDMI 1.4/2.0 or 4:2:0 choice keeps its status label shown whatever the switch says.
template <class U, class M>
const ComboRow<U, M> kQuadControls[] = {
    {"InVideoSourceSelect", &U::mInputVideoSourceComboBox, &U::mInputVideoSourceStatusLabel,
     ModelGet<&M::GetInputVideoSource, M>, ModelSet<&M::SetInputVideoSource, M>},
    {"SelectInputAudioSource", &U::mInputAudioSourceComboBox, &U::mInputAudioSourceStatusLabel,
     QuadStatusRow<M>::AudioSourceItem, QuadStatusRow<M>::SetAudioSourceItem},
    {"SelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     LinkModeItem<M>, SetLinkModeItem<M>},
    {"SelectVideoInMapping", &U::mInputMappingComboBox, &U::mInputMappingStatusLabel,
     ModelGet<&M::GetInputMapping, M>, ModelSet<&M::SetInputMapping, M>},
    {"SelectOutputHDMIDVI", &U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode, M>, ModelSet<&M::SetOutputVideoMode, M>},
    {"SelectOutputUHDFrameSpec", &U::mOutputUHDFrameSpecComboBox, nullptr,
     ModelGet<&M::GetOutputUHDFrameSpec, M>, ModelSet<&M::SetOutputUHDFrameSpec, M>},
};

// The offset is stored at each edit; the block goes out once the edits settle.
template <class U, class M>
const AudioOffsetRow<U, M> kQuadOffset = {
    &U::mOutputAudioDelaySlider,
    &U::mOutputAudioDelaySpinBox,
    ModelGet<&M::GetOutputAudioDelay, M>,
    [](M& m, int sixteenths) { m.SetOutputAudioDelay(sixteenths); },
    [](M& m) { m.FlushConfig(); },
    Vog4kQuadPanel<U, M>::kOffsetMinimum,
    Vog4kQuadPanel<U, M>::kOffsetMaximum};

// Status after a failed register read: nothing is known, every label says so in black, the
// lamps are off and the conditional labels hidden; the HDR boxes show the model's settings.
template <class M>
typename QuadStatusRow<M>::Status UnknownQuadStatus(const M& model) {
    using Row = QuadStatusRow<M>;
    typename Row::Status s = UnknownVog4kFamilyStatus(Row::kColoured, Row::kPlain);
    s.hdrEnableIndex = model.GetHdrMode() ? 1 : 0;
    s.eotfIndex = model.GetEotfStatus();
    return s;
}

} // namespace

template <class Ui, class Model>
Vog4kQuadPanel<Ui, Model>::Vog4kQuadPanel(PanelHost& host, int type, QWidget* page,
                                          const Vog4kQuadRow<Ui>& row)
    : Panel(host, type, page)
    , mRow(row)
    , mControls(*this, QString::fromLatin1(row.prefix)) {}

template <class Ui, class Model>
Vog4kQuadPanel<Ui, Model>::~Vog4kQuadPanel() = default;

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::Init() {
    mUi = std::make_unique<Ui>();
    Ui& ui = *mUi;
    SetUpForm(ui, Page());
    InitSharedTabs(SharedTabsOf(ui), true);
    mControls.Add(ui, kVog4kLineControls<Ui, Model>);
    mControls.Add(ui, kQuadControls<Ui, Model>);
    mControls.Add(ui, QuadStatusRow<Model>::kOwnControls);
    mOffset = std::make_unique<AudioOffsetPair>(*this, ui, kQuadOffset<Ui, Model>);
    // The slider keeps the form's range; the pair moves a value below the accepted one back.
    ui.mOutputAudioDelaySlider->setMinimum(-16);
    mHdr = std::make_unique<HdrTab>(*this, HdrWidgetsOf(ui), mRow.hdr, *mOffset,
                                    static_cast<const Model*>(nullptr));
    // The configuration timer's write and read-back end a pending metadata change.
    mOffset->AfterWrite([this](bool queued) { mHdr->EndPendingChange(queued); });
    mDebug = std::make_unique<DebugReportTab>(*this, KeepDeveloperTab(ui.*mRow.debugTab),
                                              DebugReportWidgets{ui.mFpgaVersionData,
                                                                 ui.*mRow.debugUpdatePushButton,
                                                                 ui.*mRow.debugTextEdit},
                                              mRow.reports);
    InitOwn();
    mHdr->ToggleCieDiagram();
}

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::Update() {
    RefreshSharedTabs();
    RefreshOwn();
    mHdr->Refresh();
    mControls.Refresh();
    mOffset->Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::SetEnableState(bool enable, bool showStatus) {
    if (mUi->mInputColorSpaceComboBox->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        mOffset->SetEnabled(enable);
        mHdr->SetEnabled(enable);
    }
    ShowVog4kFamilyStatus(*mUi, QuadStatusRow<Model>::kOverlay, mControls, enable && showStatus);
}

template <class Ui, class Model>
StatusReads Vog4kQuadPanel<Ui, Model>::StatusPlan() {
    return QuadStatusRow<Model>::kStatusReads;
}

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::UpdateStatus(bool registersRead) {
    using Row = QuadStatusRow<Model>;
    const Model* model = ShownModel<Model>();
    if (model == nullptr) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const typename Row::Status s =
        registersRead ? Row::Decode(Host().Registers(), *model) : UnknownQuadStatus(*model);
    Ui& ui = *mUi;
    ShowVog4kFamilyStatus(ui, s, Row::kColoured, Row::kPlain);
    Row::ShowOwn(ui, s);
    mHdr->ShowModelBoxes(s.hdrEnableIndex, s.eotfIndex);
    mDebug->StatusRefreshed();
}

template <class Ui, class Model>
Panel::PresetWrite Vog4kQuadPanel<Ui, Model>::PresetLoaded() {
    if (!SettingChangeQueueable()) {
        return PresetWrite::kNotWritten;
    }
    const int custom = mRow.hdr.presetCount;
    mUi->mGamutSelectComboBox->setCurrentIndex(custom);
    SelectGamut(custom);
    SetGamutLoadPresets();
    return PresetWrite::kByPanel;
}

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::SelectGamut(int index) {
    mHdr->SelectGamut(index);
}

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::SetGamutLoadPresets() {
    mHdr->SetGamutLoadPresets();
}

template <class Ui, class Model>
void Vog4kQuadPanel<Ui, Model>::UpdateDebugTab(bool withText) {
    mDebug->UpdateDebugTab(withText);
}

template class Vog4kQuadPanel<Ui_Vog4kUi, CVog4k>;
template class Vog4kQuadPanel<Ui_Vog4kPlusUi, CVog4kPlus>;
