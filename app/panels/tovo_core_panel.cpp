// The TOVO-family panel core: set-up, refresh, status display, link-timing view and developer
// tabs, for whichever TOVO-family model is current.
#include "tovo_core_panel.h"

#include "command_log_dump.h"
#include "debug_report_tab.h"
#include "fpga_gate_panel.h"
#include "panel_status.h"
#include "run_mode.h"
#include "status_widgets.h"
#include "tovo_core.h"
#include "tovo_display.h"
#include "widget_window_panel.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

using W = TovoWidgets;
using V = TovoStatusView;

// The labels beside the controls and over the picture, and the text each shows.
const panel_status::Coloured<W, V> kTovoStatusLabels[] = {
    {&W::inputImgSourceStatus, &V::inputImgSource},
    {&W::inputVideoSourceStatus, &V::inputVideoSource},
    {&W::inFormatImgStatus, &V::inFormatImg},
    {&W::inRateLevelImgStatus, &V::inRateLevelImg},
    {&W::inLevelImgStatus, &V::inLevelImg},
    {&W::inSampStructImgStatus, &V::inSampStructImg},
    {&W::inputColorSpaceStatus, &V::inputColorSpace},
    {&W::inputBitDepthStatus, &V::inputBitDepth},
    {&W::inMappingImgStatus, &V::inMappingImg},
    {&W::inMappingInterpImgStatus, &V::inMappingInterpImg},
    {&W::input2SIStatus, &V::input2SI},
    {&W::outputConditionStatus, &V::outputCondition},
    {&W::outFormatImgStatus, &V::outFormatImg},
    {&W::outRateImgStatus, &V::outRateImg},
    {&W::output3GSDIModeStatus, &V::output3GSDIMode},
    {&W::outLevelImgStatus, &V::outLevelImg},
    {&W::outSampStructImgStatus, &V::outSampStructImg},
    {&W::outputPhysLinkStatus, &V::outputPhysLink},
    {&W::outputImgOutputStatus, &V::outputImgOutput},
    {&W::outputColorSpaceStatus, &V::outputColorSpace},
    {&W::outputBitDepthStatus, &V::outputBitDepth},
    {&W::outMappingImgStatus, &V::outMappingImg},
    {&W::outputMappingStatus, &V::outputMapping},
    {&W::outputDaFunctionStatus, &V::outputDaFunction},
};

void Show(QLabel* label, const StatusText& text) {
    if (label == nullptr)
        return;
    label->setText(text.text);
    SetStatusColor(label, text.ok, text.automatic);
}

void ShowInputLink(const TovoInputLinkLabels& l, const TovoInputLinkView& v) {
    ShowPicture(l.lamp, v.lamp);
    Show(l.format, v.standard);
    Show(l.scan, v.scan);
    Show(l.fps, v.frameRate);
    Show(l.dataRate, v.dataRate);
    Show(l.level, v.level);
    Show(l.sampStruct, v.sampling);
    Show(l.depth, v.bitDepth);
    Show(l.mapping, v.mapping);
}

void ShowOutputLink(const TovoOutputLinkLabels& l, const TovoOutputLinkView& v) {
    Show(l.enabled, v.status);
    Show(l.format, v.standard);
    Show(l.scan, v.scan);
    Show(l.rate, v.frameRate);
    Show(l.dataRate, v.dataRate);
    Show(l.level, v.level);
    Show(l.sampStruct, v.sampling);
    Show(l.depth, v.bitDepth);
    Show(l.mapping, v.mapping);
}

// Entries of the timing table per input, and the column of each label.
constexpr int kTimingColumns = 5;
enum TimingColumn { kTotal, kPixels, kLines, kDirection, kPixelTime };

} // namespace

TovoCorePanel::TovoCorePanel(PanelHost& host, int type, QWidget* page, const TovoPanelRow& row)
    : Panel(host, type, page)
    , mControls(*this, QString::fromLatin1(row.handlerPrefix))
    , mRow(row) {}

TovoCorePanel::~TovoCorePanel() = default;

