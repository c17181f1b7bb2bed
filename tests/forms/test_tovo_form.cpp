// Tests of the TOVO panel form: every widget against its table, tabs, focus chain, picture,
// lamps and overlay stacking, text formats, the Debug tab's limits, translation context.
#include "panel_form_test.h"
#include "ui_CTOVOUi.h"

#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

namespace {

const QString kPage = "mTOVOWidget";
const QString kInput = "mTOVOInputTab";
const QString kInputDetail = "tab";
const QString kTiming = "tab_3";
const QString kOutput = "mTOVOOutputTab";
const QString kOutputDetail = "tab_2";
const QString kUpdate = "mTOVOUpdateTab";
const QString kInfo = "mTOVOInfoTab";
const QString kDebug = "mTOVODebugTab";
const QString kChksum = "mTOVOChksmTab";
constexpr int kAlignBottom = Qt::AlignHCenter | Qt::AlignBottom;

const QStringList kMapping = {"Auto", "2SI", "SQD"};
const QStringList kColour = {"Auto", "YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4"};
const QStringList kDepth = {"Auto", "10 Bit", "12 Bit"};
const QStringList kOffOn = {"Off", "On"};

// A grid label of the detail, timing and checksum pages: 11 pt, automatic text format.
WidgetSpec& gridLabel(WidgetTable& t, const QString& name, const QString& parent,
                      const QRect& geometry, const QString& text, int alignment) {
    WidgetSpec& s = t.label(name, parent, geometry, text, alignment);
    s.pointSize = 11;
    return s;
}

// The detail pages: column headings, then per row a caption and one cell per link.
struct GridRow {
    const char* caption; // null: no caption
    const char* captionText;
    const char* cellStem; // the cell of link n is <prefix><n><stem>
    QString placeholder;
};

void detailGrid(WidgetTable& t, const QString& page, const QString& prefix,
                const QStringList& headings, const QList<GridRow>& rows, const QList<int>& ys) {
    const int columns[] = {110, 250, 390, 530};
    for (int k = 0; k < 4; ++k)
        gridLabel(t, headings[k], page, QRect(columns[k], 10, 190, 15),
                  QString("%1 %2:").arg(prefix == "mSdiIn" ? "SDI IN" : "SDI OUT").arg(k + 1),
                  kAlignLeft);
    for (int r = 0; r < rows.size(); ++r) {
        const GridRow& row = rows[r];
        if (row.caption)
            gridLabel(t, row.caption, page, QRect(0, ys[r], 100, 15), row.captionText, kAlignRight);
        for (int k = 0; k < 4; ++k)
            gridLabel(t, QString("%1%2%3").arg(prefix).arg(k + 1).arg(row.cellStem), page,
                      QRect(columns[k], ys[r], 190, 15), row.placeholder, kAlignLeft);
    }
}

// A setting row: caption, combo box and (where there is one) the status label beside it.
void settingRow(WidgetTable& t, const QString& page, const QString& caption, const QRect& at,
                const QString& text, const QString& combo, const QRect& comboAt,
                const QStringList& items, const QString& status = QString(),
                const QRect& statusAt = QRect(), const QString& placeholder = QString()) {
    t.label(caption, page, at, text, kAlignRight);
    t.combo(combo, page, comboAt, items);
    if (!status.isNull())
        t.label(status, page, statusAt, placeholder, kAlignLeft);
}

QList<WidgetSpec> expectedWidgets() {
    WidgetTable t(kPage);
    WidgetSpec& tabs =
        t.add("mGroupBox", "QTabWidget", kPage, QRect(10, 277, 691, 193), QString(), "font: 11pt;");
    tabs.pointSize = 11;

    settingRow(t, kInput, "mInputVideoSourceLabel", QRect(-6, 10, 101, 26),
               "Input SDI:", "mInputVideoSourceComboBox", QRect(103, 13, 155, 20),
               {"Auto", "Single Link (SDI 1)", "Single Link (SDI 2)", "Single Link (SDI 3)",
                "Single Link (SDI 4)", "Quad Link (SDI 1-4)"},
               "mInputVideoSourceStatusLabel", QRect(264, 10, 131, 26), "4K");
    settingRow(t, kInput, "mInput2SILabel", QRect(-6, 40, 101, 26),
               "Input Mapping:", "mInput2SIComboBox", QRect(103, 43, 155, 20), kMapping,
               "mInput2SIStatusLabel", QRect(264, 40, 131, 26), "2SI");
    settingRow(t, kInput, "mInputScanLabel", QRect(-5, 70, 101, 26),
               "Video Format:", "mInputScanComboBox", QRect(104, 73, 155, 20),
               {"Auto", "Interlaced", "Progressive", "PsF"}, "mInputScanStatusLabel",
               QRect(265, 70, 131, 26), "NOT ACTIVE");
    settingRow(t, kInput, "mInputColorSpaceLabel", QRect(310, 10, 101, 26),
               "Color Space:", "mInputColorSpaceComboBox", QRect(419, 13, 155, 20), kColour,
               "mInputColorSpaceStatusLabel", QRect(580, 10, 131, 26), "Auto");
    settingRow(t, kInput, "mInputBitDepthLabel", QRect(310, 40, 101, 26),
               "Bit Depth:", "mInputBitDepthComboBox", QRect(419, 43, 155, 20), kDepth,
               "mInputBitDepthStatusLabel", QRect(580, 40, 131, 26), "8 Bit");

    const QList<int> detailRows = {25, 40, 55, 70, 85, 100, 115, 130, 145};
    detailGrid(
        t, kInputDetail, "mSdiIn",
        {"mSdiIn1EnabledLabel_2", "mSdiIn2EnabledLabel", "mSdiIn3EnabledLabel",
         "mSdiIn4EnabledLabel"},
        {{"mSdiIn1EnabledStatusLabel_2", "Status:", "EnabledStatusLabel", "Disabled"},
         {"mSdiIn1FormatStatusLabel_2", "Standard:", "FormatStatusLabel", "720p"},
         {"mSdiIn1FormatStatusLabel_5", "Scan Type:", "ScanStatusLabel", "Progressive"},
         {"mSdiIn1FormatStatusLabel_4", "Frame Rate:", "FpsStatusLabel", "59.94"},
         {"mSdiIn1RateLevelStatusLabel_2", "Data Rate:", "DatRateStatusLabel", "270M"},
         {"mSdiIn1RateLevelStatusLabel_4", "Level:", "LevelStatusLabel", "Level B"},
         {"mSdiIn1SampStructStatusLabel_2", "Sampling:", "SampStructStatusLabel", "YCbCr 4:2:2"},
         {"mSdiIn1SampStructStatusLabel_3", "Bit Depth:", "DepthStatusLabel", "10 Bit"},
         {"mSdiIn1MappingStatusLabel_2", "Mapping:", "MappingStatusLabel", "2SI"}},
        detailRows);
    detailGrid(t, kTiming, "mSdiIn",
               {"mSdiIn1AlignTabLabel", "mSdiIn2AlignTabLabel", "mSdiIn3AlignTabLabel",
                "mSdiIn4AlignTabLabel"},
               {{nullptr, nullptr, "StatusAlignStatusLabel", ""},
                {"mSdiInPixAlignmentLabel_2", "Lines:", "LinesAlignStatusLabel", "Disconnected"},
                {"mSdiInPixAlignmentLabel", "Pixels:", "PixAlignStatusLabel", "Disconnected"},
                {nullptr, nullptr, "PixTimeAlignStatusLabel", "Disconnected"},
                {"mSdiInPixAlignmentLabel_3", "Total:", "IRTAlignStatusLabel", "Disconnected"}},
               {30, 50, 75, 90, 115});
    gridLabel(t, "mAlignExplainLabel", kTiming, QRect(60, 145, 561, 16),
              " Link Timing Differences Measured Relative to SDI IN 1", kAlignCenter);

    settingRow(t, kOutput, "mOutputLFRLabel", QRect(-76, 10, 171, 26),
               "Output SDI:", "mOutputPhysLinkComboBox", QRect(103, 13, 155, 20),
               {"Auto", "Single Link (SDI 1)", "Quad Link (SDI 1-4)"}, "mOutputPhysLinkStatusLabel",
               QRect(264, 10, 131, 26), "Quad 1.5 Gbps");
    settingRow(t, kOutput, "mOutputMappingLabel", QRect(-25, 40, 121, 26),
               "Output Mapping:", "mOutputMappingComboBox", QRect(103, 43, 155, 20), kMapping,
               "mOutputMappingStatusLabel", QRect(264, 40, 131, 26), "2SI");
    settingRow(t, kOutput, "mOutput3GSDIModeLabel", QRect(-24, 70, 121, 26),
               "3G-SDI Mode:", "mOutput3GSDIModeComboBox", QRect(104, 73, 155, 20),
               {"Auto", "Level A", "Level B-DL"}, "mOutput3GSDIModeStatusLabel",
               QRect(265, 70, 131, 26), "Level A");
    settingRow(t, kOutput, "mOutputColorSpaceLabel", QRect(-25, 100, 121, 26),
               "Color Space:", "mOutputColorSpaceComboBox", QRect(103, 103, 155, 20), kColour,
               "mOutputColorSpaceStatusLabel", QRect(264, 100, 131, 26), "YCbCr 4:2:2");
    settingRow(t, kOutput, "mOutputBitDepthLabel", QRect(-15, 130, 111, 26),
               "Bit Depth:", "mOutputBitDepthComboBox", QRect(103, 133, 155, 20), kDepth,
               "mOutputBitDepthStatusLabel", QRect(264, 130, 131, 26), "8 Bit");
    settingRow(t, kOutput, "mOutputDaFunctionLabel", QRect(345, 10, 111, 26),
               "DA Function:", "mOutputDaFunctionComboBox", QRect(463, 13, 155, 20), kOffOn,
               "mOutputDaFunctionStatusLabel", QRect(624, 10, 131, 26), "Off");
    settingRow(t, kOutput, "mOutputPtoPsFLabel", QRect(345, 40, 111, 26), "P to PsF",
               "mOutputPtoPsFComboBox", QRect(463, 43, 155, 20), kOffOn, "mOutputPtoPsFStatusLabel",
               QRect(624, 40, 131, 26), "Off");
    settingRow(t, kOutput, "mOutputFRCLabel", QRect(368, 70, 91, 26),
               "Frame Rate:", "mOutputFRCComboBox", QRect(463, 73, 155, 20),
               {"Off", "Fractional", "Integer"});

    detailGrid(
        t, kOutputDetail, "mSdiOut",
        {"mSdiOut1EnabledLabel", "mSdiOut2EnabledLabel", "mSdiOut3EnabledLabel",
         "mSdiOut4EnabledLabel"},
        {{"mSdiOut1EnabledStatusLabel_2", "Status:", "EnabledStatusLabel", "Disabled"},
         {"mSdiOut1FormatStatusLabel_2", "Standard:", "FormatStatusLabel", "720"},
         {"mSdiOut1FormatStatusLabel_4", "Scan Type:", "ScanStatusLabel", "p"},
         {"mSdiOut1FormatStatusLabel_6", "Frame Rate:", "RateStatusLabel", "59.94"},
         {"mSdiOut1RateLevelStatusLabel_2", "Data Rate:", "DatRateStatusLabel", "270M"},
         {"mSdiOut1RateLevelStatusLabel_3", "Level:", "LevelStatusLabel", "Level B"},
         {"mSdiOut1SampStructStatusLabel_2", "Sampling:", "SampStructStatusLabel", "YCbCr 4:2:2"},
         {"mSdiOut1SampStructStatusLabel_4", "Bit Depth:", "DepthStatusLabel", "10 Bit"},
         {"mSdiOut1MappingStatusLabel_2", "Mapping:", "MappingStatusLabel", "2SI"}},
        detailRows);

    const QString grey = "background-color: rgb(243, 243, 243);";
    const QString darkRed = "color: darkred;";
    const int defaultMax = QLineEdit().maxLength();
    auto edit = [&t](const QString& name, const QString& page, const QRect& at, const QString& text,
                     const QString& style, int readOnly, int maxLength) {
        WidgetSpec& s = t.add(name, "QLineEdit", page, at, text, style);
        s.readOnly = readOnly;
        s.maxLength = maxLength;
    };
    auto button = [&t](const QString& name, const QString& page, const QRect& at,
                       const QString& text, const QString& style = "") {
        t.add(name, "QPushButton", page, at, text, style);
    };
    t.label("mUpdateCurrVersionLabel", kUpdate, QRect(43, 40, 80, 22), "Installed:", kAlignRight);
    edit("mUpdateCurrVersionLineEdit", kUpdate, QRect(130, 40, 90, 22), "0.0", grey, 1, defaultMax);
    t.label("mUpdateNewVersionLabel", kUpdate, QRect(251, 40, 101, 22), "Desired:", kAlignRight);
    edit("mUpdateNewVersionLineEdit", kUpdate, QRect(360, 40, 90, 22), "0.0", grey, 1, defaultMax);
    button("mUpdatePushButton", kUpdate, QRect(500, 38, 121, 32), "Update");
    t.label("mUpdateProgressLabel", kUpdate, QRect(21, 82, 101, 23), "Progress:", kAlignRight);
    t.add("mUpdateProgressProgressBar", "QProgressBar", kUpdate, QRect(130, 84, 320, 23), QString(),
          "");
    t.label("mUpdateProgressMessageLabel", kUpdate, QRect(130, 108, 320, 22), "Update message",
            kAlignLeft)
        .pointSize = 11;

    t.label("mInfoNameLabel", kInfo, QRect(101, 30, 101, 22), "Name:", kAlignRight);
    edit("mInfoNameLineEdit", kInfo, QRect(210, 30, 165, 22), "My Vog-4", "", 0, 8);
    t.label("mInfoTypeLabel", kInfo, QRect(100, 60, 101, 22), "Type:", kAlignRight);
    edit("mInfoTypeLineEdit", kInfo, QRect(209, 60, 165, 22), "Vog-4K*", grey, 1, 8);
    t.label("mInfoAssemblyLabel", kInfo, QRect(100, 90, 101, 22), "Assembly:", kAlignRight);
    edit("mInfoAssemblyLineEdit", kInfo, QRect(209, 90, 165, 22), "1000-0000*", grey, 1,
         defaultMax);
    t.label("mInfoSnLabel", kInfo, QRect(100, 120, 101, 22), "Serial Number:", kAlignRight);
    edit("mInfoSnLineEdit", kInfo, QRect(209, 120, 165, 22), "00000001*", grey, 1, defaultMax);
    button("mInfoSetNamePushButton", kInfo, QRect(400, 27, 101, 32), "Set Name");
    for (const auto& [name, x, y, text] : {std::tuple{"mInfoSetTypePushButton", 400, 57, "Set"},
                                           {"mInfoSetAssemblyPushButton", 400, 87, "Set"},
                                           {"mInfoSetSnPushButton", 400, 117, "Set"},
                                           {"mInfoRecallNamePushButton", 530, 27, "Recall"},
                                           {"mInfoRecallTypePushButton", 530, 57, "Recall"},
                                           {"mInfoRecallAssemblyPushButton", 530, 87, "Recall"},
                                           {"mInfoRecallSnPushButton", 530, 117, "Recall"}})
        button(name, kInfo, QRect(x, y, 71, 32), text, darkRed);

    t.label("mFpgaVersionLabel", kDebug, QRect(4, 6, 111, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", kDebug, QRect(120, 6, 37, 16), "0.0", kAlignLeft);
    t.label("mDeciderVersionLabel", kDebug, QRect(4, 23, 111, 16), "Decider Version:", kAlignRight);
    t.label("mDeciderVersionData", kDebug, QRect(120, 23, 37, 16), "0.0", kAlignLeft);
    t.label("mDieTempLabel", kDebug, QRect(4, 40, 111, 16), "Die Temp:", kAlignRight);
    t.label("mDieTempVal", kDebug, QRect(120, 40, 37, 16), "0 C", kAlignLeft);
    button("mTOVODebugUpdatePushButton", kDebug, QRect(4, 60, 75, 23), "Update");
    t.add("mTunePacketSize", "QSpinBox", kDebug, QRect(4, 90, 62, 22), QString(), "");
    button("mTOVODebugFpgaUpdate", kDebug, QRect(86, 90, 75, 23), "FPGA Up");
    button("mTOVODebugDumpTxt", kDebug, QRect(4, 120, 75, 23), "TxtDump");
    button("mTOVODebugDumpHtml", kDebug, QRect(86, 120, 75, 23), "HtmlDump");
    t.label("mWidNumLabel", kDebug, QRect(260, 15, 101, 22), "Widget #:", kAlignRight);
    t.label("mWidNumLabel_2", kDebug, QRect(370, 15, 21, 22), "0x", kAlignRight);
    edit("mWidNumLineEdit", kDebug, QRect(397, 16, 81, 22), "", "", 0, 4);
    t.label("mWidRegLabel", kDebug, QRect(260, 40, 101, 22), "Widget Reg:", kAlignRight);
    t.label("mWidNumLabel_3", kDebug, QRect(370, 40, 21, 22), "0x", kAlignRight);
    edit("mWidRegLineEdit", kDebug, QRect(397, 41, 81, 22), "", "", 0, 2);
    button("mWriteWidDataButton", kDebug, QRect(200, 75, 81, 21), "Write");
    t.label("mWidNumLabel_4", kDebug, QRect(280, 77, 21, 22), "0x", kAlignRight);
    edit("mWriteWidDataLineEdit", kDebug, QRect(307, 75, 171, 22), "", "", 0, 32);
    button("mReadWidDataButton", kDebug, QRect(200, 105, 81, 21), "Read");
    t.label("mWidNumLabel_5", kDebug, QRect(280, 105, 21, 22), "0x", kAlignRight);
    t.label("mReadWidDataLabel", kDebug, QRect(307, 105, 171, 22), "", kAlignLeft);
    t.add("mTOVODebugTextEdit", "QTextEdit", kDebug, QRect(485, 4, 181, 153), QString(), "");

    // Checksums: the lower block's captions start 4 pixels further left and end where the
    // upper ones do.
    auto checksumRow = [&t](int y, int widen, const QString& inCaption, const QString& inText,
                            const QString& outCaption, const QString& outText) {
        gridLabel(t, inCaption, kChksum, QRect(90 - widen, y, 111 + widen, 15), inText,
                  kAlignRight);
        gridLabel(t, inCaption + "Val", kChksum, QRect(210, y, 111, 15), "0xBC7EF8E9", kAlignLeft);
        gridLabel(t, outCaption, kChksum, QRect(330 - widen, y, 111 + widen, 15), outText,
                  kAlignRight);
        gridLabel(t, outCaption + "Val", kChksum, QRect(450, y, 111, 15), "0xBC7EF8E9", kAlignLeft);
    };
    // The "All" captions end in "Label", their values do not.
    gridLabel(t, "mCksmAllInLabel", kChksum, QRect(90, 9, 111, 15), "All Inputs =", kAlignRight);
    gridLabel(t, "mCksmAllInVal", kChksum, QRect(210, 9, 111, 15), "0xBC7EF8E9", kAlignLeft);
    gridLabel(t, "mCksmAllOutLabel", kChksum, QRect(330, 9, 111, 15), "All Outputs =", kAlignRight);
    gridLabel(t, "mCksmAllOutVal", kChksum, QRect(450, 9, 111, 15), "0xBC7EF8E9", kAlignLeft);
    for (int n = 1; n <= 4; ++n)
        checksumRow(9 + 15 * n, 0, QString("mCksmSdi%1In").arg(n), QString("SDI %1 In =").arg(n),
                    QString("mCksmSdi%1Out").arg(n), QString("SDI %1 Out =").arg(n));
    for (int n = 1; n <= 4; ++n)
        checksumRow(92 + 15 * (n - 1), 4, QString("mCksmSdi1InSub%1").arg(n),
                    QString("SDI1 Sub %1 In =").arg(n), QString("mCksmSdi1OutSub%1").arg(n),
                    QString("SDI1 Sub %1 Out =").arg(n));

    // The picture area in stacking order (creation order).
    auto overlay = [&t](const QString& name, const QRect& at, const QString& text,
                        int alignment) -> WidgetSpec& {
        WidgetSpec& s = t.add(name, "QLabel", kPage, at, text, "");
        s.pointSize = 11;
        s.alignment = alignment;
        return s;
    };
    overlay("mImageSerialNumberLabel", QRect(20, 251, 671, 20), "Version: 1.3  Sn: 00000001*",
            kAlignCenter);
    t.add("mImageMainLabel", "QLabel", kPage, QRect(128, 2, 441, 253), "", "").pixmap =
        ":/media/images/tovo.png";
    const QString white = "font: bold; color: white";
    for (const auto& [name, x, y, text, style] :
         {std::tuple{"mImageSdiIn1Label", 243, 28, "SDI IN 1", white},
          {"mImageSdiIn2Label", 243, 67, "SDI IN 2", white},
          {"mImageSdiIn3Label", 243, 105, "SDI IN 3", white},
          {"mImageSdiIn4Label", 243, 144, "SDI IN 4", white},
          {"mImageSdiOut4Label", 397, 144, "SDI OUT 4", white},
          {"mImageSdiOut3Label", 397, 105, "SDI OUT 3", white},
          {"mImageSdiOut2Label", 397, 67, "SDI OUT 2", white},
          {"mImageSdiOut1Label", 397, 28, "SDI OUT 1", white},
          {"mImageUSBLabel", 440, 190, "USB", white + ";"},
          {"mImageSdiLockLabel4", 226, 160, "LOCK", white + ";"},
          {"mImageSdiLockLabel1", 226, 44, "LOCK", white + ";"},
          {"mImageSdiLockLabel2", 226, 83, "LOCK", white + ";"},
          {"mImageSdiLockLabel3", 226, 121, "LOCK", white + ";"}}) {
        WidgetSpec& s = overlay(name, QRect(x, y, 71, 20), text, kAlignLeft);
        s.styleSheet = style;
        s.bold = true;
        s.antialias = true;
    }
    for (const auto& [n, y] : {std::pair{1, 47}, {2, 86}, {3, 124}, {4, 163}})
        t.pictureIcon(QString("mImageLockLight%1").arg(n), QRect(260, y, 10, 13),
                      ":/media/images/ledoffdot.png");
    for (const auto& [n, y] : {std::pair{1, 9}, {2, 49}, {3, 88}, {4, 128}})
        overlay(QString("mSdiIn%1SelectedLabel").arg(n), QRect(118, y, 65, 12), "Select",
                kAlignRight);
    overlay("mInSampStructImgStatusLabel", QRect(5, 100, 120, 30), "YCbCr 4:4:4 12Bit",
            kAlignCenter);
    overlay("mInputImgSourceStatusLabel", QRect(5, 55, 120, 15), "HD-DL (2xSDI)", kAlignCenter);
    overlay("mInRateLevelImgStatusLabel", QRect(5, 85, 120, 15), "270M", kAlignCenter);
    overlay("mInMappingImgStatusLabel", QRect(5, 145, 120, 15), "2SI", kAlignCenter);
    overlay("mInFormatImgStatusLabel", QRect(5, 70, 120, 15), "1920x1080p59.94", kAlignCenter);
    overlay("mInputConditionStatusLabel", QRect(0, 10, 130, 31), "Active", kAlignBottom);
    for (const auto& [n, y] : {std::pair{4, 129}, {2, 50}, {3, 89}, {1, 10}})
        overlay(QString("mSdiOut%1SelectedLabel").arg(n), QRect(511, y, 75, 12), "Select",
                kAlignLeft);
    overlay("mOutMappingImgStatusLabel", QRect(580, 145, 120, 15), "2SI", kAlignCenter);
    overlay("mOutSampStructImgStatusLabel", QRect(580, 100, 120, 30), "YCbCr 4:4:4 12Bit",
            kAlignCenter);
    overlay("mOutFormatImgStatusLabel", QRect(580, 70, 120, 15), "1920x1080p59.94", kAlignCenter);
    overlay("mOutputConditionStatusLabel", QRect(580, 40, 120, 15), "Active", kAlignCenter);
    overlay("mOutRateImgStatusLabel", QRect(580, 85, 120, 15), "270M", kAlignCenter);
    overlay("mOutputImgOutputStatusLabel", QRect(580, 55, 120, 15), "HD-DL (2xSDI)", kAlignCenter);
    overlay("mInLevelImgStatusLabel", QRect(5, 130, 120, 15), "Level B Dual Link", kAlignCenter);
    overlay("mOutLevelImgStatusLabel", QRect(580, 130, 120, 15), "Level B", kAlignCenter);
    overlay("mInMappingInterpImgStatusLabel", QRect(5, 160, 120, 15), "2SI", kAlignCenter);
    // The placeholders that differ within a row.
    for (WidgetSpec& row : t.rows) {
        if (row.name == "mSdiIn2DepthStatusLabel")
            row.text = "10 bit";
        if (row.name == "mSdiOut1ScanStatusLabel")
            row.text = "P";
    }
    return t.rows;
}

struct TovoForm : FormPageOf<Ui_CTOVOUi> {
    TovoForm()
        : FormPageOf(kPage) {}
};

} // namespace

class TestTovoForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        PanelFormFacts f;
        f.formName = "CTOVOUi";
        f.pageName = kPage;
        f.setUp = setUpForm<Ui_CTOVOUi>;
        f.tabPages = QStringList{kInput,  kInputDetail, kTiming, kOutput, kOutputDetail,
                                 kUpdate, kInfo,        kDebug,  kChksum};
        f.tabTitles = QStringList{"Input",  "Input Detail", "Timing", "Output", "Output Detail",
                                  "Update", "Info",         "Debug",  "Chksum"};
        f.namedWidgets = 297;
        f.widgets = expectedWidgets();
        f.overlays = {
            {"input caption", QPoint(250, 38), "mImageSdiIn1Label"},
            {"output caption", QPoint(400, 154), "mImageSdiOut4Label"},
            {"lamp over its LOCK caption", QPoint(264, 52), "mImageLockLight1"},
            {"LOCK caption beside the lamp", QPoint(230, 170), "mImageSdiLockLabel4"},
            {"USB caption", QPoint(445, 200), "mImageUSBLabel"},
            {"input marker on the picture's edge", QPoint(175, 15), "mSdiIn1SelectedLabel"},
            {"output marker over the picture", QPoint(515, 95), "mSdiOut3SelectedLabel"},
            {"output summary over the marker", QPoint(582, 135), "mOutLevelImgStatusLabel"},
            {"input condition over the picture", QPoint(129, 30), "mInputConditionStatusLabel"},
            {"picture between the overlays", QPoint(330, 220), "mImageMainLabel"},
            {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
            {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
        };
        return f;
    }

private slots:
    void tabOrder() {
        TovoForm form;
        verifyTabOrder(&form.page,
                       {"mOutputDaFunctionComboBox", "mUpdateCurrVersionLineEdit",
                        "mUpdateNewVersionLineEdit", "mUpdatePushButton", "mInfoNameLineEdit",
                        "mInfoTypeLineEdit", "mInfoAssemblyLineEdit", "mInfoSnLineEdit",
                        "mInfoSetNamePushButton", "mInfoSetTypePushButton",
                        "mInfoSetAssemblyPushButton", "mInfoSetSnPushButton",
                        "mInfoRecallNamePushButton", "mInfoRecallTypePushButton",
                        "mInfoRecallAssemblyPushButton", "mInfoRecallSnPushButton"});
    }

    void tabWidget() {
        TovoForm form;
        QTabWidget* tabs = form.ui.mGroupBox;
        QCOMPARE(tabs->tabPosition(), QTabWidget::North);
        QCOMPARE(tabs->tabShape(), QTabWidget::Rounded);
        QCOMPARE(tabs->iconSize(), QSize(16, 16));
        QCOMPARE(tabs->elideMode(), Qt::ElideNone);
        QVERIFY(!tabs->usesScrollButtons());
        QVERIFY(!tabs->tabsClosable());
        QVERIFY(!tabs->isMovable());
    }

    // The picture is shown unscaled, cropped top and bottom; the lamps are squeezed to 10 x 13.
    void pictures() {
        TovoForm form;
        verifyMainPicture(form, QSize(440, 293));
        QVERIFY(QImage(":/media/images/tovo.png").hasAlphaChannel());
        QCOMPARE(QPixmap(":/media/images/ledoffdot.png").size(), QSize(16, 13));
        for (QLabel* lamp : {form.ui.mImageLockLight1, form.ui.mImageLockLight2,
                             form.ui.mImageLockLight3, form.ui.mImageLockLight4}) {
            QVERIFY(lamp->hasScaledContents());
            QCOMPARE(lamp->size(), QSize(10, 13));
        }
    }

    void debugFields_data() {
        addTypedInputColumns();
        QTest::newRow("widget number") << "mWidNumLineEdit"
                                       << "1A2B3"
                                       << "1A2B";
        QTest::newRow("widget register") << "mWidRegLineEdit"
                                         << "5F7"
                                         << "5F";
        QTest::newRow("write data")
            << "mWriteWidDataLineEdit" << QString(40, 'e') << QString(32, 'e');
        QTest::newRow("name") << "mInfoNameLineEdit"
                              << "TOVO-ABCD"
                              << "TOVO-ABC";
    }
    void debugFields() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TovoForm form;
        verifyTypedInput(&form.page, edit, typed, kept);
    }

    void debugControls() {
        TovoForm form;
        QSpinBox* packet = form.ui.mTunePacketSize;
        QCOMPARE(packet->minimum(), 32);
        QCOMPARE(packet->maximum(), 224);
        QCOMPARE(packet->singleStep(), 32);
        QCOMPARE(packet->value(), 128);
        packet->stepUp();
        QCOMPARE(packet->value(), 160);
        packet->setValue(300);
        QCOMPARE(packet->value(), 224);
        QTextEdit* text = form.ui.mTOVODebugTextEdit;
        QCOMPARE(text->frameShape(), QFrame::Box);
        QVERIFY(!text->isReadOnly());
        QVERIFY(text->acceptRichText());
        for (QLineEdit* edit :
             {form.ui.mWidNumLineEdit, form.ui.mWidRegLineEdit, form.ui.mWriteWidDataLineEdit}) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->cursorPosition(), 0);
        }
    }

    // Every text goes through the form's own context; empty texts are not translated.
    void textsUseFormContext() {
        TovoForm form;
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.page.windowTitle(), QString("[CTOVOUi]Dalvor"));
        QCOMPARE(form.ui.mGroupBox->tabText(8), QString("[CTOVOUi]Chksum"));
        QCOMPARE(comboItems(form.ui.mOutputFRCComboBox),
                 QStringList({"[CTOVOUi]Off", "[CTOVOUi]Fractional", "[CTOVOUi]Integer"}));
        QCOMPARE(form.ui.mSdiIn2DepthStatusLabel->text(), QString("[CTOVOUi]10 bit"));
        QCOMPARE(form.ui.mImageSdiLockLabel3->text(), QString("[CTOVOUi]LOCK"));
        QVERIFY(form.ui.mSdiIn1StatusAlignStatusLabel->text().isEmpty());
        QVERIFY(form.ui.mReadWidDataLabel->text().isEmpty());
        QVERIFY(form.ui.mWidNumLineEdit->text().isEmpty());
        QVERIFY(form.ui.mImageLockLight1->text().isEmpty());
    }
};

QTEST_MAIN(TestTovoForm)
#include "test_tovo_form.moc"
