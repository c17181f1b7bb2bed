// The Debug tabs' EDID and SDI payload-ID reports over every row of the family table, and the
// read-outs beside them: register images in, exact texts out.
#include "debug_reports.h"

#include <QStringList>
#include <QtTest>

// Lets the panel type travel through addColumn and QFETCH, which store values by meta type; it has
// to stand outside any class, before the first use as a column.
Q_DECLARE_METATYPE(DebugReportPanel)

namespace {

// "23:40 27:a1" (hexadecimal register:value pairs) to a register image, the rest 0.
RegisterImage Image(const QString& pairs) {
    RegisterImage image{};
    for (const QString& pair : pairs.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(':');
        // Both halves are hexadecimal, register number included: "23:40" puts 0x40 in register
        // 0x23, which is 35 in decimal. An item without its colon would have no second part to
        // read.
        image[parts[0].toUInt(nullptr, 16)] =
            static_cast<unsigned char>(parts[1].toUInt(nullptr, 16));
    }
    return image;
}

// Has to be defined before the constant below, which is built from it when the program starts, in
// order of definition.
const QString kHead = "- - - EDID Status - - -\n";
const QString kNoSink = kHead + "  No sink detected!\n";
// Flags register 0xa1 after the output line: 4:2:2 and 8-channel audio only.
const QString kFlagsA1 = "     YC422: yes\n"
                         "     YC444: no \n"
                         "   Deep Color:\n"
                         "        YC444: no \n"
                         "       12-bit: no \n"
                         "       10-bit: no \n"
                         "   Audio 8-ch: yes\n";
// The VIC register 0x05: VIC 3 and VIC 1.
const QString kVic05 = "     4K_VIC4: no \n"
                       "     4K_VIC3: yes\n"
                       "     4K_VIC2: no \n"
                       "     4K_VIC1: yes\n";

// Opens a report, since it carries the heading; the blocks from Vic() and Codes() start with a
// blank line and are added after it. The label is a parameter because one panel words that line
// differently.
QString Flags(const QString& reg, const QString& label = "      HDMI: yes\n") {
    return kHead + "\nRegister  0x" + reg + ": 0xa1\n" + label + kFlagsA1;
}
QString Vic(const QString& reg) {
    return "\nRegister  0x" + reg + ": 0x05\n" + kVic05;
}
// The register pairs are named high byte first: 0x2a holding 0x0c and 0x29 holding 0x43 make
// 0x0c43. Split into fives that is 3, 2, 3, or CBC, while 0xffff gives 31 three times, which is
// the underscore.
QString Codes(const QString& mfgr, const QString& prod) {
    return "\nRegisters " + mfgr + ": 0x0c43\n   Mfgr Code: CBC\n" + "\nRegisters " + prod +
           ": 0xffff\n   Prod Code: ___\n";
}

// A sink with flags 0xa1, VIC 0x05, manufacturer 0x0c43 and product 0xffff, at the VOG-PLUS
// registers and at the VOG-4K ones.
const QString kPlusSink = "23:40 27:a1 28:05 2a:0c 29:43 2c:ff 2b:ff";
// Only the VIC and code registers move up by 0x20 against the set above; the sink register 0x23
// and the flags register 0x27 stay where they are.
const QString k4kSink = "23:40 27:a1 48:05 4a:0c 49:43 4c:ff 4b:ff";

} // namespace

