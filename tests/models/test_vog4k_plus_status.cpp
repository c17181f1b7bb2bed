// VOG-4K-P status display: register bytes and settings in, label texts, colours, the HDMI 2.0
// notes, the dropped-feature note and the line rate out.
#include "model_rig.h"
#include "status_check.h"
#include "vog4k_plus.h"
#include "vog4k_plus_setup.h"
#include "vog4k_plus_status.h"

#include <QtTest>

#include <functional>

namespace {

using M = CVog4kPlus;
using Setup = std::function<void(M&)>;
using Field = std::function<StatusText(const Vog4kPlusStatus&)>;

// The rows give registers as "31=0C 43=40" (register and value in hex, others 0).
Vog4kPlusStatus Decode(const QString& registers, const Setup& setup) {
    // The rig is declared before the model because the model is built on the rig's engine, and
    // locals are destroyed in reverse order. A new pair per call keeps a setting made for one row
    // from reaching the next.
    OfflineRig rig;
    M model(*rig.engine, 0, 0);
    // Calling an empty std::function throws std::bad_function_call, so a row without a setup
    // leaves the model as constructed. A setup has to run before the decode, since several texts
    // and colours depend on the settings.
    if (setup)
        setup(model);
    return DecodeVog4kPlusStatus(ImageOf(registers), model);
}

// The keys are what the rows put in their label column. Getters return copies, so a value stays
// valid after the temporary status from Decode is gone.
const QMap<QString, Field> kFields = {
    {"source", [](const Vog4kPlusStatus& s) { return s.inputVideoSource; }},
    {"range", [](const Vog4kPlusStatus& s) { return s.inputRGBRange; }},
    {"3gb", [](const Vog4kPlusStatus& s) { return s.input3gbMode; }},
    {"uhd", [](const Vog4kPlusStatus& s) { return s.outputUHDFrameSpec; }},
    {"outDepth", [](const Vog4kPlusStatus& s) { return s.outputBitDepth; }},
    {"dropped", [](const Vog4kPlusStatus& s) { return s.outputWhatDropped; }},
    {"outRange", [](const Vog4kPlusStatus& s) { return s.outputColorRange; }},
    {"audioSource", [](const Vog4kPlusStatus& s) { return s.inputAudioSource; }},
    {"audioChannel", [](const Vog4kPlusStatus& s) { return s.inputAudioChannel; }},
    {"sdi1", [](const Vog4kPlusStatus& s) { return s.sdiInputs.enabled[0]; }},
    {"sdi3", [](const Vog4kPlusStatus& s) { return s.sdiInputs.enabled[2]; }},
    {"format1", [](const Vog4kPlusStatus& s) { return s.sdiInputs.format[0]; }},
    {"format2", [](const Vog4kPlusStatus& s) { return s.sdiInputs.format[1]; }},
    {"format3", [](const Vog4kPlusStatus& s) { return s.sdiInputs.format[2]; }},
    {"format4", [](const Vog4kPlusStatus& s) { return s.sdiInputs.format[3]; }},
    {"outFormat", [](const Vog4kPlusStatus& s) { return s.imageHdmiOutFormat; }},
    {"audio", [](const Vog4kPlusStatus& s) { return s.imageHdmiOutAudioCh; }},
    {"crop",
     [](const Vog4kPlusStatus& s) {
         // The crop caption is plain text, so it is wrapped to pass the same two comparisons as
         // the labels. Its flags are fixed here, so the black in its rows comes from this line and
         // not from the decoder.
         return StatusText{s.imageHdmi2kCrop, true, false};
     }},
    {"inColor", [](const Vog4kPlusStatus& s) { return s.inputColorSpace; }},
    {"inDepth", [](const Vog4kPlusStatus& s) { return s.inputBitDepth; }},
    {"scan", [](const Vog4kPlusStatus& s) { return s.inputVideoFormat; }},
    {"mapping", [](const Vog4kPlusStatus& s) { return s.inputMapping; }},
    {"outColor", [](const Vog4kPlusStatus& s) { return s.outputColorSpace; }},
    {"protocol", [](const Vog4kPlusStatus& s) { return s.outputProtocol; }},
    {"cut", [](const Vog4kPlusStatus& s) { return s.output2kCenterCut; }},
    {"channels", [](const Vog4kPlusStatus& s) { return s.outputAudioChannels; }},
    {"lamps",
     [](const Vog4kPlusStatus& s) {
         // The lamps are joined in link order, so one string comparison also catches two lamps
         // that changed places.
         const auto& lamp = s.sdiInputs.lamp;
         return StatusText{QStringList(lamp.begin(), lamp.end()).join(' '), true, false};
     }},
    {"lineRate",
     [](const Vog4kPlusStatus& s) {
         return StatusText{s.hdmiLineRate, true, false};
     }},
};

// Link 1 locked (3G off), the output connected with HDMI.
const QString kIn1 = "31=0C";
// 60 is 40 (connected) plus 20 (HDMI). With 40 alone the protocol label reads DVI.
const QString kOut = "43=60";

// Returns the setting as a function because the model does not exist until Decode builds it. The
// bit depth rows need it: a depth counts as dropped only against the one asked for.
Setup Depth12() {
    return [](M& m) { m.SetOutputBitDepth(M::kOutputBitDepth12); };
}

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row. Both tables
// here feed the same check, so they must declare the same five columns.
class TestVog4kPlusStatus : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // An empty setup, for the rows that look at the model's starting settings.
        const Setup f;
        auto row = [](const char* name, const QString& label, const QString& registers,
                      const Setup& setup, const QString& text, const QString& colour) {
            // The values are streamed in the order the columns were added; swapping two of them
            // would put a text under the wrong column.
            QTest::newRow(name) << label << registers << setup << text << colour;
        };
        // Links at 48, 52, 56, 60; any locked link will do.
        row("no link locked", "sdi1", "", f, "(Input Required)", "red");
        row("no link locked: link 3", "sdi3", "", f, "(Input Required)", "red");
        // The lock registers lie four apart: 31, 35, 39 and 3D for links 1 to 4. Source code 7 in
        // register 41 is SDI 4.
        row("link 4 alone: the source label", "source", "3D=0C 41=07", f, "SDI 4", "blue");
        // In 42 the low digit 2 is the rate 59.94 and the 4 above it the 1920x1080p format. The
        // two blanks at the end belong to the text: the 3G mark follows them when there is one.
        row("link 4's format", "format4", "3C=42 3D=0C", f, "1920x1080p59.94  ", "blue");
        // 0E is the lock value 0C plus 02, the bit that adds the 3G-A mark.
        row("3G-A on link 1", "format1", "30=42 31=0E", f, "1920x1080p59.94  3G-A", "blue");
        // The format code is present but the lock register is 0, so the code must be ignored.
        row("no video", "format1", "30=42", f, "No Video", "red");
        // The link format captions are blue while any link is locked, "No Video" too.
        row("link 2 alone: its format", "format2", "34=42 35=0C", f, "1920x1080p59.94  ", "blue");
        row("link 2 alone: link 1", "format1", "34=42 35=0C", f, "No Video", "blue");
        row("link 2 alone: link 3", "format3", "34=42 35=0C", f, "No Video", "blue");
        row("link 2 alone: link 4", "format4", "34=42 35=0C", f, "No Video", "blue");
        // Bit 80 in register 34 marks level B on link 2, whose lock register stays 0. The flag
        // still counts, and 41=10 then gives mode 1.
        row("level B on an unlocked link", "3gb", kIn1 + " 34=80 41=10", f, "Level B-DS", "blue");
        // The range is not detected: the label says nothing of it.
        row(
            "input range", "range", kIn1, [](M& m) { m.SetInputRGBRange(M::kInputRangeFull); },
            "---", "black");