void TovoCorePanel::InitTovoCore(const SharedTabs& tabs, const TovoWidgets& widgets) {
    mW = widgets;
    mConfigTimer = Host().CreatePanelTimer(Type(), kTimingMs, false, [this] {
        // The host stops the timer once another panel shows or a chain owns the link.
        UpdateTimingStatusUi();
    });
    InitSharedTabs(tabs, true);

    mWidgetWindow =
        new WidgetWindowPanel(*this, {mW.widgetNumber, mW.widgetRegister, mW.widgetData,
                                      mW.widgetWrite, mW.widgetRead, mW.widgetResult, nullptr});
    connect(mW.dumpHtml, &QPushButton::clicked, this, &TovoCorePanel::DebugDumpHtml);
    connect(mW.dumpTxt, &QPushButton::clicked, this, &TovoCorePanel::DebugDumpTxt);
    connect(mW.fpgaUpdate, &QPushButton::clicked, this, &TovoCorePanel::DebugFpgaUpdate);

    // The Debug and Chksum tabs exist in developer mode only.
    mDebugTabIndex = KeepDeveloperTab(mW.debugTab);
    mChksmTabIndex = KeepDeveloperTab(mW.chksmTab);
    mDebug = std::make_unique<DebugReportTab>(
        *this, mDebugTabIndex,
        DebugReportWidgets{mW.fpgaVersion, mW.debugUpdate, mW.debugText, mW.deciderVersion},
        mRow.reports);

    mTimingLabels = mW.timing;
    if (IsDeveloperMode()) {
        mCksmLabels = mW.checksums;
    }
    if (!mRow.colourDepthShown) {
        for (QWidget* w : mW.colourDepthRows) {
            w->hide();
        }
    }
}

const TovoFamilyModel* TovoCorePanel::Model() const {
    return ShownModel<TovoFamilyModel>();
}

void TovoCorePanel::ForgetStatus() {
    mStatus = TovoStatus();
    mTiming = true;
    ++mStatusShown;
}

QTimer* TovoCorePanel::DebugReadTimer() const {
    return mWidgetWindow != nullptr ? mWidgetWindow->ReadTimer() : nullptr;
}