// Each test builds a register image from text, hands it to a report function with a panel, and
// compares the whole text, so spacing and line breaks count too. The report functions work on a
// string the caller passes in: real reports are added to its end, while most placeholder panels
// overwrite it. That is why several tests start from a string that is not empty.
class TestDebugReports : public QObject {
    Q_OBJECT
private slots:
    // The EDID report of every row of the family.
    void edid_data() {
        QTest::addColumn<DebugReportPanel>("panel");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        using P = DebugReportPanel;
        const QString plusCodes = Codes("0x2a/0x29", "0x2c/0x2b");
        const QString k4kCodes = Codes("0x4a/0x49", "0x4c/0x4b");
        // The flags are all set but register 0x23 is 0, so the report has to stop at the no-sink
        // line without looking at them.
        QTest::newRow("VOG-PLUS no sink") << P::kVogPlus << "27:ff" << kNoSink;
        QTest::newRow("VOG-PLUS sink")
            << P::kVogPlus << kPlusSink << Flags("27") + Vic("28") + plusCodes;
        QTest::newRow("VOG-FIBR sink")
            << P::kVogFiber << kPlusSink << Flags("27") + Vic("28") + plusCodes;
        // Same registers as the VOG-PLUS row; only the wording of the first flag line differs.
        QTest::newRow("JV-T-SDI HDBaseT label")
            << P::kJvTSdi << kPlusSink
            << Flags("27", "      HDBaseT: yes\n") + Vic("28") + plusCodes;
        QTest::newRow("VOG-4K") << P::kVog4k << k4kSink << Flags("27") + Vic("48") + k4kCodes;
        QTest::newRow("VOG-4K-P") << P::kVog4kPlus << k4kSink << Flags("27") + Vic("48") + k4kCodes;
        QTest::newRow("VOG-12G") << P::kVog12G << k4kSink << Flags("27") + Vic("48") + k4kCodes;
        QTest::newRow("VOG-4K no sink") << P::kVog4k << "48:ff" << kNoSink;
        // The image still holds 0x05 in register 0x28, so this shows that the panel skips the
        // block, not that the register was empty.
        QTest::newRow("PAVOR: no VIC block") << P::kPavor << kPlusSink << Flags("27") + plusCodes;
        // This panel has its sink register at 0x1b and its flags at 0x1e. Registers 0x28 and 0x2a
        // are filled to show that nothing from them is reported.
        QTest::newRow("KAVELO ends after the flags")
            << P::kKavelo << "1b:40 1e:a1 28:05 2a:0c" << Flags("1e");
        // 0x40 in register 0x23 means a sink on other panels, but here it must not count.
        QTest::newRow("KAVELO no sink") << P::kKavelo << "23:40" << kNoSink;
        // 0x21 is 0xa1 without bit 7, so only the HDMI line changes and the report still runs to
        // its end. The untouched registers read 0, which gives four "no" lines and @@@ codes. The
        // replacement "no " has a trailing space to stay as wide as "yes".
        QTest::newRow("no HDMI sink: flag clear")
            << P::kVogPlus << "23:40 27:21"
            << kHead + "\nRegister  0x27: 0x21\n      HDMI: no \n" + kFlagsA1 +
                   "\nRegister  0x28: 0x00\n" + QString(kVic05).replace("yes", "no ") +
                   "\nRegisters 0x2a/0x29: 0x0000\n   Mfgr Code: @@@\n" +
                   "\nRegisters 0x2c/0x2b: 0x0000\n   Prod Code: @@@\n";
        QTest::newRow("every flag set")
            << P::kKavelo << "1b:40 1e:ff"
            << kHead + "\nRegister  0x1e: 0xff\n      HDMI: yes\n     YC422: yes\n"
                       "     YC444: yes\n   Deep Color:\n        YC444: yes\n"
                       "       12-bit: yes\n       10-bit: yes\n   Audio 8-ch: yes\n";
    }
    void edid() {
        QFETCH(DebugReportPanel, panel);
        QFETCH(QString, registers);
        QFETCH(QString, text);
        // Text already there must survive, which shows that the report is appended.
        QString report = "before\n";
        UpdateDebugEdid(panel, Image(registers), report);
        QCOMPARE(report, "before\n" + text);
    }

    // Letters of a 16-bit code: five bits each, 0x40 + value.
    void codeLetters_data() {
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("letters");
        QTest::newRow("CBC") << 0x0C43u << "CBC";
        QTest::newRow("zero") << 0x0000u << "@@@";
        // Three letters use 15 bits, so the top bit of 0xFFFF has no effect on the result.
        QTest::newRow("all set") << 0xFFFFu << "___";
        // The first letter sits in the highest five bits: 1, 26 and 1 give 0x0741 and read A, Z,
        // A.
        QTest::newRow("AZA") << unsigned((1 << 10) | (26 << 5) | 1) << "AZA";
    }
    void codeLetters() {
        QFETCH(unsigned, code);
        QFETCH(QString, letters);
        QCOMPARE(EdidCodeLetters(code), letters);
    }