        // The output: rate code 0 gives "00", format codes above 9 "1920x1080i".
        row("rate code 0", "outFormat", kIn1 + " 43=44 42=00", f, "1920x1080p00", "blue");
        row("format code 10", "outFormat", kIn1 + " 43=4A 42=02", f, "1920x1080i59.94", "blue");
        // A connected output is not enough for a format text; without a locked input the caption
        // falls back to "No Video".
        row("no input", "outFormat", kOut, f, "No Video", "blue");
        row("HDMI 1.4", "uhd", kOut, f, "HDMI 1.4\n10.2 Gbps Max", "blue");
        row("HDMI 2.0", "uhd", kOut + " 46=80", f, "HDMI 2.0\n18 Gbps Max", "blue");
        // Same registers as the row above. Only the setting differs, and a choice that the output
        // meets turns the label from blue to black.
        row(
            "HDMI 2.0 chosen", "uhd", kOut + " 46=80",
            [](M& m) { m.SetOutputUHDFrameSpec(M::kUHDHdmi20); }, "HDMI 2.0\n18 Gbps Max", "black");
        // The text follows the register, not the setting: depth code 1 gives "10 Bit", and the
        // unmet request leaves the label blue.
        row("12 Bit asked, 10 Bit out", "outDepth", kOut + " 42=40", Depth12(), "10 Bit", "blue");
        row("12 Bit asked and met", "outDepth", kOut + " 42=80", Depth12(), "12 Bit", "black");
        // E0 is kOut's 60 plus 80, the full range bit. Register 42 is 0, which is 4:2:2, so the
        // bit is not reported; the next row sets RGB and it is.
        row("range of a 4:2:2 output", "outRange", kOut + " 43=E0", f, "---", "blue");
        row("range of an RGB output", "outRange", kOut + " 43=E0 42=10", f, "Full", "blue");

