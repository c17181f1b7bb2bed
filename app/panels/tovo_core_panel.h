// The TOVO-family panels (TOVO, TOVOFull, SARN): one panel core for their four-in, four-out
// forms. The core sets the form up, refreshes it, shows the status registers (per-link detail
// columns, lock lamps, picture captions, the labels beside the controls), runs the link-timing
// view from its own 100 ms timer and the developer Debug and Chksum tabs. It reads whichever
// TOVO-family model is current through TovoFamilyModel (models/tovo_core.h).
//
// A variant adds: its row (TovoPanelRow: handler prefix, dump files, Debug report, what it
// shows differently), its form's widgets (TovoWidgetsOf and the developer tab's own names), and
// its setting controls as rows of the setting road. Each panel object keeps its own member
// table: its two timers, its tab indexes, its timing and checksum label tables.
#pragma once

#include "debug_reports.h"
#include "fpga_gate_panel.h"
#include "panel.h"
#include "setting_road.h"
#include "tovo_status.h"

#include <QComboBox>
#include <QLabel>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

class DebugReportTab;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QTimer;
class TovoFamilyModel;
struct TovoAlignmentView;
struct TovoChecksumRound;
class WidgetWindowPanel;

// What a TOVO-family panel does differently from the others.
struct TovoPanelRow {
    const char* handlerPrefix; // of the setting handlers: "CTOVO" + "SelectIn2SI"
    const char* dumpStem;      // the developer dumps: "TOVOdebug" + ".html" and ".txt"
    DebugReportPanel reports;  // the Debug tab's text view
    // The input and output colour-space and bit-depth controls stay visible (else hidden).
    bool colourDepthShown;
    // Outside developer mode each status refresh returns those four settings to Auto.
    bool forceColourDepthAuto;
    // The colour-range bits are decoded: the summary bit depths name the range, and a link
    // whose range differs from SDI IN 1's disagrees with it.
    bool colourRangeText;
    // The output summary's frame rate (and SD standard) is the input's.
    bool outputRateFromInput;
    // The picture's sampling captions are two lines high and take the colour range.
    bool captionRangeLine = true;
};

// One input link's labels: its lamp, its column of the Input Detail tab and its picture
// caption.
struct TovoInputLinkLabels {
    QLabel* lamp;
    QLabel* enabled; // the "Status:" row
    QLabel* format;
    QLabel* scan;
    QLabel* fps;
    QLabel* dataRate;
    QLabel* level;
    QLabel* sampStruct;
    QLabel* depth;
    QLabel* mapping;
    QLabel* selected; // the picture caption
};

// One output link's column of the Output Detail tab and its picture caption.
struct TovoOutputLinkLabels {
    QLabel* enabled;
    QLabel* format;
    QLabel* scan;
    QLabel* rate; // the "Frame Rate:" row
    QLabel* dataRate;
    QLabel* level;
    QLabel* sampStruct;
    QLabel* depth;
    QLabel* mapping;
    QLabel* selected;
};

// The widgets of a TOVO-family form the core reads and writes. A form without an input scan,
// P to PsF or frame-rate conversion control leaves those null.
struct TovoWidgets {
    // Controls the status display reads.
    QComboBox* inputVideoSource = nullptr;
    QComboBox* inputScan = nullptr;
    QComboBox* outputPtoPsF = nullptr;
    QPushButton* infoSetName = nullptr;
    // The colour-space and bit-depth rows: caption, combo box and status label, input then
    // output.
    std::array<QWidget*, 12> colourDepthRows{};

