// QUM and DOVRIN panels: one implementation on either form. Controls are rows whose menus map
// item positions to the model's values; status labels are rows filled from the pure decoder;
// the Debug tab reads the memory traffic counters through their selector register.
// It follows the pattern of the VOG-3G panel (vog_panel.cpp).
#include "qum_panel.h"

#include "form_setup.h"
#include "panel_status.h"
#include "qum.h"
#include "qum_status.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_DovrinUi.h"
#include "ui_QumUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using M = CQumBlock;

// Registers of the memory traffic counters: the selector, then the counter's three bytes.
constexpr unsigned kCounterSelect = 9;
constexpr unsigned kCounterBytes = 28;

// The rows of one form, named by the panel D that shows it.
template <class D, class F>
struct QumRows {
    // The order is that of the wiring and of the enable switch.
    static const ComboRow<F, M> kCombos[11];
    static const CheckRow<F, M> kChecks[1];
    static const NumberRow<F, M, QSlider> kDelaySlider[1];
    static const NumberRow<F, M, QSpinBox> kDelaySpin[1];
    static const panel_status::Coloured<F, QumStatus> kStatusLabels[19];
    static const panel_status::Plain<F, QumStatus> kPlainLabels[3];
    // The labels the enable state shows and hides, in its order.
    static QLabel* F::*const kStatusDisplay[17];
};

template <class D, class F>
const ComboRow<F, M> QumRows<D, F>::kCombos[11] = {
    {D::kNames.outputFormat, &F::mVideoOutputFormatComboBox, nullptr,
     ModelGet<&M::GetVideoOutputFormatMode>, ModelSet<&M::SetVideoOutputFormatSelect>, false,
     &M::kVidOutFormatMenu},
    {D::kNames.genlock, &F::mVideoGenlockModeComboBox, nullptr, ModelGet<&M::GetGenlockMode>,
     ModelSet<&M::SetGenlockMode>, false, &M::kGenlockMenu},
    {D::kNames.upConvert, &F::mVideoUpConvertComboBox, nullptr, ModelGet<&M::GetUpconvertMode>,
     ModelSet<&M::SetUpconvertMode>, false, &M::kUpconvertMenu},
    {D::kNames.downConvert, &F::mVideoDownConvertComboBox, nullptr,
     ModelGet<&M::GetDownconvertMode>, ModelSet<&M::SetDownconvertMode>, false,
     &M::kDownconvertMenu},
    {D::kNames.aspectConvert, &F::mVideoAspectConvertComboBox, nullptr,
     ModelGet<&M::GetAspectConvertMode>, ModelSet<&M::SetAspectConvertMode>, false,
     &M::kAspectConvertMenu},
    {D::kNames.lossOfInput, &F::mVideoLossOfInputComboBox, nullptr,
     ModelGet<&M::GetLossOfInputMode>, ModelSet<&M::SetLossOfInputMode>, false,
     &M::kLossOfInputMenu},
    {D::kNames.hdmiProtocol, &F::mVideoHdmiProtocolComboBox, nullptr, ModelGet<&M::GetHdmiProtocol>,
     ModelSet<&M::SetHdmiProtocol>, false, &M::kHdmiProtocolMenu},
    {D::kNames.hdmiColorSpace, &F::mVideoHdmiColorSpaceComboBox, nullptr,
     ModelGet<&M::GetHdmiColorSpace>, ModelSet<&M::SetHdmiColorSpace>, false,
     &M::kHdmiColorSpaceMenu},
    {D::kNames.hdmiColorRange, &F::mVideoHdmiColorRangeComboBox, nullptr,
     ModelGet<&M::GetHdmiColorRange>, ModelSet<&M::SetHdmiColorRange>, false,
     &M::kHdmiColorRangeMenu},
    {D::kNames.analogAudio, &F::mAudioAnalogSelectComboBox, nullptr, ModelGet<&M::GetAnalogAudio>,
     ModelSet<&M::SetAnalogAudio>, false, &M::kAnalogAudioOutMenu},
    {D::kNames.hdmiAudio, &F::mAudioHdmiSelectComboBox, nullptr, ModelGet<&M::GetHDMIAudio>,
     ModelSet<&M::SetHDMIAudio>, false, &M::kHdmiAudioOutMenu},
};

template <class D, class F>
const CheckRow<F, M> QumRows<D, F>::kChecks[1] = {
    {D::kNames.pulldown, &F::mVideoOutput32AddCheckbox, nullptr,
     [](const M& m) { return m.GetVideoOutputAdd3_2Pulldown(); },
     [](M& m, bool on) { m.SetVideoOutputAdd3_2Pulldown(on); }},
};