    // The payload-ID report of one input.
    void payload_data() {
        QTest::addColumn<DebugReportPanel>("panel");
        // Counted from 0, while the report prints it plus one. The register pair moves by four per
        // input: 0x12 for input 0, 0x16 for 1, 0x1a for 2 and 0x1e for 3.
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        using P = DebugReportPanel;
        // 0x82 is the present bit 7, standard 0 (1080i) and rate 2 (59.94). In 0x04, bits 2 and 3
        // hold 1, which is 10-bit, and the zero fields give single link, interlaced and 4:2:2.
        QTest::newRow("input 1, 1080i59.94 10-bit")
            << P::kVogPlus << 0 << "12:82 13:04"
            << "\nSDI Input 1 Payload ID:\n   1080i59.94 YCbCr 4:2:2 10-bit\n"
               "   Transport: Single-Link, Interlaced\n";
        QTest::newRow("8-bit lines up")
            << P::kVogFiber << 0 << "12:82 13:00"
            << "\nSDI Input 1 Payload ID:\n   1080i59.94 YCbCr 4:2:2  8-bit\n"
               "   Transport: Single-Link, Interlaced\n";
        // Every bit but the present bit is set, so that bit alone must suppress the format lines.
        QTest::newRow("not present") << P::kVogPlus << 0 << "12:7f 13:ff"
                                     << "\nSDI Input 1 Payload ID:\n   No Payload ID detected.\n";
        QTest::newRow("input 4 at 30, 31")
            << P::kVog4k << 3 << "1e:c8 1f:9e"
            << "\nSDI Input 4 Payload ID:\n   1080p50 YCbCr 4:4:4 ???\n"
               "   Transport: Dual-Stream, Progressive\n";
        QTest::newRow("rate 0, link 3, XYZ")
            << P::kPavor << 1 << "16:f0 17:cb"
            << "\nSDI Input 2 Payload ID:\n   2K1080i??? XYZ 4:4:4 12-bit\n"
               "   Transport: ???, Interlaced\n";
        QTest::newRow("PAVOR 720p59.94 progressive")
            << P::kPavor << 0 << "12:92 13:14"
            << "\nSDI Input 1 Payload ID:\n   720p59.94 YCbCr 4:2:2 10-bit\n"
               "   Transport: Single-Link, Progressive\n";
        QTest::newRow("PAVOR rate 0: the format and ???")
            << P::kPavor << 0 << "12:80 13:00"
            << "\nSDI Input 1 Payload ID:\n   1080i??? YCbCr 4:2:2  8-bit\n"
               "   Transport: Single-Link, Interlaced\n";
        QTest::newRow("rate 9, 720p RGB dual link")
            << P::kPavor << 2 << "1a:99 1b:55"
            << "\nSDI Input 3 Payload ID:\n   720p??? RGB 4:4:4 10-bit\n"
               "   Transport: Dual-Link, Progressive\n";
        // Standard 5 prints as 1556 and rate 7 as 23.98. Nothing separates name and rate, so they
        // run together as 155623.98.
        QTest::newRow("JV-T-SDI 1556 23.98")
            << P::kJvTSdi << 0 << "12:d7 13:00"
            << "\nSDI Input 1 Payload ID:\n   155623.98 YCbCr 4:2:2  8-bit\n"
               "   Transport: Single-Link, Interlaced\n";
        QTest::newRow("VOG-4K-P 525i")
            << P::kVog4kPlus << 0 << "12:a6 13:00"
            << "\nSDI Input 1 Payload ID:\n   525i24 YCbCr 4:2:2  8-bit\n"
               "   Transport: Single-Link, Interlaced\n";
        QTest::newRow("KAVELO input 2 at 22, 23")
            << P::kKavelo << 1 << "16:99 17:55"
            << "\nSDI Input 2 Payload ID:\n   720p??? RGB 4:4:4 10-bit\n"
               "   Transport: Dual-Link, Progressive\n";
        // The registers hold a valid ID, yet the text must stay as it was: not even a heading for
        // an input the panel lacks.
        QTest::newRow("KAVELO has no input 3") << P::kKavelo << 2 << "1a:99 1b:55"
                                               << "";
        QTest::newRow("VOG-12G has none") << P::kVog12G << 0 << "12:82 13:04"
                                          << "";
    }
    void payload() {
        QFETCH(DebugReportPanel, panel);
        QFETCH(int, input);
        QFETCH(QString, registers);
        QFETCH(QString, text);
        QString report = "before";
        UpdateDebugSdiPayloadID(panel, input, Image(registers), report);
        QCOMPARE(report, "before" + text);
    }