    // Status labels beside the controls.
    QLabel *inputVideoSourceStatus = nullptr, *input2SIStatus = nullptr,
           *inputColorSpaceStatus = nullptr, *inputBitDepthStatus = nullptr,
           *inputScanStatus = nullptr, *outputPhysLinkStatus = nullptr,
           *outputMappingStatus = nullptr, *output3GSDIModeStatus = nullptr,
           *outputDaFunctionStatus = nullptr, *outputPtoPsFStatus = nullptr,
           *outputColorSpaceStatus = nullptr, *outputBitDepthStatus = nullptr;
    // Captions over the picture.
    QLabel *inputConditionStatus = nullptr, *inputImgSourceStatus = nullptr,
           *inFormatImgStatus = nullptr, *inRateLevelImgStatus = nullptr,
           *inSampStructImgStatus = nullptr, *inLevelImgStatus = nullptr,
           *inMappingImgStatus = nullptr, *inMappingInterpImgStatus = nullptr,
           *outputConditionStatus = nullptr, *outputImgOutputStatus = nullptr,
           *outFormatImgStatus = nullptr, *outRateImgStatus = nullptr,
           *outSampStructImgStatus = nullptr, *outLevelImgStatus = nullptr,
           *outMappingImgStatus = nullptr;
    std::array<TovoInputLinkLabels, 4> inputs{};
    std::array<TovoOutputLinkLabels, 4> outputs{};
    // The Timing tab, five labels per input: total, pixels, lines, direction, pixel time.
    std::array<QLabel*, 20> timing{};

    // The Debug tab.
    QWidget* debugTab = nullptr;
    QLabel *fpgaVersion = nullptr, *deciderVersion = nullptr, *dieTemperature = nullptr;
    QTextEdit* debugText = nullptr;
    QPushButton *debugUpdate = nullptr, *fpgaUpdate = nullptr, *dumpHtml = nullptr,
                *dumpTxt = nullptr;
    QSpinBox* packetSize = nullptr;
    QLineEdit *widgetNumber = nullptr, *widgetRegister = nullptr, *widgetData = nullptr;
    QPushButton *widgetWrite = nullptr, *widgetRead = nullptr;
    QLabel* widgetResult = nullptr;
    // The Chksum tab: the 18 values (Sdi1In to Sdi4In, Sdi1Out to Sdi4Out, AllIn, AllOut,
    // Sdi1InSub1 to 4, Sdi1OutSub1 to 4) and the two captions of the totals.
    QWidget* chksmTab = nullptr;
    std::array<QLabel*, 18> checksums{};
    QLabel *checksumAllInCaption = nullptr, *checksumAllOutCaption = nullptr;
};

namespace tovo_form {

// A widget the form may lack: its pointer, or null.
#define DALVOR_TOVO_OPTIONAL_WIDGET(name)                                                          \
    template <class F, class = void>                                                               \
    struct Has_##name : std::false_type {};                                                        \
    template <class F>                                                                             \
    struct Has_##name<F, std::void_t<decltype(&F::name)>> : std::true_type {};                     \
    template <class F>                                                                             \
    auto* name##Of(F& ui) {                                                                        \
        if constexpr (Has_##name<F>::value)                                                        \
            return ui.name;                                                                        \
        else                                                                                       \
            return static_cast<QWidget*>(nullptr);                                                 \
    }
DALVOR_TOVO_OPTIONAL_WIDGET(mInputScanComboBox)
DALVOR_TOVO_OPTIONAL_WIDGET(mInputScanStatusLabel)
DALVOR_TOVO_OPTIONAL_WIDGET(mOutputPtoPsFComboBox)
DALVOR_TOVO_OPTIONAL_WIDGET(mOutputPtoPsFStatusLabel)
#undef DALVOR_TOVO_OPTIONAL_WIDGET

template <class W>
QComboBox* Combo(W* widget) {
    return qobject_cast<QComboBox*>(widget);
}
template <class W>
QLabel* Label(W* widget) {
    return qobject_cast<QLabel*>(widget);
}

} // namespace tovo_form

#define DALVOR_TOVO_INPUT_LINK(n)                                                                  \
    TovoInputLinkLabels {                                                                          \
        ui.mImageLockLight##n, ui.mSdiIn##n##EnabledStatusLabel, ui.mSdiIn##n##FormatStatusLabel,  \
            ui.mSdiIn##n##ScanStatusLabel, ui.mSdiIn##n##FpsStatusLabel,                           \
            ui.mSdiIn##n##DatRateStatusLabel, ui.mSdiIn##n##LevelStatusLabel,                      \
            ui.mSdiIn##n##SampStructStatusLabel, ui.mSdiIn##n##DepthStatusLabel,                   \
            ui.mSdiIn##n##MappingStatusLabel, ui.mSdiIn##n##SelectedLabel                          \
    }
