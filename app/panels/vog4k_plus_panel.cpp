// VOG-4K-P panel: the input, output and audio controls on the setting road, the audio offset on
// its pair, the HDR tab, the status registers shown over the picture and beside the controls,
// the FPGA poll after a firmware update, and the Debug tab.
#include "vog4k_plus_panel.h"

#include "audio_offset_pair.h"
#include "cmd_engine.h"
#include "debug_report_tab.h"
#include "form_setup.h"
#include "hdr_tab.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "ui_Vog4kPlusUi.h"
#include "vog4k_family_panel.h"
#include "vog4k_plus.h"
#include "vog4k_plus_status.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

#include <ctime>

namespace {

using U = Ui_Vog4kPlusUi;
using M = CVog4kPlus;

// "Follow Video", then "SDI 1" to "SDI 4": following the video keeps SDI 1 as the source.
int AudioSourceItem(const M& m) {
    return m.GetInputAudioFollowVideo() ? 0 : m.GetInputAudioSDISource() + 1;
}
void SetAudioSourceItem(M& m, int item) {
    m.SetInputAudioFollowVideo(item == 0);
    m.SetInputAudioSDISource(M::InputAudioSDISource(item == 0 ? 0 : item - 1));
}

// The order is that of the wiring and of the enable switch. The HDMI 1.4/2.0 choice and the
// channel group keep their status labels shown whatever the switch says.
const ComboRow<U, M> kVog4kPlusControls[] = {
    {"Vog4kPlusInVideoSourceSelect", &U::mInputVideoSourceComboBox,
     &U::mInputVideoSourceStatusLabel, ModelGet<&M::GetInputVideoSource>,
     ModelSet<&M::SetInputVideoSource>},
    {"Vog4kPlusSelectInputAudioSource", &U::mInputAudioSourceComboBox,
     &U::mInputAudioSourceStatusLabel, AudioSourceItem, SetAudioSourceItem},
    {"Vog4kPlusSelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&M::GetInputColor>, ModelSet<&M::SetInputColor>},
    {"Vog4kPlusSelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&M::GetInputBitDepth>, ModelSet<&M::SetInputBitDepth>},
    {"Vog4kPlusSelectVideoInRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange>, ModelSet<&M::SetInputRGBRange>},
    {"Vog4kPlusSelectVideoInFormat", &U::mInputVideoFormatComboBox,
     &U::mInputVideoFormatStatusLabel, ModelGet<&M::GetInputVideoFormat>,
     ModelSet<&M::SetInputVideoFormat>},
    {"Vog4kPlusSelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     LinkModeItem<M>, SetLinkModeItem<M>},
    {"Vog4kPlusSelectVideoInMapping", &U::mInputMappingComboBox, &U::mInputMappingStatusLabel,
     ModelGet<&M::GetInputMapping>, ModelSet<&M::SetInputMapping>},
    {"Vog4kPlusSelectOutputFormat", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&M::GetOutputVideoFormat>, ModelSet<&M::SetOutputVideoFormat>},
    {"Vog4kPlusSelectOutputBitDepth", &U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel,
     ModelGet<&M::GetOutputBitDepth>, ModelSet<&M::SetOutputBitDepth>},
    {"Vog4kPlusSelectOutputColorRange", &U::mOutputRGBRangeComboBox,
     &U::mOutputColorRangeStatusLabel, ModelGet<&M::GetOutputRGBRange>,
     ModelSet<&M::SetOutputRGBRange>},
    {"Vog4kPlusSelectOutputHDMIDVI", &U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode>, ModelSet<&M::SetOutputVideoMode>},
    {"Vog4kPlusSelectOutputCenterCut", &U::mOutput2kCenterCutComboBox,
     &U::mOutput2kCenterCutStatusLabel, ModelGet<&M::GetOutputVideo2K>,
     ModelSet<&M::SetOutputVideo2K>},
    {"Vog4kPlusSelectOutputUHDFrameSpec", &U::mOutputUHDFrameSpecComboBox, nullptr,
     ModelGet<&M::GetOutputUHDFrameSpec>, ModelSet<&M::SetOutputUHDFrameSpec>},
    {"Vog4kPlusSelectOutputAudioChannels", &U::mOutputAudioChannelsComboBox,
     &U::mOutputAudioChannelsStatusLabel, ModelGet<&M::GetOutputAudioChannels>,
     ModelSet<&M::SetOutputAudioChannels>},
    {"Vog4kPlusSelectInputAudioChannelSource", &U::mInputAudioChannelComboBox, nullptr,
     ModelGet<&M::GetInputAudioChannelSource>, ModelSet<&M::SetInputAudioChannelSource>},
};

// The offset is stored at each edit; the block goes out once the edits settle.
const AudioOffsetRow<U, M> kVog4kPlusOffset = {&U::mOutputAudioDelaySlider,
                                               &U::mOutputAudioDelaySpinBox,
                                               ModelGet<&M::GetOutputAudioDelay>,
                                               [](M& m, int sixteenths) { m.SetOutputAudioDelay(sixteenths); },
                                               [](M& m) { m.FlushConfig(); },
                                               Vog4kPlusPanel::kOffsetMinimum,
                                               Vog4kPlusPanel::kOffsetMaximum};

// The coloured status labels beside the family's and the decoded text each shows.
const panel_status::Coloured<U, Vog4kPlusStatus> kVog4kPlusStatusLabels[] = {
    {&U::mOutputUHDFrameSpecStatusLabel, &Vog4kPlusStatus::outputUHDFrameSpec},
    {&U::mOutputWhatDroppedLabel, &Vog4kPlusStatus::outputWhatDropped},
    {&U::mOutput2kCenterCutStatusLabel, &Vog4kPlusStatus::output2kCenterCut},
    {&U::mInputAudioChannelStatusLabel, &Vog4kPlusStatus::inputAudioChannel},
    {&U::mImageConnectLabel, &Vog4kPlusStatus::imageConnect},
};

// The uncoloured ones.
const panel_status::Plain<U, Vog4kPlusStatus> kVog4kPlusPlainLabels[] = {
    {&U::mImageHdmi2kCropLabel, &Vog4kPlusStatus::imageHdmi2kCrop},
};

// Picture labels that the enable switch shows and hides with the status labels, beside those
// of the SDI inputs; the lamps and the line rate keep theirs.
QLabel* U::*const kVog4kPlusOverlay[] = {
    &U::mImageConnectLabel,           &U::mImageHdmiProtocolLabel,
    &U::mImageHdmi2kCropLabel,        &U::mImageHdmiOutFormatLabel,
    &U::mImageHdmiOutColorSpaceLabel, &U::mImageHdmiOutColorRangeLabel,
    &U::mImageHdmiBitDepthLabel,      &U::mImageHdmiOutAudioChLabel,
};

// Status after a failed register read: nothing is known, every label says so in black, the
// lamps are off and the conditional labels hidden.
Vog4kPlusStatus UnknownVog4kPlusStatus(const M& model) {
    Vog4kPlusStatus s = UnknownVog4kFamilyStatus(kVog4kPlusStatusLabels, kVog4kPlusPlainLabels);
    s.hdrEnableIndex = model.GetHdrMode() ? 1 : 0;
    s.eotfIndex = model.GetEotfStatus();
    return s;
}

const char kRegisterDumpFile[] = "Vog-4K-Plus_Register_Dump.csv";

// The dump: the local time as ctime writes it, an empty line, then "Register:,1f,a" for
// registers 0 to 255.
QByteArray RegisterDump(const RegisterImage& image) {
    const std::time_t now = std::time(nullptr);
    QByteArray text(std::ctime(&now));
    text += '\n';
    for (int r = 0; r < 256; ++r) {
        text += "Register:," + QByteArray::number(r, 16) + ',' + QByteArray::number(image[r], 16) +
                '\n';
    }
    return text;
}

} // namespace

Vog4kPlusPanel::Vog4kPlusPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

Vog4kPlusPanel::~Vog4kPlusPanel() = default;

void Vog4kPlusPanel::Init() {
    mUi = std::make_unique<U>();
    SetUpForm(*mUi, Page());
    InitSharedTabs(SharedTabsOf(*mUi), true);
    mControls.Add(*mUi, kVog4kPlusControls);
    mOffset = std::make_unique<AudioOffsetPair>(*this, *mUi, kVog4kPlusOffset);
    // The slider keeps the form's range; the pair moves a value below the accepted one back.
    mUi->mOutputAudioDelaySlider->setMinimum(-16);
    mHdr = std::make_unique<HdrTab>(
        *this, HdrWidgetsOf(*mUi), kVog4kPlusHdrRow, [this] { mOffset->StartConfigTimer(); },
        static_cast<const M*>(nullptr));
    // The configuration timer's write and read-back end a pending metadata change.
    connect(mOffset->ConfigTimer(), &QTimer::timeout, this,
            [this] { mHdr->GamutSetDisabled(false); });

    mFpgaPollTimer =
        Host().CreatePanelTimer(Type(), kFpgaPollMs, true, [this] { PollFpgaVersion(); });

    mDebug = std::make_unique<DebugReportTab>(
        *this, KeepDeveloperTab(mUi->mVog4kPlusDebugTab),
        DebugReportWidgets{mUi->mFpgaVersionData, mUi->mVog4kPlusDebugUpdatePushButton,
                           mUi->mVog4kPlusDebugTextEdit},
        DebugReportPanel::kVog4kPlus);
    connect(mUi->mVog4kPlusDebugRegisterDump, &QPushButton::clicked, this,
            &Vog4kPlusPanel::Vog4kPlusDebugRegisterDumpPressed);
    // The line rate is a developer's read-out.
    mUi->mVog4kPlusImageHDMILineRateLabel->setVisible(IsDeveloperMode());
    mHdr->ToggleCieDiagram();
}

void Vog4kPlusPanel::Update() {
    RefreshSharedTabs();
    if (mFreshlyUpdated && ShownModel<M>() != nullptr && !mFpgaPollTimer->isActive()) {
        mFpgaPollsLeft = kFpgaPollLimit;
        mFpgaPollTimer->start(kFpgaPollMs);
    }
    mHdr->Refresh();
    mControls.Refresh();
    mOffset->Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void Vog4kPlusPanel::SetEnableState(bool enable, bool showStatus) {
    if (mUi->mInputColorSpaceComboBox->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        mOffset->SetEnabled(enable);
        mHdr->SetEnabled(enable);
    }
    ShowVog4kFamilyStatus(*mUi, kVog4kPlusOverlay, mControls, enable && showStatus);
}

bool Vog4kPlusPanel::LoadRegisters() {
    bool read = true;
    for (int first = 0; first < 256; first += 32) {
        read = Host().LoadStatusRegisters(static_cast<unsigned char>(first), 32) && read;
    }
    return read;
}

void Vog4kPlusPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const Vog4kPlusStatus s = registersRead ? DecodeVog4kPlusStatus(Host().Registers(), *model)
                                            : UnknownVog4kPlusStatus(*model);
    U& ui = *mUi;
    ShowVog4kFamilyStatus(ui, s, kVog4kPlusStatusLabels, kVog4kPlusPlainLabels);
    if (IsDeveloperMode()) {
        ui.mVog4kPlusImageHDMILineRateLabel->setText(s.hdmiLineRate);
    }
    mHdr->ShowModelBoxes(s.hdrEnableIndex, s.eotfIndex);
    mDebug->StatusRefreshed();
}

bool Vog4kPlusPanel::PresetLoaded() {
    const int custom = kVog4kPlusHdrRow.presetCount;
    mUi->mGamutSelectComboBox->setCurrentIndex(custom);
    Vog4kPlusSelectGamut(custom);
    Vog4kPlusSetGamutLoadPresets();
    return true;
}

void Vog4kPlusPanel::Vog4kPlusSelectGamut(int index) {
    mHdr->SelectGamut(index);
}

void Vog4kPlusPanel::Vog4kPlusSetGamutLoadPresets() {
    mHdr->SetGamutLoadPresets();
}

void Vog4kPlusPanel::UpdateChainStarted() {
    // The module is reconnected (and its model replaced) before the poll can run.
    mFreshlyUpdated = true;
    mFpgaPollTimer->stop();
}

void Vog4kPlusPanel::PollFpgaVersion() {
    M* model = ShownModel<M>();
    CCmdEngine* engine = Host().Engine();
    if (!mFreshlyUpdated || model == nullptr || engine == nullptr) {
        return;
    }
    // A version of 0 or 255 is an FPGA still starting.
    const unsigned char first = engine->ReadFPGAVersion();
    if (first != 0 && engine->ReadFPGAVersion() != 255) {
        mFreshlyUpdated = false;
        model->SetFreshlyUpdated(false);
        Host().UpdateUi();
        return;
    }
    if (--mFpgaPollsLeft > 0) {
        mFpgaPollTimer->start(kFpgaPollMs);
        return;
    }
    mFreshlyUpdated = false;
    Host().PostAppStatusMessage(tr("The FPGA reported no version after the firmware update"));
}

void Vog4kPlusPanel::UpdateDebugTabVog4kPlus(bool withText) {
    mDebug->UpdateDebugTab(withText);
}

void Vog4kPlusPanel::Vog4kPlusDebugRegisterDumpPressed() {
    QFile file(QString::fromLatin1(kRegisterDumpFile));
    const QByteArray text = RegisterDump(Host().Registers());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush()) {
        Host().PostAppStatusMessage(
            tr("The register dump could not be written to %1").arg(kRegisterDumpFile));
    }
}