// Slider and spin box show one setting: moving either writes it, and the refresh that follows
// sets both to what the module then holds.
template <class D, class F>
const NumberRow<F, M, QSlider> QumRows<D, F>::kDelaySlider[1] = {
    {D::kNames.outputAudioDelay, &F::mOutputAudioDelaySlider, nullptr,
     ModelGet<&M::GetOutputAudioDelay>, ModelSet<&M::SetOutputAudioDelay>, 0, 15, 1},
};
template <class D, class F>
const NumberRow<F, M, QSpinBox> QumRows<D, F>::kDelaySpin[1] = {
    {D::kNames.outputAudioDelay, &F::mOutputAudioDelaySpinBox, nullptr,
     ModelGet<&M::GetOutputAudioDelay>, ModelSet<&M::SetOutputAudioDelay>, 0, 15, 1},
};

template <class D, class F>
const panel_status::Coloured<F, QumStatus> QumRows<D, F>::kStatusLabels[19] = {
    {&F::mVideoOutputFormatStatusLabel, &QumStatus::videoOutputFormat},
    {&F::mVideoGenlockModeStatusLabel, &QumStatus::videoGenlockMode},
    {&F::mVideoUpConvertStatusLabel, &QumStatus::videoUpConvert},
    {&F::mVideoDownConvertStatusLabel, &QumStatus::videoDownConvert},
    {&F::mVideoAspectConvertStatusLabel, &QumStatus::videoAspectConvert},
    {&F::mVideoLossOfInputStatusLabel, &QumStatus::videoLossOfInput},
    {&F::mVideoHdmiProtocolStatusLabel, &QumStatus::videoHdmiProtocol},
    {&F::mVideoHdmiColorSpaceStatusLabel, &QumStatus::videoHdmiColorSpace},
    {&F::mVideoHdmiColorRangeStatusLabel, &QumStatus::videoHdmiColorRange},
    {&F::mAudioSelectStatusLabel, &QumStatus::audioSelect},
    {&F::mAudioAnalogStatusLabel, &QumStatus::audioAnalog},
    {&F::mImageSdiIn1FormatLabel, &QumStatus::imageSdiIn1Format},
    {&F::mImageRefInFormatLabel, &QumStatus::imageRefInFormat},
    {&F::mImageSdiOutFormatLabel, &QumStatus::imageSdiOutFormat},
    {&F::mImageHdmiOutFormatLabel, &QumStatus::imageHdmiOutFormat},
    {&F::mImageHdmiOutProtocolLabel, &QumStatus::imageHdmiOutProtocol},
    {&F::mImageHdmiOutColorSpaceLabel, &QumStatus::imageHdmiOutColorSpace},
    {&F::mImageHdmiOutColorRangeLabel, &QumStatus::imageHdmiOutColorRange},
    {&F::mImageHdmiOutAudioChannelsLabel, &QumStatus::imageHdmiOutAudioChannels},
};

template <class D, class F>
const panel_status::Plain<F, QumStatus> QumRows<D, F>::kPlainLabels[3] = {
    {&F::mImageAudioLeftStatusLabel, &QumStatus::imageAudioLeftStatus},
    {&F::mImageAudioRightStatusLabel, &QumStatus::imageAudioRightStatus},
    {&F::mImageVidOutStatusLabel, &QumStatus::imageVidOutStatus},
};

template <class D, class F>
QLabel* F::*const QumRows<D, F>::kStatusDisplay[17] = {
    &F::mImageSdiOutFormatLabel,         &F::mImageHdmiOutFormatLabel,
    &F::mImageHdmiOutProtocolLabel,      &F::mImageHdmiOutColorSpaceLabel,
    &F::mImageHdmiOutColorRangeLabel,    &F::mImageHdmiOutAudioChannelsLabel,
    &F::mImageAudioRightStatusLabel,     &F::mImageAudioLeftStatusLabel,
    &F::mImageSdiIn1FormatLabel,         &F::mImageRefInFormatLabel,
    &F::mImageVidOutStatusLabel,         &F::mVideoOutputFormatStatusLabel,
    &F::mVideoHdmiProtocolStatusLabel,   &F::mVideoHdmiColorSpaceStatusLabel,
    &F::mVideoHdmiColorRangeStatusLabel, &F::mAudioSelectStatusLabel,
    &F::mAudioAnalogStatusLabel,
};

// Status after a failed register read: nothing is known; every label says so in black, the
// lamp is off and no output word is shown.
template <class D, class F>
QumStatus UnknownQumStatus() {
    QumStatus s;
    panel_status::MarkUnknown(s, QumRows<D, F>::kStatusLabels, QumRows<D, F>::kPlainLabels);
    s.imageVidOutStatus.clear();
    s.ledIcon = QLatin1String(kLedOffIcon);
    return s;
}

} // namespace