#define DALVOR_TOVO_OUTPUT_LINK(n)                                                                 \
    TovoOutputLinkLabels {                                                                         \
        ui.mSdiOut##n##EnabledStatusLabel, ui.mSdiOut##n##FormatStatusLabel,                       \
            ui.mSdiOut##n##ScanStatusLabel, ui.mSdiOut##n##RateStatusLabel,                        \
            ui.mSdiOut##n##DatRateStatusLabel, ui.mSdiOut##n##LevelStatusLabel,                    \
            ui.mSdiOut##n##SampStructStatusLabel, ui.mSdiOut##n##DepthStatusLabel,                 \
            ui.mSdiOut##n##MappingStatusLabel, ui.mSdiOut##n##SelectedLabel                        \
    }
#define DALVOR_TOVO_TIMING(n)                                                                      \
    ui.mSdiIn##n##IRTAlignStatusLabel, ui.mSdiIn##n##PixAlignStatusLabel,                          \
        ui.mSdiIn##n##LinesAlignStatusLabel, ui.mSdiIn##n##StatusAlignStatusLabel,                 \
        ui.mSdiIn##n##PixTimeAlignStatusLabel

// The widgets every TOVO-family form names alike. The Debug and Chksum tabs, their text view
// and buttons carry the model's name in theirs: the variant adds them.
template <class Form>
TovoWidgets TovoWidgetsOf(Form& ui) {
    using namespace tovo_form;
    TovoWidgets w;
    w.inputVideoSource = ui.mInputVideoSourceComboBox;
    w.inputScan = Combo(mInputScanComboBoxOf(ui));
    w.outputPtoPsF = Combo(mOutputPtoPsFComboBoxOf(ui));
    w.infoSetName = ui.mInfoSetNamePushButton;
    w.colourDepthRows = {
        ui.mInputColorSpaceLabel,  ui.mInputColorSpaceComboBox,  ui.mInputColorSpaceStatusLabel,
        ui.mInputBitDepthLabel,    ui.mInputBitDepthComboBox,    ui.mInputBitDepthStatusLabel,
        ui.mOutputColorSpaceLabel, ui.mOutputColorSpaceComboBox, ui.mOutputColorSpaceStatusLabel,
        ui.mOutputBitDepthLabel,   ui.mOutputBitDepthComboBox,   ui.mOutputBitDepthStatusLabel};

    w.inputVideoSourceStatus = ui.mInputVideoSourceStatusLabel;
    w.input2SIStatus = ui.mInput2SIStatusLabel;
    w.inputColorSpaceStatus = ui.mInputColorSpaceStatusLabel;
    w.inputBitDepthStatus = ui.mInputBitDepthStatusLabel;
    w.inputScanStatus = Label(mInputScanStatusLabelOf(ui));
    w.outputPhysLinkStatus = ui.mOutputPhysLinkStatusLabel;
    w.outputMappingStatus = ui.mOutputMappingStatusLabel;
    w.output3GSDIModeStatus = ui.mOutput3GSDIModeStatusLabel;
    w.outputDaFunctionStatus = ui.mOutputDaFunctionStatusLabel;
    w.outputPtoPsFStatus = Label(mOutputPtoPsFStatusLabelOf(ui));
    w.outputColorSpaceStatus = ui.mOutputColorSpaceStatusLabel;
    w.outputBitDepthStatus = ui.mOutputBitDepthStatusLabel;

    w.inputConditionStatus = ui.mInputConditionStatusLabel;
    w.inputImgSourceStatus = ui.mInputImgSourceStatusLabel;
    w.inFormatImgStatus = ui.mInFormatImgStatusLabel;
    w.inRateLevelImgStatus = ui.mInRateLevelImgStatusLabel;
    w.inSampStructImgStatus = ui.mInSampStructImgStatusLabel;
    w.inLevelImgStatus = ui.mInLevelImgStatusLabel;
    w.inMappingImgStatus = ui.mInMappingImgStatusLabel;
    w.inMappingInterpImgStatus = ui.mInMappingInterpImgStatusLabel;
    w.outputConditionStatus = ui.mOutputConditionStatusLabel;
    w.outputImgOutputStatus = ui.mOutputImgOutputStatusLabel;
    w.outFormatImgStatus = ui.mOutFormatImgStatusLabel;
    w.outRateImgStatus = ui.mOutRateImgStatusLabel;
    w.outSampStructImgStatus = ui.mOutSampStructImgStatusLabel;
    w.outLevelImgStatus = ui.mOutLevelImgStatusLabel;
    w.outMappingImgStatus = ui.mOutMappingImgStatusLabel;
    w.inputs = {DALVOR_TOVO_INPUT_LINK(1), DALVOR_TOVO_INPUT_LINK(2), DALVOR_TOVO_INPUT_LINK(3),
                DALVOR_TOVO_INPUT_LINK(4)};
    w.outputs = {DALVOR_TOVO_OUTPUT_LINK(1), DALVOR_TOVO_OUTPUT_LINK(2), DALVOR_TOVO_OUTPUT_LINK(3),
                 DALVOR_TOVO_OUTPUT_LINK(4)};
    w.timing = {DALVOR_TOVO_TIMING(1), DALVOR_TOVO_TIMING(2), DALVOR_TOVO_TIMING(3),
                DALVOR_TOVO_TIMING(4)};

    w.fpgaVersion = ui.mFpgaVersionData;
    w.deciderVersion = ui.mDeciderVersionData;
    w.dieTemperature = ui.mDieTempVal;
    w.packetSize = ui.mTunePacketSize;
    w.widgetNumber = ui.mWidNumLineEdit;
    w.widgetRegister = ui.mWidRegLineEdit;
    w.widgetData = ui.mWriteWidDataLineEdit;
    w.widgetWrite = ui.mWriteWidDataButton;
    w.widgetRead = ui.mReadWidDataButton;
    w.widgetResult = ui.mReadWidDataLabel;
    w.checksums = {ui.mCksmSdi1InVal,      ui.mCksmSdi2InVal,      ui.mCksmSdi3InVal,
                   ui.mCksmSdi4InVal,      ui.mCksmSdi1OutVal,     ui.mCksmSdi2OutVal,
                   ui.mCksmSdi3OutVal,     ui.mCksmSdi4OutVal,     ui.mCksmAllInVal,
                   ui.mCksmAllOutVal,      ui.mCksmSdi1InSub1Val,  ui.mCksmSdi1InSub2Val,
                   ui.mCksmSdi1InSub3Val,  ui.mCksmSdi1InSub4Val,  ui.mCksmSdi1OutSub1Val,
                   ui.mCksmSdi1OutSub2Val, ui.mCksmSdi1OutSub3Val, ui.mCksmSdi1OutSub4Val};
    w.checksumAllInCaption = ui.mCksmAllInLabel;
    w.checksumAllOutCaption = ui.mCksmAllOutLabel;
    return w;
}