        // Dropped features: real rates of the link in use against the output's.
        row("nothing dropped", "dropped", kIn1 + " 30=01 42=81", Depth12(), "", "blue");
        row("60 to 30", "dropped", kIn1 + " 30=01 42=03", f, "Frame Rate", "red");
        row("60 to 50 (code 8)", "dropped", kIn1 + " 30=01 42=08", f, "Frame Rate", "red");
        // Code 8 is larger than code 5, yet 50 Hz is also faster than 25 Hz. Rate codes are not in
        // order of speed, so a comparison of the bare codes would go wrong here.
        row("25 to 50 is no drop", "dropped", kIn1 + " 30=05 42=08", f, "", "blue");
        // Link 1's register 30 holds code 8, equal to the output, while link 3 carries 60. The
        // note appears only if the rate is taken from the source named in 41.
        row("link 3 in use", "dropped", "39=0C 38=01 30=08 41=06 42=08", f, "Frame Rate", "red");
        // 43 is rate code 3 (30) with depth code 1 (10 Bit), so both notes appear, frame rate
        // first, on separate lines.
        row("both", "dropped", kIn1 + " 30=01 42=43", Depth12(), "Frame Rate\nBit Depth", "red");
        row("bit depth alone", "dropped", kIn1 + " 30=01 42=41", Depth12(), "Bit Depth", "red");

        // Audio, from the registers.
        row("audio SDI 2", "audioSource", "4F=10", f, "SDI 2", "black");
        row("channels 9-16", "audioChannel", "4F=01", f, "9-16", "black");
        row("channels 1-8", "audioChannel", "", f, "Ch 1-8", "black");
        // 4F=11 combines the two rows above: the high digit 1 is SDI 2, the low digit 1 the upper
        // channel group. 45=80 supplies the 8 channels.
        row("caption SDI2 Ch9-16", "audio", kOut + " 45=80 4F=11", f, "Audio SDI2 Ch9-16", "black");
        row("caption DVI", "audio", "43=40", f, "Audio None (DVI)", "black");
        row("crop", "crop", "43=10", f, "Crop:On", "black");