template <class Derived, class Form>
QumFamilyPanel<Derived, Form>::QumFamilyPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

template <class Derived, class Form>
QumFamilyPanel<Derived, Form>::~QumFamilyPanel() = default;

template <class Derived, class Form>
void QumFamilyPanel<Derived, Form>::Init() {
    using Rows = QumRows<Derived, Form>;
    mUi = std::make_unique<Form>();
    Form& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, Rows::kCombos);
    mControls.Add(ui, Rows::kChecks);
    mDelayControls.Add(ui, Rows::kDelaySlider);
    mDelayControls.Add(ui, Rows::kDelaySpin);
    connect(ui.mGroupBox, &QTabWidget::currentChanged, this,
            [this](int index) { Derived::kTabChanged(Host(), index); });
    InitSharedTabs(SharedTabsOf(ui), false);
    // The Debug tab, the form's last, exists in developer mode only.
    DebugTabIndexRef() = KeepDeveloperTab(ui.mGroupBox->widget(ui.mGroupBox->count() - 1));
}

template <class Derived, class Form>
void QumFamilyPanel<Derived, Form>::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    mDelayControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    // While the configuration is good the status refresh decides: it shows the notice while
    // the converter refuses control.
    if (!valid) {
        Host().SetOfflineNoticeVisible(false);
    }
}

template <class Derived, class Form>
void QumFamilyPanel<Derived, Form>::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    if (mUi->mImageSdiOutFormatLabel->isHidden() != showStatus) {
        return;
    }
    for (QLabel* Form::*label : QumRows<Derived, Form>::kStatusDisplay) {
        (mUi.get()->*label)->setVisible(showStatus);
    }
}

template <class Derived, class Form>
StatusReads QumFamilyPanel<Derived, Form>::StatusPlan() {
    // Status registers 0 to 31.
    return {{{0, 32}}};
}

template <class Derived, class Form>
void QumFamilyPanel<Derived, Form>::UpdateStatus(bool registersRead) {
    using Rows = QumRows<Derived, Form>;
    const CQumBlock* model = ShownModel<CQumBlock>();
    if (model == nullptr) {
        return;
    }
    Form& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    const QumStatus s = registersRead ? DecodeQumStatus(Host().Registers(), *model)
                                      : UnknownQumStatus<Derived, Form>();
    panel_status::Show(ui, s, Rows::kStatusLabels, Rows::kPlainLabels);
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);

    // Control permission (the converter's DIP switch 1); unknown after a failed read, when the
    // controls stay as the configuration left them.
    if (registersRead) {
        SetEnableState(s.controlAllowed, true);
        Host().SetOfflineNoticeVisible(!s.controlAllowed);
    }
    // After the enable state, which shows every status label: the labels that show only when
    // they apply.
    ui.mVideoOutput32AddStatusLabel->setVisible(s.videoOutput32AddVisible);
    ui.mImageHdmiOutColorRangeLabel->setVisible(s.imageHdmiOutColorRangeVisible);
    PositionToRightOfText(ui.mImageHdmiOutColorSpaceLabel, ui.mImageHdmiOutColorRangeLabel, 4);
    ui.mImageVidOutStatusLabel->setVisible(!s.imageVidOutStatus.isEmpty());

    if (ShowsOwnReadings()) {
        UpdateDebugTab();
    }
}

template <class Derived, class Form>
bool QumFamilyPanel<Derived, Form>::ShowsOwnReadings() const {
    // The Debug tab's memory counters are read live at each status refresh while it shows.
    const int debugTab = DebugTabIndex();
    return IsDeveloperMode() && debugTab >= 0 && mUi != nullptr &&
           mUi->mGroupBox->currentIndex() == debugTab;
}

template <class Derived, class Form>
int QumFamilyPanel<Derived, Form>::GetDebugData(const LinkRegisters& registers, int selector) {
    registers.write(kCounterSelect, static_cast<unsigned char>(selector & 3));
    unsigned char bytes[3] = {0, 0, 0};
    for (unsigned i = 0; i < 3; ++i) {
        registers.read(kCounterBytes + i, bytes[i]);
    }
    return bytes[0] * 65536 + bytes[1] * 256 + bytes[2];
}