#undef DALVOR_TOVO_INPUT_LINK
#undef DALVOR_TOVO_OUTPUT_LINK
#undef DALVOR_TOVO_TIMING

class TovoCorePanel : public Panel {
    Q_OBJECT
public:
    // The link-timing view's period, and the interval of the widget read.
    static constexpr int kTimingMs = 100;
    // Entries of the checksum label table per block.
    static constexpr int kChecksumsPerBlock = 6;

    TovoCorePanel(PanelHost& host, int type, QWidget* page, const TovoPanelRow& row);
    ~TovoCorePanel() override;

    // The refresh: shared tabs, the end of a suspended FPGA check, the timing timer, the
    // controls from the model, the enable state.
    void Update() override;
    // The status display from the register image, the forced Auto of the hidden settings
    // and, in developer mode, the die temperature, checksums and Debug tab.
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 127, and 128 to 255 in developer mode, while the FPGA is up; the
    // image stays as it was while it is not.
    StatusReads StatusPlan() override;
    bool RegistersRead(const StatusRead& read) override;
    void Terminate() override;
    // The setting controls and Set Name follow enable; their status labels showStatus and
    // enable. Each group only when its first widget is not as asked.
    void SetEnableState(bool enable, bool showStatus) override;
    // The Update button started the chain: the FPGA check waits until the refresh after it.
    void UpdateChainStarted() override;

    // The link-timing view: started by the refresh (not while a chain owns the link); each
    // tick queues a read of the twelve skew registers, unless the last one has not ended, and
    // its end shows every input against SDI IN 1.
    void StartConfigTimer();
    void UpdateTimingStatusUi();
    // One input's five labels from the status the panel holds.
    void GetInputAlignment(int input, QLabel* direction, QLabel* pixels, QLabel* pixelTime,
                           QLabel* lines, QLabel* total);

