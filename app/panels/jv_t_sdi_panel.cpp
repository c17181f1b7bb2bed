// JV-T-SDI panel: the controls are rows on the setting road, the audio offset is the shared pair
// with its settling timer, the status labels are rows filled from the pure decoder, and the
// Debug tab shows the shared reports.
#include "jv_t_sdi_panel.h"

#include "audio_offset_pair.h"
#include "debug_reports.h"
#include "form_setup.h"
#include "jv_t_sdi.h"
#include "jv_t_sdi_status.h"
#include "panel_status.h"
#include "run_mode.h"
#include "sdi_input_choices.h"
#include "shared_tabs.h"
#include "status_codes.h"
#include "status_widgets.h"
#include "ui_JvTSdiUi.h"
#include "vog4k_line_rows.h"

#include <QLabel>
#include <QTextEdit>

namespace {

using U = Ui_JvTSdiUi;
using M = CJvTSdi;

using S = JvTSdiStatus;

// The coloured status labels and the decoded text each shows.
const panel_status::Coloured<U, S> kJvTSdiStatusLabels[] = {
    {&U::mInputColorSpaceStatusLabel, &S::inputColorSpace},
    {&U::mInputBitDepthStatusLabel, &S::inputBitDepth},
    {&U::mInput3gbModeStatusLabel, &S::input3gbMode},
    {&U::mInputVideoFormatStatusLabel, &S::inputVideoFormat},
    {&U::mOutputColorSpaceStatusLabel, &S::outputColorSpace},
    {&U::mOutputBitDepthStatusLabel, &S::outputBitDepth},
    {&U::mOutputColorRangeStatusLabel, &S::outputColorRange},
    {&U::mOutput2kCenterCutStatusLabel, &S::output2kCenterCut},
    {&U::mOutputColorDitherStatusLabel, &S::outputColorDither},
    {&U::mOutputAudioChannelsStatusLabel, &S::outputAudioChannels},
    {&U::mImageSdiIn1FormatLabel, &S::imageSdiIn1Format},
    {&U::mImageConnectLabel, &S::imageConnect},
    {&U::mImageHdBaseTProtocolLabel, &S::imageHdBaseTProtocol},
    {&U::mImageHdBaseTOutFormatLabel, &S::imageHdBaseTOutFormat},
    {&U::mImageHdBaseTBitDepthLabel, &S::imageHdBaseTBitDepth},
    {&U::mImageHdBaseTOutColorSpaceLabel, &S::imageHdBaseTOutColorSpace},
    {&U::mImageHdBaseTOutColorRangeLabel, &S::imageHdBaseTOutColorRange},
    {&U::mImageHdBaseT2kCropLabel, &S::imageHdBaseT2kCrop},
    {&U::mImageHdBaseTOutAudioChLabel, &S::imageHdBaseTOutAudioCh},
};
const panel_status::Plain<U, S> kJvTSdiPlainLabels[] = {
    {&U::mImageDitherLabel, &S::imageDither},
};

// Status labels that repeat their combo box's choice.
const ChoiceEcho<U> kJvTSdiChoiceEchoes[] = {
    {&U::mInputRGBRangeStatusLabel, &U::mInputRGBRangeComboBox},
    {&U::mInputAudioSourceStatusLabel, &U::mInputAudioSourceComboBox},
};

// Picture captions that the enable switch shows and hides with the status labels; the first
// decides.
QLabel* U::*const kJvTSdiOverlay[] = {
    &U::mImageHdBaseTProtocolLabel,
    &U::mImageSdiIn1FormatLabel,
    &U::mImageConnectLabel,
    &U::mImageDitherLabel,
    &U::mImageHdBaseT2kCropLabel,
    &U::mImageHdBaseTOutFormatLabel,
    &U::mImageHdBaseTOutColorSpaceLabel,
    &U::mImageHdBaseTOutColorRangeLabel,
    &U::mImageHdBaseTBitDepthLabel,
    &U::mImageHdBaseTOutAudioChLabel,
};

// Status after a failed register read: nothing is known, every label says so in black and the
// lamp is off.
S UnknownJvTSdiStatus() {
    S s;
    panel_status::MarkUnknown(s, kJvTSdiStatusLabels, kJvTSdiPlainLabels);
    s.ledIcon = LampPicture(LampRow::Vog4kFamily, 0, true);
    return s;
}

} // namespace

JvTSdiPanel::JvTSdiPanel(PanelHost& host, int type, QWidget* page)
    : VogPlusLinePanel(host, type, page, "JvTSdi") {}

JvTSdiPanel::~JvTSdiPanel() = default;

void JvTSdiPanel::Init() {
    mUi = std::make_unique<U>();
    U& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kVog4kLineControls<U, M>);
    mControls.Add(ui, kVogPlusLineControls<U, M>);
    mAudioOffset = std::make_unique<AudioOffsetPair>(*this, ui, kVogPlusLineOffset<U, M>);
    connect(ui.mJvTSdiDebugUpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTabJvTSdi(true); });
    InitSharedTabs(SharedTabsOf(ui), true);
    // The Debug tab exists in developer mode only.
    mDebugTabIndex = KeepDeveloperTab(ui.mJvTSdiDebugTab);
}

void JvTSdiPanel::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    mAudioOffset->SetEnabled(enable);
    ShowVogPlusLineOverlay(*mUi, mControls, kJvTSdiOverlay, enable && showStatus);
}

void JvTSdiPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    U& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    const S s =
        registersRead ? DecodeJvTSdiStatus(Host().Registers(), *model) : UnknownJvTSdiStatus();
    panel_status::Show(ui, s, kJvTSdiStatusLabels, kJvTSdiPlainLabels);
    ShowChoiceEchoes(ui, kJvTSdiChoiceEchoes);
    ShowPicture(ui.mImageLed1IconLabel, s.ledIcon);
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mDebugTabIndex) {
        UpdateDebugTabJvTSdi(false);
    }
}

void JvTSdiPanel::UpdateDebugTabJvTSdi(bool updateText) {
    const RegisterImage& image = Host().Registers();
    mUi->mFpgaVersionData->setText(QStringLiteral("%1.%2").arg(image[1]).arg(image[2]));
    if (!updateText) {
        return;
    }
    QTextEdit* view = mUi->mJvTSdiDebugTextEdit;
    ClearDebugText(view);
    view->insertPlainText(DebugReportText(DebugReportPanel::kJvTSdi, image));
}