void TovoCorePanel::Update() {
    RefreshSharedTabs();
    // A new connection's model, or the first refresh after a firmware update: the registers
    // are read afresh once the FPGA is up, and nothing the converter reported before counts.
    if (ReleaseFpgaCheckWhenIdle(Host())) {
        mRegistersHeld = false;
        ForgetStatus();
    }
    if (Model() != nullptr && !mConfigTimer->isActive()) {
        StartConfigTimer();
    }
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void TovoCorePanel::SetEnableState(bool enable, bool showStatus) {
    if (mW.inputVideoSource->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        mW.infoSetName->setEnabled(enable);
    }
    const bool show = enable && showStatus;
    if (mW.inputVideoSourceStatus->isHidden() == show) {
        mControls.SetStatusVisible(show);
    }
}

void TovoCorePanel::UpdateChainStarted() {
    SuspendFpgaCheck(Host());
}

void TovoCorePanel::Terminate() {
    mRegistersHeld = false;
    ForgetStatus();
}

StatusReads TovoCorePanel::StatusPlan() {
    // Status registers 0 to 127 in reads of 32, up to 255 in developer mode.
    return FpgaStatusProbe::Plan(Host(), StatusReads::InReadsOf(32, IsDeveloperMode() ? 256 : 128));
}

bool TovoCorePanel::RegistersRead(const StatusRead& read) {
    // Until the FPGA has answered, its registers say nothing: the image stays as it was.
    if (FpgaStatusProbe::TakeAnswer(read) && read.plan.readable) {
        mRegistersHeld = read.ok;
    }
    return mRegistersHeld;
}

void TovoCorePanel::UpdateStatus(bool registersRead) {
    const TovoFamilyModel* model = Model();
    if (model == nullptr) {
        return;
    }
    const bool developer = IsDeveloperMode();
    const bool busy = Host().EngineBusy();
    ++mStatusShown;
    if (registersRead) {
        mStatus = model->ParseHardwareStatusRegisters(Host().Registers().data(), mStatus);
    }
    SetEnableState(!busy, true);
    Host().SetOfflineNoticeVisible(false);
    // The hidden colour-space and bit-depth settings go back to Auto: one block write queued
    // on the link, where the model decides, only when the settings shown have one of them not
    // at Auto and no such change is queued yet (a later status read looks again).
    const TovoDisplaySettings held = model->DisplaySettings();
    const bool allAuto = held.inSamp == CTovoThirteen::kInSampAuto &&
                         held.inDepth == CTovoThirteen::kInDepthAuto &&
                         held.outSamp == CTovoThirteen::kOutSampAuto &&
                         held.outDepth == CTovoThirteen::kOutDepthAuto;
    if (mRow.forceColourDepthAuto && !developer && !busy && !allAuto && !mAutoQueued) {
        mAutoQueued = Host().QueueSettingChange(
            [](CConfigBlockIF& block) {
                auto* tovo = dynamic_cast<TovoFamilyModel*>(&block);
                return tovo == nullptr || tovo->SetColourDepthAuto();
            },
            [this](bool) { mAutoQueued = false; });
    }

    TovoDisplayRequest request;
    request.settings = model->DisplaySettings();
    request.developer = developer;
    const int source = mW.inputVideoSource->currentIndex();
    request.singleLinkChosen = source >= 1 && source <= 4;
    request.inputScanAuto = mW.inputScan == nullptr || mW.inputScan->currentIndex() == 0;
    request.psfChosen = mW.outputPtoPsF != nullptr && mW.outputPtoPsF->currentIndex() == 1;
    request.timing = mTiming;
    request.colourRangeText = mRow.colourRangeText;
    request.outputRateFromInput = mRow.outputRateFromInput;
    request.captionRangeLine = mRow.captionRangeLine;
    // A failed read is never decoded.
    const TovoStatusView v =
        registersRead ? DescribeTovoStatus(mStatus, request) : UnknownTovoStatusView();

    for (int n = 0; n < 4; ++n) {
        ShowInputLink(mW.inputs[n], v.inputs[n]);
        Show(mW.inputs[n].selected, v.inputCaptions[n]);
        Show(mW.inputs[n].enabled, v.inputCaptions[n]);
        ShowOutputLink(mW.outputs[n], v.outputs[n]);
        Show(mW.outputs[n].selected, v.outputCaptions[n]);
    }
    mW.inputConditionStatus->setText(v.inputCondition.text);
    if (v.inputConditionColoured) {
        SetStatusColor(mW.inputConditionStatus, v.inputCondition.ok, v.inputCondition.automatic);
    }
    Show(mW.inputScanStatus, v.inputScan);
    Show(mW.outputPtoPsFStatus, v.outputPtoPsF);
    panel_status::Show(mW, v, kTovoStatusLabels);

    if (developer && !busy) {
        mW.dieTemperature->setText(v.dieTemperature);
        if (registersRead) {
            CycleChecksums();
        }
    }
    mDebug->StatusRefreshed();
}

void TovoCorePanel::CycleChecksums() {
    if (mChecksumsQueued) {
        return; // the round under way shows its words
    }
    const int block = mStatus.curCksmBlock;
    auto round = std::make_shared<TovoChecksumRound>();
    mChecksumsQueued = Host().QueueModelWork(
        [block, round](CConfigBlockIF& model, const LinkRegisters& link) {
            if (auto* tovo = dynamic_cast<TovoFamilyModel*>(&model)) {
                *round = RunTovoChecksumCycle(*tovo, &link.engine, block);
            }
        },
        [this, round] {
            mChecksumsQueued = false;
            ShowChecksums(*round);
        });
}

void TovoCorePanel::ShowChecksums(const TovoChecksumRound& round) {
    if (round.block < kTovoChecksumBlocks) {
        for (int i = 0; i < kTovoChecksumWords; ++i) {
            // A word that could not be read keeps the value it showed.
            QLabel* label = mCksmLabels[std::size_t(kChecksumsPerBlock * round.block + i)];
            if (round.read[i] && label != nullptr) {
                label->setText(
                    "0x " + QString("%1").arg(round.words[i], 8, 16, QLatin1Char('0')).toUpper());
            }
        }
    }
    // The two totals agree in blue, differ in dark red.
    const bool same = mW.checksums[8]->text() == mW.checksums[9]->text();
    const QString sheet =
        same ? QStringLiteral("color: rgb(0,0,220)") : QStringLiteral("color: rgb(153,0,0)");
    for (QWidget* w :
         {static_cast<QWidget*>(mW.checksumAllOutCaption),
          static_cast<QWidget*>(mW.checksumAllInCaption), static_cast<QWidget*>(mW.checksums[8]),
          static_cast<QWidget*>(mW.checksums[9])}) {
        SetStyleSheetWhenChanged(w, sheet);
    }
}

void TovoCorePanel::StartConfigTimer() {
    if (!Host().EngineBusy()) {
        mConfigTimer->start(kTimingMs);
    }
}

void TovoCorePanel::UpdateTimingStatusUi() {
    if (mTimingView->readQueued || Model() == nullptr || Host().EngineBusy()) {
        return;
    }
    auto view = mTimingView;
    auto timing = std::make_shared<std::array<unsigned char, kTovoTimingLength>>();
    auto read = std::make_shared<bool>(false);
    QPointer<TovoCorePanel> panel(this);
    const unsigned statusShown = mStatusShown;
    // Set before the link can end the read (and clear it).
    view->readQueued = true;
    const bool queued = Host().QueueLinkWork(
        [view, timing, read, panel, statusShown](const LinkRegisters& link) {
            *read = link.readBlock(kTovoTimingRegister, timing->data(), kTovoTimingLength) == 0;
            {
                std::lock_guard<std::mutex> lock(view->mutex);
                if (*read && view->shown == TimingShown{statusShown, *timing}) {
                    view->readQueued = false;
                    return;
                }
            }
            if (QObject* context = panel.data()) {
                QMetaObject::invokeMethod(
                    context,
                    [panel, view, timing, read] {
                        view->readQueued = false;
                        panel->ShowTiming(*read, *timing);
                    },
                    Qt::QueuedConnection);
            }
        },
        {});
    if (!queued) {
        view->readQueued = false;
    }
}

void TovoCorePanel::ShowTiming(bool read, std::array<unsigned char, kTovoTimingLength> timing) {
    const TovoFamilyModel* model = Model();
    if (model == nullptr || Host().EngineBusy()) {
        return;
    }
    // Only this thread changes what the view shows; the link reads it under the mutex.
    TimingView& view = *mTimingView;
    const TimingShown shown{mStatusShown, timing};
    if (read && view.shown == shown) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(view.mutex);
        view.shown.reset();
    }
    if (!read) {
        // Nothing of a failed read is used.
        timing.fill(0);
    }
    mStatus = model->ParseTimingStatusRegisters(timing.data(), mStatus);
    for (int input = 4; input >= 1; --input) {
        QLabel* const* l = &mTimingLabels[std::size_t(kTimingColumns * (input - 1))];
        if (read) {
            GetInputAlignment(input, l[kDirection], l[kPixels], l[kPixelTime], l[kLines],
                              l[kTotal]);
        } else {
            ShowAlignment(UnreadTovoAlignment(), l[kDirection], l[kPixels], l[kPixelTime],
                          l[kLines], l[kTotal]);
        }
    }
    // Without the counts nothing is compared; the verdict stays as it was.
    if (!read) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(view.mutex);
        view.shown = shown;
    }
    mTiming = true;
    if (!TovoTimingChecked(mStatus, mW.inMappingImgStatus->text())) {
        return;
    }
    for (const auto& [a, b] : kTovoTimingPairs) {
        // An input whose receiver is not locked has no timing to compare.
        if (mStatus.in[std::size_t(a - 1)].rxModeLock == 0 ||
            mStatus.in[std::size_t(b - 1)].rxModeLock == 0) {
            continue;
        }
        const auto total = [this](int input) {
            return mTimingLabels[std::size_t(kTimingColumns * (input - 1) + kTotal)]->text();
        };
        if (!TovoTotalsApart(total(a), total(b))) {
            continue;
        }
        mTiming = false;
        for (int input : {a, b}) {
            for (int c = 0; c < kTimingColumns; ++c) {
                SetStatusColor(mTimingLabels[std::size_t(kTimingColumns * (input - 1) + c)], false,
                               true);
            }
        }
    }
}