    // The two payload registers decoded into codes: present, standard, rate, link, picture
    // scan, transport scan, bit depth, sampling.
    void payloadCodes_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QVector<int>>("codes");
        using C = QVector<int>;
        // In the second register's fields a code is the raw value plus one, leaving 0 for "none",
        // so a zero register gives ones. Standard and rate keep their raw numbers, and a rate
        // without a meaning becomes 0.
        QTest::newRow("zeros") << 0x00 << 0x00 << C{0, 0, 0, 1, 1, 1, 1, 1};
        QTest::newRow("1080i59.94 10-bit") << 0x82 << 0x04 << C{1, 0, 2, 1, 1, 1, 2, 1};
        QTest::newRow("525i50") << 0xA8 << 0x00 << C{1, 2, 8, 1, 1, 1, 1, 1};
        QTest::newRow("rate 15 is none") << 0x0F << 0x00 << C{0, 0, 0, 1, 1, 1, 1, 1};
        // The standard is decoded even though the present bit is clear: 0x79 still yields 7, with
        // only its rate 9 dropped to 0.
        QTest::newRow("rate 9 is none") << 0x79 << 0x00 << C{0, 7, 0, 1, 1, 1, 1, 1};
        QTest::newRow("link 3 is none") << 0x80 << 0xC0 << C{1, 0, 0, 0, 1, 1, 1, 1};
        QTest::newRow("depth 3 is none") << 0x80 << 0x0C << C{1, 0, 0, 1, 1, 1, 0, 1};
        QTest::newRow("both scans progressive") << 0x80 << 0x30 << C{1, 0, 0, 1, 2, 2, 1, 1};
        // 0x83 splits into link 2 and sampling 3, which become codes 3 and 4. Sampling is the
        // field whose raw value 3 is still valid.
        QTest::newRow("dual stream XYZ") << 0x80 << 0x83 << C{1, 0, 0, 3, 1, 1, 1, 4};
    }
    void payloadCodes() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QVector<int>, codes);
        const SdiPayloadId id =
            DecodeSdiPayloadId(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
        QCOMPARE((QVector<int>{int(id.present), id.videoStandard, id.frameRate, id.linkMode,
                               id.pictureScan, id.transportScan, id.bitDepth, id.sample}),
                 codes);
    }

    // A whole view in the calling order: EDID, then inputs 1 to 4; placeholders replace, but
    // the SARN's and the ZUDERA-R's follow one another.
    void wholeText_data() {
        QTest::addColumn<DebugReportPanel>("panel");
        QTest::addColumn<QString>("text");
        using P = DebugReportPanel;
        const QString none = "   No Payload ID detected.\n";
        // What an all-zero image gives: the present bit is clear for each input, so each has its
        // heading and the line saying there is no ID.
        const QString inputs =
            "\nSDI Input 1 Payload ID:\n" + none + "\nSDI Input 2 Payload ID:\n" + none +
            "\nSDI Input 3 Payload ID:\n" + none + "\nSDI Input 4 Payload ID:\n" + none;
        QTest::newRow("VOG-PLUS") << P::kVogPlus << kNoSink + inputs;
        QTest::newRow("VOG-12G: EDID alone") << P::kVog12G << kNoSink;
        QTest::newRow("KAVELO: two inputs") << P::kKavelo
                                            << kNoSink + "\nSDI Input 1 Payload ID:\n" + none +
                                                   "\nSDI Input 2 Payload ID:\n" + none;
        // Each call overwrites the text of the one before, so after the EDID and four inputs only
        // the last placeholder is left, numbered 3 because inputs count from 0.
        for (P placeholder : {P::kPyx4k, P::kTovo, P::kTovoFull}) {
            QTest::newRow(qPrintable(QString("placeholder %1").arg(int(placeholder))))
                << placeholder << "Debug SDI Payload 3";
        }
        const QString appended = "DebugEdidDebug SDI Payload 0Debug SDI Payload 1Debug SDI "
                                 "Payload 2Debug SDI Payload 3";
        QTest::newRow("SARN: placeholders appended") << P::kSarn << appended;
        QTest::newRow("ZUDERA-R: placeholders appended") << P::kMirdRxSdi << appended;
        // The payload calls add nothing for this panel, so the EDID placeholder is not
        // overwritten.
        QTest::newRow("PYX-12G placeholder") << P::kPyx12G << "DebugEdid";
    }
    void wholeText() {
        QFETCH(DebugReportPanel, panel);
        QFETCH(QString, text);
        // An empty string has no pairs, so every register is 0.
        QCOMPARE(DebugReportText(panel, Image("")), text);
    }

    // The PAVOR's sink: registers in lower-case hexadecimal, the manufacturer word 0x0443 as
    // ABC, no VIC block.
    void pavorSink() {
        QString text;
        // 0xb1 is 0xa1 with bit 4 added, which turns the first YC444 line to yes and leaves the
        // one under Deep Color at no.
        UpdateDebugEdid(DebugReportPanel::kPavor, Image("23:40 27:b1 2a:04 29:43 2c:00 2b:00"),
                        text);
        QCOMPARE(text, kHead + "\nRegister  0x27: 0xb1\n"
                               "      HDMI: yes\n"
                               "     YC422: yes\n"
                               "     YC444: yes\n"
                               "   Deep Color:\n"
                               "        YC444: no \n"
                               "       12-bit: no \n"
                               "       10-bit: no \n"
                               "   Audio 8-ch: yes\n"
                               "\nRegisters 0x2a/0x29: 0x0443\n   Mfgr Code: ABC\n"
                               "\nRegisters 0x2c/0x2b: 0x0000\n   Prod Code: @@@\n");
    }

    // The FPGA version in decimal, without fill.
    void fpgaVersion() {
        QCOMPARE(DebugFpgaVersion(Image("1:02 2:0d")), QString("2.13"));
        // 0xff has to print as 255, so the byte must be read as unsigned.
        QCOMPARE(DebugFpgaVersion(Image("1:ff 2:00")), QString("255.0"));
    }

    // Placeholders replace what the text held.
    void placeholdersReplace() {
        QString text = "old";
        // A complete sink is passed in, but a placeholder panel ignores the registers.
        UpdateDebugEdid(DebugReportPanel::kTovo, Image(kPlusSink), text);
        QCOMPARE(text, QString("DebugEdid"));
        // The placeholder prints the input number as passed, 1, whereas a real report would call
        // this input 2.
        UpdateDebugSdiPayloadID(DebugReportPanel::kPyx4k, 1, Image("12:82"), text);
        QCOMPARE(text, QString("Debug SDI Payload 1"));
    }

    // The read-outs beside the report: versions in decimal without padding, the die
    // temperature in degrees.
    void readouts() {
        // Registers 1 and 2 form the FPGA version, 3 the decider version and 0x45 the temperature:
        // 0x0a prints as 10 and 0x2d as 45.
        const DebugReadouts r = DebugReadoutsOf(Image("1:01 2:0a 3:07 45:2d"));
        QCOMPARE(r.fpgaVersion, QString("1.10"));
        QCOMPARE(r.deciderVersion, QString("7"));
        QCOMPARE(r.dieTemperature, QString("45 C"));
        // A zero register still shows as a temperature, not as an empty field.
        QCOMPARE(DebugReadoutsOf(Image("")).dieTemperature, QString("0 C"));
    }
};

QTEST_APPLESS_MAIN(TestDebugReports)

#include "test_debug_reports.moc"