        // The line rate.
        row("line rate 0", "lineRate", "", f, "HDMI LR = NULL", "black");
        // Bit 80 of register 46 is the HDMI 2.0 flag and not part of the line rate code, so 81 is
        // code 1.
        row("line rate 1", "lineRate", "46=81", f, "5G940000", "black");
        row("line rate 16", "lineRate", "46=10", f, "0G250000", "black");
        // The register values are hex: 10 is code 16, which has a text, while 11 (17) and 28 (40)
        // must give an empty one.
        row("line rate 17", "lineRate", "46=11", f, "", "black");
        row("line rate 40", "lineRate", "46=28", f, "", "black");
    }
    void labels() {
        QFETCH(QString, label);
        QFETCH(QString, registers);
        QFETCH(Setup, setup);
        // A mistyped label would make value() return an empty function, and calling that throws.
        // This check fails the row with the label's name instead.
        QVERIFY2(kFields.contains(label), qPrintable(label));
        // The rows give registers in hex.
        QString decimal;
        // Skipping empty parts lets a row with no registers through: splitting an empty string
        // would otherwise give one empty pair without a parts[1].
        for (const QString& pair : registers.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split('=');
            // Only the register number changes base; the value stays in hex. "31=0C" becomes
            // "49=0C ", and the last blank is trimmed before decoding.
            decimal += QString("%1=%2 ").arg(parts[0].toInt(nullptr, 16)).arg(parts[1]);
        }
        const StatusText value = kFields.value(label)(Decode(decimal.trimmed(), setup));
        QTEST(value.text, "text");
        QTEST(Colour(value), "colour");
    }

    // The rows of the register code tables the labels above leave out, one per code (registers
    // in hex: 40 input, 41 source and link mode, 42 and 43 output, 45 audio, 4E lamps, 4F audio
    // source).
    void codeTables_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        auto row = [](const char* name, const QString& label, const QString& registers,
                      const QString& text, const QString& colour) {
            // These rows use no settings, so the setup column gets an empty function. The column
            // must still exist because labels() fetches it.
            QTest::newRow(name) << label << registers << Setup() << text << colour;
        };
        row("source 0", "source", kIn1 + " 41=00", "---", "blue");
        row("source 1", "source", kIn1 + " 41=01", "4xSDI 4K", "blue");
        row("source 2", "source", kIn1 + " 41=02", "2xSDI 4K", "blue");
        row("source 3", "source", kIn1 + " 41=03", "2xSDI Dual Link", "blue");
        row("source 4", "source", kIn1 + " 41=04", "SDI 1", "blue");
        row("source 5", "source", kIn1 + " 41=05", "SDI 2", "blue");
        row("source 6", "source", kIn1 + " 41=06", "SDI 3", "blue");
        // Register 40 packs several codes. Bits 2 and 3 are the colour, so 04, 08 and 0C are codes
        // 1, 2 and 3; bits 4 and 5 are the depth, bits 0 and 1 the scan.
        row("input colour 0", "inColor", kIn1 + " 40=00", "422 YCbCr", "blue");
        row("input colour 1", "inColor", kIn1 + " 40=04", "444 RGB", "blue");
        row("input colour 2", "inColor", kIn1 + " 40=08", "444 YCbCr", "blue");
        row("input colour 3", "inColor", kIn1 + " 40=0C", "---", "blue");
        row("input depth 0", "inDepth", kIn1 + " 40=00", "8 Bit", "blue");
        row("input depth 1", "inDepth", kIn1 + " 40=10", "10 Bit", "blue");
        row("input depth 2", "inDepth", kIn1 + " 40=20", "12 Bit", "blue");
        row("input depth 3", "inDepth", kIn1 + " 40=30", "---", "blue");
        // The mode sits in bits 4 and 5 of register 41 and counts only with the level B flag,
        // 30=80. The row for mode 3 without that flag expects "---".
        row("link mode 0", "3gb", kIn1 + " 30=80 41=00", "Level B-DL", "blue");
        row("link mode 2", "3gb", kIn1 + " 30=80 41=20", "B-DS Link 1", "blue");
        row("link mode 3", "3gb", kIn1 + " 30=80 41=30", "B-DS Link 2", "blue");
        row("link mode without level B", "3gb", kIn1 + " 41=30", "---", "blue");
        row("scan 0", "scan", kIn1 + " 40=00", "---", "blue");
        row("scan 1", "scan", kIn1 + " 40=01", "Progressive", "blue");
        row("scan 2", "scan", kIn1 + " 40=02", "Interlaced", "blue");
        row("scan 3", "scan", kIn1 + " 40=03", "PsF", "blue");
        row("mapping 2SI", "mapping", kIn1 + " 40=40 41=02", "2SI", "blue");
        row("mapping quadrant", "mapping", kIn1 + " 40=00 41=01", "Quadrant", "blue");
        // Bit 40 says 2SI, but source code 3 is a dual link, for which no mapping is reported.
        row("mapping of a dual link", "mapping", kIn1 + " 40=40 41=03", "---", "blue");
        // Bits 4 and 5 of register 42 are the colour code and bits 6 and 7 the depth, so 30 is
        // colour 3 and C0 is depth 3.
        row("output colour 0", "outColor", kOut + " 42=00", "422 YCbCr", "blue");
        row("output colour 1", "outColor", kOut + " 42=10", "444 RGB", "blue");
        row("output colour 2", "outColor", kOut + " 42=20", "444 YCbCr", "blue");
        row("output colour 3", "outColor", kOut + " 42=30", "420 YCbCr", "blue");
        row("output depth 0", "outDepth", kOut + " 42=00", "8 Bit", "blue");
        row("output depth 3", "outDepth", kOut + " 42=C0", "---", "blue");
        row("SMPTE of an RGB output", "outRange", kOut + " 42=10", "SMPTE", "blue");
        row("DVI", "protocol", "43=40", "DVI", "blue");
        row("HDMI", "protocol", kOut, "HDMI", "blue");
        row("crop off", "cut", kOut, "Off", "blue");
        // Register 43 appears twice in this row. 70 contains the bits of 60 and adds 10, the crop
        // bit.
        row("crop on", "cut", kOut + " 43=70", "On", "blue");
        row("crop caption off", "crop", "", "Crop:Off", "black");
        row("8 channels", "channels", kOut + " 45=80", "8 Channels", "blue");
        row("2 channels", "channels", kOut, "2 Channels", "blue");
        row("audio SDI 1", "audioSource", "4F=00", "SDI 1", "black");
        row("audio SDI 3", "audioSource", "4F=20", "SDI 3", "black");
        row("audio SDI 4", "audioSource", "4F=30", "SDI 4", "black");
        // E4 is 11 10 01 00 in binary, two bits per link from the low end: link 1 gets 0 (off),
        // link 2 gets 1 (green), link 3 gets 2 (red) and link 4 gets 3 (amber).
        row("lamps off, green, red, amber", "lamps", "4E=E4",
            ":/media/images/ledoffright.png :/media/images/ledgreenright.png "
            ":/media/images/ledredright.png :/media/images/ledamberright.png",
            "black");
    }
    // QFETCH reads the current row by column name, so the body of labels() works on this table
    // unchanged.
    void codeTables() { labels(); }

    // Rates are whole thousandths of a hertz, which keeps 23.976 exact. Codes 0 and 9 have no rate
    // and give 0.
    void frameRates() {
        QCOMPARE(FrameRateMilliHz(8), 50000);
        QCOMPARE(FrameRateMilliHz(7), 23976);
        QCOMPARE(FrameRateMilliHz(0), 0);
        QCOMPARE(FrameRateMilliHz(9), 0);
    }

    // The HDR boxes follow the model.
    void hdrBoxes() {
        // No registers are given, so both indices can only come from the settings made here.
        const Vog4kPlusStatus s = Decode("", [](M& m) {
            m.SetHdrMode(true);
            m.SetEotfStatus(M::kEotfHLG);
        });
        QCOMPARE(s.hdrEnableIndex, 1);
        QCOMPARE(s.eotfIndex, 3);
    }
};

// No application object is created, so nothing under test may depend on one or on its event loop.
QTEST_APPLESS_MAIN(TestVog4kPlusStatus)

#include "test_vog4k_plus_status.moc"