template <class Derived, class Form>
void QumFamilyPanel<Derived, Form>::UpdateDebugTab() {
    if (mDebugCountsQueued) {
        return; // the read under way shows the figures
    }
    auto counts = std::make_shared<QumMemoryCounts>();
    mDebugCountsQueued = Host().QueueLinkWork(
        [counts](const LinkRegisters& registers) {
            for (unsigned selector = 0; selector < counts->size(); ++selector) {
                (*counts)[selector] =
                    static_cast<unsigned>(GetDebugData(registers, static_cast<int>(selector)));
            }
        },
        [this, counts] {
            mDebugCountsQueued = false;
            ShowDebugTab(*counts);
        });
}

template <class Derived, class Form>
void QumFamilyPanel<Derived, Form>::ShowDebugTab(const QumMemoryCounts& counts) {
    const QumMemoryFigures m = DecodeQumMemoryFigures(Host().Registers(), counts);
    Form& ui = *mUi;
    const auto show = [](QLabel* total, QLabel* req, QLabel* data, QLabel* efficiency, QLabel* peak,
                         QLabel* used, QLabel* capacity, const QumMemorySide& side) {
        total->setText(side.totalCycles);
        req->setText(side.reqCycles);
        data->setText(side.dataCycles);
        efficiency->setText(side.efficiency);
        peak->setText(side.peakBandwidth);
        used->setText(side.usedBandwidth);
        capacity->setText(side.capacity);
    };
    show(ui.mDebugWriteTotalCyclesData, ui.mDebugWriteREQCyclesData, ui.mDebugWriteDataCyclesData,
         ui.mDebugWriteEfficiencyData, ui.mDebugWritePeakBandwidthData, ui.mDebugWriteBandwidthData,
         ui.mDebugWriteCapacityData, m.write);
    show(ui.mDebugReadTotalCyclesData, ui.mDebugReadREQCyclesData, ui.mDebugReadDataCyclesData,
         ui.mDebugReadEfficiencyData, ui.mDebugReadPeakBandwidthData, ui.mDebugReadBandwidthData,
         ui.mDebugReadCapacityData, m.read);
    ui.mDebugTotalBandwidthData->setText(m.totalBandwidth);
    ui.mDebugTotalCapacityData->setText(m.totalCapacity);
    ui.mFpgaVersionData->setText(m.fpgaVersion);
}

template <class Derived, class Form>
bool QumFamilyPanel<Derived, Form>::Handle(const QString& handler, int value) {
    return mControls.Handle(handler, value) || mDelayControls.Handle(handler, value);
}

template class QumFamilyPanel<QumPanel, Ui_QumUi>;
template class QumFamilyPanel<DovrinPanel, Ui_DovrinUi>;

const QumPanelNames QumPanel::kNames = {
    "QUMVideoOutputFormatComboBoxChanged",
    "QUMVideoOutput32AddCheckboxClicked",
    "QUMVideoGenlockModeComboBoxChanged",
    "QUMVideoUpConvertComboBoxChanged",
    "QUMVideoDownConvertComboBoxChanged",
    "QUMVideoAspectConvertComboBoxChanged",
    "QUMVideoLossOfInputComboBoxChanged",
    "QUMVideoHdmiProtocolComboBoxChanged",
    "QUMVideoHdmiColorSpaceComboBoxChanged",
    "QUMVideoHdmiColorRangeComboBoxChanged",
    "QUMAnalogAudioSelectComboBoxChanged",
    "QUMHdmiAudioSelectComboBoxChanged",
    "QUMOutputAudioDelayInt",
};
int QumPanel::*const QumPanel::kDebugTabIndex = &QumPanel::mQumDebugTabIndex;

void QumPanel::QUMGroupBoxChanged(PanelHost& host, int index) {
    host.SharedTabs().SetCurrentTabIndex(index);
}

const QumPanelNames DovrinPanel::kNames = {
    "DovrinVideoOutputFormatComboBoxChanged",
    "DovrinVideoOutput32AddCheckboxClicked",
    "DovrinVideoGenlockModeComboBoxChanged",
    "DovrinVideoUpConvertComboBoxChanged",
    "DovrinVideoDownConvertComboBoxChanged",
    "DovrinVideoAspectConvertComboBoxChanged",
    "DovrinVideoLossOfInputComboBoxChanged",
    "DovrinVideoHdmiProtocolComboBoxChanged",
    "DovrinVideoHdmiColorSpaceComboBoxChanged",
    "DovrinVideoHdmiColorRangeComboBoxChanged",
    "DovrinAnalogAudioSelectComboBoxChanged",
    "DovrinHdmiAudioSelectComboBoxChanged",
    "DovrinOutputAudioDelayInt",
};
int DovrinPanel::*const DovrinPanel::kDebugTabIndex = &DovrinPanel::mDovrinDebugTabIndex;

void DovrinPanel::DovrinGroupBoxChanged(PanelHost& host, int index) {
    host.SharedTabs().SetCurrentTabIndex(index);
}