void TovoCorePanel::GetInputAlignment(int input, QLabel* direction, QLabel* pixels,
                                      QLabel* pixelTime, QLabel* lines, QLabel* total) {
    ShowAlignment(DescribeTovoAlignment(mStatus, input), direction, pixels, pixelTime, lines,
                  total);
}

void TovoCorePanel::ShowAlignment(const TovoAlignmentView& view, QLabel* direction, QLabel* pixels,
                                  QLabel* pixelTime, QLabel* lines, QLabel* total) {
    if (!view.direction.isNull()) {
        direction->setText(view.direction);
    }
    pixels->setText(view.pixels);
    pixelTime->setText(view.pixelTime);
    lines->setText(view.lines);
    total->setText(view.total);
    if (view.coloured) {
        for (QLabel* label : {direction, pixels, pixelTime, lines, total}) {
            SetStatusColor(label, true, true);
        }
    }
}

void TovoCorePanel::UpdateDebugTab(bool withText) {
    mDebug->UpdateDebugTab(withText);
}

void TovoCorePanel::DebugFpgaUpdate() {
    const SharedTabs& tabs = Widgets();
    Host().SharedTabs().UpdatePushButtonChanged(
        tabs.installed, tabs.desired, static_cast<unsigned short>(mW.packetSize->value()));
}

void TovoCorePanel::DebugDumpHtml() {
    command_log_dump::WriteHtml(Host(), QString::fromLatin1(mRow.dumpStem) + ".html");
}

void TovoCorePanel::DebugDumpTxt() {
    command_log_dump::WriteText(Host(), QString::fromLatin1(mRow.dumpStem) + ".txt");
}
