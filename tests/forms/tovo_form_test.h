// The test of the TOVO-family panel forms (TOVO, TOVOFull): every widget against its table,
// tabs, focus chain, picture, lamps and overlay stacking, text formats, the Debug tab's limits,
// translation context. A form's test gives its variant; the table applies the differences.
#pragma once

#include "panel_form_test.h"

#include <QApplication>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <tuple>
#include <utility>

/// What tells one TOVO-family form from another.
struct TovoFormVariant {
    QString formName; // "CTOVOUi": the class and translation context
    QString page;     // the main form's page: "mTOVOWidget"
    QString model;    // in the names of the model's tabs and Debug widgets: "TOVO"
    // The TOVOFull layout: colour-space and bit-depth rows in the Input tab's first column,
    // frame-rate conversion 0 named "Auto", one-line sampling captions, the badge.
    bool full;
    std::function<std::unique_ptr<FormPage>(const QString& pageName)> setUp;
};

namespace tovo_form_rows {

constexpr int kAlignBottom = Qt::AlignHCenter | Qt::AlignBottom;

const QStringList kMapping = {"Auto", "2SI", "SQD"};
const QStringList kColour = {"Auto", "YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4"};
const QStringList kDepth = {"Auto", "10 Bit", "12 Bit"};
const QStringList kOffOn = {"Off", "On"};
const QStringList kScan = {"Auto", "Interlaced", "Progressive", "PsF"};

// A grid label of the detail, timing and checksum pages: 11 pt, automatic text format.
inline WidgetSpec& gridLabel(WidgetTable& t, const QString& name, const QString& parent,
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

inline void detailGrid(WidgetTable& t, const QString& page, const QString& prefix,
                       const QStringList& headings, const QList<GridRow>& rows,
                       const QList<int>& ys) {
    const int columns[] = {110, 250, 390, 530};
    // The last column ends at the tab page's edge.
    const int widths[] = {190, 190, 190, 157};
    for (int k = 0; k < 4; ++k)
        gridLabel(t, headings[k], page, QRect(columns[k], 10, widths[k], 15),
                  QString("%1 %2:").arg(prefix == "mSdiIn" ? "SDI IN" : "SDI OUT").arg(k + 1),
                  kAlignLeft);
    for (int r = 0; r < rows.size(); ++r) {
        const GridRow& row = rows[r];
        if (row.caption)
            gridLabel(t, row.caption, page, QRect(0, ys[r], 100, 15), row.captionText, kAlignRight);
        for (int k = 0; k < 4; ++k)
            gridLabel(t, QString("%1%2%3").arg(prefix).arg(k + 1).arg(row.cellStem), page,
                      QRect(columns[k], ys[r], widths[k], 15), row.placeholder, kAlignLeft);
    }
}

// A setting row: caption, combo box and (where there is one) the status label beside it.
inline void settingRow(WidgetTable& t, const QString& page, const QString& caption, const QRect& at,
                       const QString& text, const QString& combo, const QRect& comboAt,
                       const QStringList& items, const QString& status = QString(),
                       const QRect& statusAt = QRect(), const QString& placeholder = QString()) {
    t.label(caption, page, at, text, kAlignRight);
    t.combo(combo, page, comboAt, items);
    if (!status.isNull())
        t.label(status, page, statusAt, placeholder, kAlignLeft);
}

// The Input tab: TOVO rows one by one; the TOVOFull rows in their creation order, colour
// space and bit depth under input mapping.
inline void inputTab(WidgetTable& t, const QString& input, bool full) {
    const QStringList sources = {"Auto",
                                 "Single Link (SDI 1)",
                                 "Single Link (SDI 2)",
                                 "Single Link (SDI 3)",
                                 "Single Link (SDI 4)",
                                 "Quad Link (SDI 1-4)"};
    if (!full) {
        settingRow(t, input, "mInputVideoSourceLabel", QRect(0, 10, 95, 26),
                   "Input SDI:", "mInputVideoSourceComboBox", QRect(103, 13, 155, 20), sources,
                   "mInputVideoSourceStatusLabel", QRect(264, 10, 131, 26), "4K");
        settingRow(t, input, "mInput2SILabel", QRect(0, 40, 95, 26),
                   "Input Mapping:", "mInput2SIComboBox", QRect(103, 43, 155, 20), kMapping,
                   "mInput2SIStatusLabel", QRect(264, 40, 131, 26), "2SI");
        settingRow(t, input, "mInputScanLabel", QRect(0, 70, 96, 26),
                   "Video Format:", "mInputScanComboBox", QRect(104, 73, 155, 20), kScan,
                   "mInputScanStatusLabel", QRect(265, 70, 131, 26), "NOT ACTIVE");
        settingRow(t, input, "mInputColorSpaceLabel", QRect(310, 10, 101, 26),
                   "Color Space:", "mInputColorSpaceComboBox", QRect(419, 13, 155, 20), kColour,
                   "mInputColorSpaceStatusLabel", QRect(580, 10, 107, 26), "Auto");
        settingRow(t, input, "mInputBitDepthLabel", QRect(310, 40, 101, 26),
                   "Bit Depth:", "mInputBitDepthComboBox", QRect(419, 43, 155, 20), kDepth,
                   "mInputBitDepthStatusLabel", QRect(580, 40, 107, 26), "8 Bit");
        return;
    }
    t.combo("mInputVideoSourceComboBox", input, QRect(103, 13, 155, 20), sources);
    t.label("mInputVideoSourceLabel", input, QRect(0, 10, 95, 26), "Input SDI:", kAlignRight);
    t.label("mInputVideoSourceStatusLabel", input, QRect(264, 10, 131, 26), "4K", kAlignLeft);
    t.label("mInput2SILabel", input, QRect(0, 40, 95, 26), "Input Mapping:", kAlignRight);
    t.label("mInput2SIStatusLabel", input, QRect(264, 40, 131, 26), "2SI", kAlignLeft);
    t.combo("mInput2SIComboBox", input, QRect(103, 43, 155, 20), kMapping);
    t.label("mInputColorSpaceLabel", input, QRect(0, 70, 95, 26), "Color Space:", kAlignRight);
    t.label("mInputColorSpaceStatusLabel", input, QRect(264, 70, 131, 26), "Auto", kAlignLeft);
    t.label("mInputBitDepthStatusLabel", input, QRect(264, 100, 131, 26), "8 Bit", kAlignLeft);
    t.combo("mInputBitDepthComboBox", input, QRect(103, 103, 155, 20), kDepth);
    t.label("mInputBitDepthLabel", input, QRect(0, 100, 95, 26), "Bit Depth:", kAlignRight);
    t.combo("mInputColorSpaceComboBox", input, QRect(103, 73, 155, 20), kColour);
    settingRow(t, input, "mInputScanLabel", QRect(0, 130, 96, 26),
               "Video Format:", "mInputScanComboBox", QRect(104, 133, 155, 20), kScan,
               "mInputScanStatusLabel", QRect(265, 130, 131, 26), "NOT ACTIVE");
}

inline QList<WidgetSpec> expectedWidgets(const TovoFormVariant& v) {
    const QString& page = v.page;
    const QString input = QString("m%1InputTab").arg(v.model);
    const QString inputDetail = "tab";
    const QString timing = "tab_3";
    const QString output = QString("m%1OutputTab").arg(v.model);
    const QString outputDetail = "tab_2";
    const QString update = QString("m%1UpdateTab").arg(v.model);
    const QString info = QString("m%1InfoTab").arg(v.model);
    const QString debug = QString("m%1DebugTab").arg(v.model);
    const QString chksum = QString("m%1ChksmTab").arg(v.model);
    WidgetTable t(page);
    WidgetSpec& tabs =
        t.add("mGroupBox", "QTabWidget", page, QRect(10, 277, 691, 193), QString(), "font: 11pt;");
    tabs.pointSize = 11;

    inputTab(t, input, v.full);

    const QList<int> detailRows = {25, 40, 55, 70, 85, 100, 115, 130, 145};
    detailGrid(
        t, inputDetail, "mSdiIn",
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
    detailGrid(t, timing, "mSdiIn",
               {"mSdiIn1AlignTabLabel", "mSdiIn2AlignTabLabel", "mSdiIn3AlignTabLabel",
                "mSdiIn4AlignTabLabel"},
               {{nullptr, nullptr, "StatusAlignStatusLabel", ""},
                {"mSdiInPixAlignmentLabel_2", "Lines:", "LinesAlignStatusLabel", "Disconnected"},
                {"mSdiInPixAlignmentLabel", "Pixels:", "PixAlignStatusLabel", "Disconnected"},
                {nullptr, nullptr, "PixTimeAlignStatusLabel", "Disconnected"},
                {"mSdiInPixAlignmentLabel_3", "Total:", "IRTAlignStatusLabel", "Disconnected"}},
               {30, 50, 75, 90, 115});
    gridLabel(t, "mAlignExplainLabel", timing, QRect(60, 145, 561, 16),
              " Link Timing Differences Measured Relative to SDI IN 1", kAlignCenter);

    settingRow(t, output, "mOutputLFRLabel", QRect(0, 10, 95, 26),
               "Output SDI:", "mOutputPhysLinkComboBox", QRect(103, 13, 155, 20),
               {"Auto", "Single Link (SDI 1)", "Quad Link (SDI 1-4)"}, "mOutputPhysLinkStatusLabel",
               QRect(264, 10, 131, 26), "Quad 1.5 Gbps");
    settingRow(t, output, "mOutputMappingLabel", QRect(0, 40, 96, 26),
               "Output Mapping:", "mOutputMappingComboBox", QRect(103, 43, 155, 20), kMapping,
               "mOutputMappingStatusLabel", QRect(264, 40, 131, 26), "2SI");
    settingRow(t, output, "mOutput3GSDIModeLabel", QRect(0, 70, 97, 26),
               "3G-SDI Mode:", "mOutput3GSDIModeComboBox", QRect(104, 73, 155, 20),
               {"Auto", "Level A", "Level B-DL"}, "mOutput3GSDIModeStatusLabel",
               QRect(265, 70, 131, 26), "Level A");
    settingRow(t, output, "mOutputColorSpaceLabel", QRect(0, 100, 96, 26),
               "Color Space:", "mOutputColorSpaceComboBox", QRect(103, 103, 155, 20), kColour,
               "mOutputColorSpaceStatusLabel", QRect(264, 100, 131, 26), "YCbCr 4:2:2");
    settingRow(t, output, "mOutputBitDepthLabel", QRect(0, 130, 96, 26),
               "Bit Depth:", "mOutputBitDepthComboBox", QRect(103, 133, 155, 20), kDepth,
               "mOutputBitDepthStatusLabel", QRect(264, 130, 131, 26), "8 Bit");
    settingRow(t, output, "mOutputDaFunctionLabel", QRect(345, 10, 111, 26),
               "DA Function:", "mOutputDaFunctionComboBox", QRect(463, 13, 155, 20), kOffOn,
               "mOutputDaFunctionStatusLabel", QRect(624, 10, 63, 26), "Off");
    settingRow(t, output, "mOutputPtoPsFLabel", QRect(345, 40, 111, 26), "P to PsF",
               "mOutputPtoPsFComboBox", QRect(463, 43, 155, 20), kOffOn, "mOutputPtoPsFStatusLabel",
               QRect(624, 40, 63, 26), "Off");
    settingRow(t, output, "mOutputFRCLabel", QRect(368, 70, 91, 26),
               "Frame Rate:", "mOutputFRCComboBox", QRect(463, 73, 155, 20),
               {v.full ? "Auto" : "Off", "Fractional", "Integer"});

    detailGrid(
        t, outputDetail, "mSdiOut",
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
    auto edit = [&t](const QString& name, const QString& on, const QRect& at, const QString& text,
                     const QString& style, int readOnly, int maxLength) {
        WidgetSpec& s = t.add(name, "QLineEdit", on, at, text, style);
        s.readOnly = readOnly;
        s.maxLength = maxLength;
    };
    auto button = [&t](const QString& name, const QString& on, const QRect& at, const QString& text,
                       const QString& style = "") {
        t.add(name, "QPushButton", on, at, text, style);
    };
    t.label("mUpdateCurrVersionLabel", update, QRect(43, 40, 80, 22), "Installed:", kAlignRight);
    edit("mUpdateCurrVersionLineEdit", update, QRect(130, 40, 90, 22), "0.0", grey, 1, defaultMax);
    t.label("mUpdateNewVersionLabel", update, QRect(251, 40, 101, 22), "Desired:", kAlignRight);
    edit("mUpdateNewVersionLineEdit", update, QRect(360, 40, 90, 22), "0.0", grey, 1, defaultMax);
    button("mUpdatePushButton", update, QRect(500, 38, 121, 32), "Update");
    t.label("mUpdateProgressLabel", update, QRect(21, 82, 101, 23), "Progress:", kAlignRight);
    t.add("mUpdateProgressProgressBar", "QProgressBar", update, QRect(130, 84, 320, 23), QString(),
          "");
    t.label("mUpdateProgressMessageLabel", update, QRect(130, 108, 320, 22), "Update message",
            kAlignLeft)
        .pointSize = 11;

    t.label("mInfoNameLabel", info, QRect(101, 30, 101, 22), "Name:", kAlignRight);
    edit("mInfoNameLineEdit", info, QRect(210, 30, 165, 22), "My Vog-4", "", 0, 8);
    t.label("mInfoTypeLabel", info, QRect(100, 60, 101, 22), "Type:", kAlignRight);
    edit("mInfoTypeLineEdit", info, QRect(209, 60, 165, 22), "Vog-4K*", grey, 1, 8);
    t.label("mInfoAssemblyLabel", info, QRect(100, 90, 101, 22), "Assembly:", kAlignRight);
    edit("mInfoAssemblyLineEdit", info, QRect(209, 90, 165, 22), "1000-0000*", grey, 1, defaultMax);
    t.label("mInfoSnLabel", info, QRect(100, 120, 101, 22), "Serial Number:", kAlignRight);
    edit("mInfoSnLineEdit", info, QRect(209, 120, 165, 22), "00000001*", grey, 1, defaultMax);
    button("mInfoSetNamePushButton", info, QRect(400, 27, 101, 32), "Set Name");
    for (const auto& [name, x, y, text] : {std::tuple{"mInfoSetTypePushButton", 400, 57, "Set"},
                                           {"mInfoSetAssemblyPushButton", 400, 87, "Set"},
                                           {"mInfoSetSnPushButton", 400, 117, "Set"},
                                           {"mInfoRecallNamePushButton", 530, 27, "Recall"},
                                           {"mInfoRecallTypePushButton", 530, 57, "Recall"},
                                           {"mInfoRecallAssemblyPushButton", 530, 87, "Recall"},
                                           {"mInfoRecallSnPushButton", 530, 117, "Recall"}})
        button(name, info, QRect(x, y, 71, 32), text, darkRed);

    const QString debugPrefix = QString("m%1Debug").arg(v.model);
    t.label("mFpgaVersionLabel", debug, QRect(4, 6, 111, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", debug, QRect(120, 6, 37, 16), "0.0", kAlignLeft);
    t.label("mDeciderVersionLabel", debug, QRect(4, 23, 111, 16), "Decider Version:", kAlignRight);
    t.label("mDeciderVersionData", debug, QRect(120, 23, 37, 16), "0.0", kAlignLeft);
    t.label("mDieTempLabel", debug, QRect(4, 40, 111, 16), "Die Temp:", kAlignRight);
    t.label("mDieTempVal", debug, QRect(120, 40, 37, 16), "0 C", kAlignLeft);
    button(debugPrefix + "UpdatePushButton", debug, QRect(4, 60, 75, 23), "Update");
    t.add("mTunePacketSize", "QSpinBox", debug, QRect(4, 90, 62, 22), QString(), "").properties =
        spinProperties(32, 224, 32, 128);
    button(debugPrefix + "FpgaUpdate", debug, QRect(86, 90, 75, 23), "FPGA Up");
    button(debugPrefix + "DumpTxt", debug, QRect(4, 120, 75, 23), "TxtDump");
    button(debugPrefix + "DumpHtml", debug, QRect(86, 120, 75, 23), "HtmlDump");
    t.label("mWidNumLabel", debug, QRect(260, 16, 101, 22), "Widget #:", kAlignRight);
    t.label("mWidNumLabel_2", debug, QRect(370, 16, 21, 22), "0x", kAlignRight);
    edit("mWidNumLineEdit", debug, QRect(397, 16, 81, 22), "", "", 0, 4);
    t.label("mWidRegLabel", debug, QRect(260, 41, 101, 22), "Widget Reg:", kAlignRight);
    t.label("mWidNumLabel_3", debug, QRect(370, 41, 21, 22), "0x", kAlignRight);
    edit("mWidRegLineEdit", debug, QRect(397, 41, 81, 22), "", "", 0, 2);
    button("mWriteWidDataButton", debug, QRect(200, 75, 81, 21), "Write");
    t.label("mWidNumLabel_4", debug, QRect(280, 75, 21, 22), "0x", kAlignRight);
    edit("mWriteWidDataLineEdit", debug, QRect(307, 75, 171, 22), "", "", 0, 32);
    button("mReadWidDataButton", debug, QRect(200, 105, 81, 21), "Read");
    t.label("mWidNumLabel_5", debug, QRect(280, 105, 21, 22), "0x", kAlignRight);
    t.label("mReadWidDataLabel", debug, QRect(307, 105, 171, 22), "", kAlignLeft);
    t.add(debugPrefix + "TextEdit", "QTextEdit", debug, QRect(485, 4, 181, 153), QString(), "");

    // Checksums: the lower block's captions start 4 pixels further left and end where the
    // upper ones do.
    auto checksumRow = [&t, &chksum](int y, int widen, const QString& inCaption,
                                     const QString& inText, const QString& outCaption,
                                     const QString& outText) {
        gridLabel(t, inCaption, chksum, QRect(90 - widen, y, 111 + widen, 15), inText, kAlignRight);
        gridLabel(t, inCaption + "Val", chksum, QRect(210, y, 111, 15), "0xBC7EF8E9", kAlignLeft);
        gridLabel(t, outCaption, chksum, QRect(330 - widen, y, 111 + widen, 15), outText,
                  kAlignRight);
        gridLabel(t, outCaption + "Val", chksum, QRect(450, y, 111, 15), "0xBC7EF8E9", kAlignLeft);
    };
    // The "All" captions end in "Label", their values do not.
    gridLabel(t, "mCksmAllInLabel", chksum, QRect(90, 9, 111, 15), "All Inputs =", kAlignRight);
    gridLabel(t, "mCksmAllInVal", chksum, QRect(210, 9, 111, 15), "0xBC7EF8E9", kAlignLeft);
    gridLabel(t, "mCksmAllOutLabel", chksum, QRect(330, 9, 111, 15), "All Outputs =", kAlignRight);
    gridLabel(t, "mCksmAllOutVal", chksum, QRect(450, 9, 111, 15), "0xBC7EF8E9", kAlignLeft);
    for (int n = 1; n <= 4; ++n)
        checksumRow(9 + 15 * n, 0, QString("mCksmSdi%1In").arg(n), QString("SDI %1 In =").arg(n),
                    QString("mCksmSdi%1Out").arg(n), QString("SDI %1 Out =").arg(n));
    for (int n = 1; n <= 4; ++n)
        checksumRow(92 + 15 * (n - 1), 4, QString("mCksmSdi1InSub%1").arg(n),
                    QString("SDI1 Sub %1 In =").arg(n), QString("mCksmSdi1OutSub%1").arg(n),
                    QString("SDI1 Sub %1 Out =").arg(n));

    // The picture area in stacking order (creation order).
    auto overlay = [&t, &page](const QString& name, const QRect& at, const QString& text,
                               int alignment) -> WidgetSpec& {
        WidgetSpec& s = t.add(name, "QLabel", page, at, text, "");
        s.pointSize = 11;
        s.alignment = alignment;
        return s;
    };
    overlay("mImageSerialNumberLabel", QRect(20, 251, 671, 20), "Version: 1.3  Sn: 00000001*",
            kAlignCenter);
    t.add("mImageMainLabel", "QLabel", page, QRect(128, 2, 441, 253), "", "").pixmap =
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
    // The TOVOFull's sampling captions are one line high, the rows below them 15 higher.
    const int samplingHeight = v.full ? 15 : 30;
    const int below = v.full ? -15 : 0;
    overlay("mInSampStructImgStatusLabel", QRect(v.full ? 0 : 5, 100, 120, samplingHeight),
            "YCbCr 4:4:4 12Bit", kAlignCenter);
    overlay("mInputImgSourceStatusLabel", QRect(5, 55, 120, 15), "HD-DL (2xSDI)", kAlignCenter);
    overlay("mInRateLevelImgStatusLabel", QRect(5, 85, 120, 15), "270M", kAlignCenter);
    overlay("mInMappingImgStatusLabel", QRect(5, 145 + below, 120, 15), "2SI", kAlignCenter);
    overlay("mInFormatImgStatusLabel", QRect(5, 70, 120, 15), "1920x1080p59.94", kAlignCenter);
    overlay("mInputConditionStatusLabel", QRect(0, 10, 130, 31), "Active", kAlignBottom);
    for (const auto& [n, y] : {std::pair{4, 129}, {2, 50}, {3, 89}, {1, 10}})
        overlay(QString("mSdiOut%1SelectedLabel").arg(n), QRect(511, y, 75, 12), "Select",
                kAlignLeft);
    overlay("mOutMappingImgStatusLabel", QRect(580, 145 + below, 120, 15), "2SI", kAlignCenter);
    overlay("mOutSampStructImgStatusLabel", QRect(580, 100, 120, samplingHeight),
            "YCbCr 4:4:4 12Bit", kAlignCenter);
    overlay("mOutFormatImgStatusLabel", QRect(580, 70, 120, 15), "1920x1080p59.94", kAlignCenter);
    overlay("mOutputConditionStatusLabel", QRect(580, 40, 120, 15), "Active", kAlignCenter);
    overlay("mOutRateImgStatusLabel", QRect(580, 85, 120, 15), "270M", kAlignCenter);
    overlay("mOutputImgOutputStatusLabel", QRect(580, 55, 120, 15), "HD-DL (2xSDI)", kAlignCenter);
    overlay("mInLevelImgStatusLabel", QRect(5, 130 + below, 120, 15), "Level B Dual Link",
            kAlignCenter);
    overlay("mOutLevelImgStatusLabel", QRect(580, 130 + below, 120, 15), "Level B", kAlignCenter);
    overlay("mInMappingInterpImgStatusLabel", QRect(5, 160 + below, 120, 15), "2SI", kAlignCenter);
    if (v.full)
        t.label("label", page, QRect(250, 190, 201, 41),
                "<html><head/><body><p><span style=\" font-size:18pt; "
                "color:#ff2e93;\">TOVO &quot;Full&quot;</span></p></body></html>",
                kAlignCenter);
    // The placeholders that differ within a row.
    for (WidgetSpec& row : t.rows) {
        if (row.name == "mSdiIn2DepthStatusLabel")
            row.text = "10 bit";
        if (row.name == "mSdiOut1ScanStatusLabel")
            row.text = "P";
    }
    return t.rows;
}

// Runs the form's text pass again under the marking translator.
struct Retranslation {
    FormPage& form;
};
inline void RetranslateForm(Retranslation& retranslation, QWidget*) {
    retranslation.form.retranslate();
}

} // namespace tovo_form_rows

/// The checks of one TOVO-family form: the shared panel form checks on its table, and the
/// family's own.
class TovoFormTest : public PanelFormTest {
    Q_OBJECT
public:
    explicit TovoFormTest(TovoFormVariant variant)
        : m_v(std::move(variant)) {}

protected:
    PanelFormFacts facts() const override {
        PanelFormFacts f;
        f.formName = m_v.formName;
        f.pageName = m_v.page;
        f.setUp = m_v.setUp;
        const QString m = m_v.model;
        f.tabPages = QStringList{QString("m%1InputTab").arg(m),
                                 "tab",
                                 "tab_3",
                                 QString("m%1OutputTab").arg(m),
                                 "tab_2",
                                 QString("m%1UpdateTab").arg(m),
                                 QString("m%1InfoTab").arg(m),
                                 QString("m%1DebugTab").arg(m),
                                 QString("m%1ChksmTab").arg(m)};
        f.tabTitles = QStringList{"Input",  "Input Detail", "Timing", "Output", "Output Detail",
                                  "Update", "Info",         "Debug",  "Chksum"};
        f.namedWidgets = 297;
        f.widgets = tovo_form_rows::expectedWidgets(m_v);
        f.overlays = {
            {"input caption", QPoint(250, 38), "mImageSdiIn1Label"},
            {"output caption", QPoint(400, 154), "mImageSdiOut4Label"},
            {"lamp over its LOCK caption", QPoint(264, 52), "mImageLockLight1"},
            {"LOCK caption beside the lamp", QPoint(230, 170), "mImageSdiLockLabel4"},
            {"USB caption right of the badge", QPoint(460, 200), "mImageUSBLabel"},
            {"input marker on the picture's edge", QPoint(175, 15), "mSdiIn1SelectedLabel"},
            {"output marker over the picture", QPoint(515, 95), "mSdiOut3SelectedLabel"},
            {"output summary over the marker", QPoint(582, 135),
             m_v.full ? "mOutMappingImgStatusLabel" : "mOutLevelImgStatusLabel"},
            {"input condition over the picture", QPoint(129, 30), "mInputConditionStatusLabel"},
            {"picture between the overlays", QPoint(330, 160), "mImageMainLabel"},
            {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
            {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
        };
        if (m_v.full)
            f.overlays.append({"badge over the picture and USB", QPoint(445, 205), "label"});
        return f;
    }

    std::unique_ptr<FormPage> form() const { return m_v.setUp(m_v.page); }
    template <class W>
    static W* find(const FormPage& form, const QString& name) {
        return form.page.findChild<W*>(name);
    }
    QString marked(const QString& text) const { return QString("[%1]%2").arg(m_v.formName, text); }

private slots:
    void tabOrder() {
        const auto f = form();
        verifyTabOrder(&f->page,
                       {"mOutputDaFunctionComboBox", "mUpdateCurrVersionLineEdit",
                        "mUpdateNewVersionLineEdit", "mUpdatePushButton", "mInfoNameLineEdit",
                        "mInfoTypeLineEdit", "mInfoAssemblyLineEdit", "mInfoSnLineEdit",
                        "mInfoSetNamePushButton", "mInfoSetTypePushButton",
                        "mInfoSetAssemblyPushButton", "mInfoSetSnPushButton",
                        "mInfoRecallNamePushButton", "mInfoRecallTypePushButton",
                        "mInfoRecallAssemblyPushButton", "mInfoRecallSnPushButton"});
    }

    void tabWidget() {
        const auto f = form();
        auto* tabs = find<QTabWidget>(*f, "mGroupBox");
        QVERIFY(tabs);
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
        const auto f = form();
        verifyMainPicture(*f, QSize(440, 293));
        QVERIFY(QImage(":/media/images/tovo.png").hasAlphaChannel());
        QCOMPARE(QPixmap(":/media/images/ledoffdot.png").size(), QSize(16, 13));
        for (int n = 1; n <= 4; ++n) {
            auto* lamp = find<QLabel>(*f, QString("mImageLockLight%1").arg(n));
            QVERIFY(lamp);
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
        const auto f = form();
        verifyTypedInput(&f->page, edit, typed, kept);
    }

    void debugControls() {
        const auto f = form();
        auto* packet = find<QSpinBox>(*f, "mTunePacketSize");
        QVERIFY(packet);
        packet->stepUp();
        QCOMPARE(packet->value(), 160);
        packet->setValue(300);
        QCOMPARE(packet->value(), 224);
        packet->setValue(0);
        QCOMPARE(packet->value(), 32);
        auto* text = find<QTextEdit>(*f, QString("m%1DebugTextEdit").arg(m_v.model));
        QVERIFY(text);
        QCOMPARE(text->frameShape(), QFrame::Box);
        QVERIFY(!text->isReadOnly());
        QVERIFY(text->acceptRichText());
        for (const char* name : {"mWidNumLineEdit", "mWidRegLineEdit", "mWriteWidDataLineEdit"}) {
            auto* edit = find<QLineEdit>(*f, name);
            QVERIFY(edit);
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->cursorPosition(), 0);
        }
    }

    // Every text goes through the form's own context; empty texts are not translated.
    void textsUseFormContext() {
        const auto f = form();
        tovo_form_rows::Retranslation again{*f};
        QVERIFY(retranslateMarked(again, &f->page));
        QCOMPARE(f->page.windowTitle(), marked("Dalvor"));
        QCOMPARE(find<QTabWidget>(*f, "mGroupBox")->tabText(8), marked("Chksum"));
        QCOMPARE(comboItems(find<QComboBox>(*f, "mOutputFRCComboBox")),
                 QStringList(
                     {marked(m_v.full ? "Auto" : "Off"), marked("Fractional"), marked("Integer")}));
        QCOMPARE(find<QLabel>(*f, "mSdiIn2DepthStatusLabel")->text(), marked("10 bit"));
        QCOMPARE(find<QLabel>(*f, "mImageSdiLockLabel3")->text(), marked("LOCK"));
        QVERIFY(find<QLabel>(*f, "mSdiIn1StatusAlignStatusLabel")->text().isEmpty());
        QVERIFY(find<QLabel>(*f, "mReadWidDataLabel")->text().isEmpty());
        QVERIFY(find<QLineEdit>(*f, "mWidNumLineEdit")->text().isEmpty());
        QVERIFY(find<QLabel>(*f, "mImageLockLight1")->text().isEmpty());
    }

private:
    TovoFormVariant m_v;
};