    // The Debug tab: the versions, with withText also the text view.
    void UpdateDebugTab(bool withText);
    // The firmware update with the Debug tab's packet size; the FPGA check stays as it is.
    void DebugFpgaUpdate();
    // The engine's command log into the work folder's dump files.
    void DebugDumpHtml();
    void DebugDumpTxt();

    // For tests.
    const TovoWidgets& FormWidgets() const { return mW; }
    SettingControls& Controls() { return mControls; }
    QTimer* ConfigTimer() const { return mConfigTimer; }
    QTimer* DebugReadTimer() const;
    int DebugTabIndex() const { return mDebugTabIndex; }
    int ChksmTabIndex() const { return mChksmTabIndex; }
    const std::array<QLabel*, 20>& TimingLabels() const { return mTimingLabels; }
    const std::array<QLabel*, 18>& CksmLabels() const { return mCksmLabels; }
    const TovoStatus& Status() const { return mStatus; }
    bool GetTiming() const { return mTiming; }

protected:
    // The variant's Init, once its form is built and its controls added: wires the core.
    void InitTovoCore(const SharedTabs& tabs, const TovoWidgets& widgets);

    SettingControls mControls;

private:
    // The current model when this panel shows it; null otherwise.
    const TovoFamilyModel* Model() const;
    // A new connection's converter has reported nothing yet: the status is all zero again and
    // no pair of inputs is apart.
    void ForgetStatus();
    // The skew registers read on the link into the status (zeros after a failed read), and
    // the timing view from them.
    void ShowTiming(bool read, std::array<unsigned char, kTovoTimingLength> timing);
    void ShowAlignment(const TovoAlignmentView& view, QLabel* direction, QLabel* pixels,
                       QLabel* pixelTime, QLabel* lines, QLabel* total);
    // Queues a round of the checksum cycle with the model on the link, unless the last one
    // has not ended; its end shows the words read.
    void CycleChecksums();
    void ShowChecksums(const TovoChecksumRound& round);

    const TovoPanelRow& mRow;
    TovoWidgets mW;
    // The panel's member table.
    QTimer* mConfigTimer = nullptr;             // the 100 ms timing view
    WidgetWindowPanel* mWidgetWindow = nullptr; // its read timer; a child of the panel
    std::unique_ptr<DebugReportTab> mDebug;
    int mDebugTabIndex = -1;
    int mChksmTabIndex = -1;
    std::array<QLabel*, 20> mTimingLabels{};
    std::array<QLabel*, 18> mCksmLabels{}; // developer mode only
    // A checksum round is queued on the link and has not ended.
    bool mChecksumsQueued = false;
    // The return of the hidden colour-space and bit-depth settings to Auto is queued on the
    // link and has not ended.
    bool mAutoQueued = false;
    // What the status registers last reported (the skew bytes from the timing view's last
    // read, once it has read), and the timing view's verdict: true until it finds two inputs
    // apart. Only this thread changes them.
    TovoStatus mStatus;
    bool mTiming = true;
    // What the timing view shows was made from: the skew registers read, and the status they
    // were shown with (mStatusShown when it was shown). The same again shows the same.
    struct TimingShown {
        unsigned statusShown = 0;
        std::array<unsigned char, kTovoTimingLength> timing{};
        bool operator==(const TimingShown& o) const {
            return statusShown == o.statusShown && timing == o.timing;
        }
    };
    // Shared by the window and the link: a skew register read is queued and has not ended,
    // and what the view shows. A read that finds the counts it shows hands the window nothing,
    // so the 100 ms reads wake the window only when there is something new to show.
    struct TimingView {
        std::atomic<bool> readQueued{false};
        std::mutex mutex;
        std::optional<TimingShown> shown; // under mutex
    };
    std::shared_ptr<TimingView> mTimingView = std::make_shared<TimingView>();
    // Counts the status displays and the status forgotten: it changes whenever mStatus may
    // have changed but for the skew bytes.
    unsigned mStatusShown = 0;
    // The last register load succeeded; kept while the FPGA is not up.
    bool mRegistersHeld = false;
};
