// VOG-12G status display: register bytes in, label texts, colours, lock lamps and the output
// captions shown only with a sink and a locked input out; the line-rate table.
#include "line_rate.h"
#include "status_check.h"
#include "vog12g_status.h"

#include <QtTest>

namespace {

// Maps the short name in a row's label column to the member of the decoded status it checks, so
// one test body serves all the labels. A new label needs an entry here before a row can name it;
// the tests check that the name exists before they use it.
const StatusFields<Vog12GStatus> kLabels = {
    {"sdiFormat", &Vog12GStatus::inSdiFormat},
    {"sdiRate", &Vog12GStatus::inSdiRateLevel},
    {"sfpFormat", &Vog12GStatus::inSfpFormat},
    {"sfpRate", &Vog12GStatus::inSfpRateLevel},
    {"selected", &Vog12GStatus::inputImgSource},
    {"source", &Vog12GStatus::inputVideoSource},
    {"color", &Vog12GStatus::inputColorSpace},
    {"range", &Vog12GStatus::inputRGBRange},
    {"mode3gb", &Vog12GStatus::input3gbMode},
    {"depth", &Vog12GStatus::inputBitDepth},
    {"scan", &Vog12GStatus::inputVideoFormat},
    {"switchOver", &Vog12GStatus::inputSwitchOver},
    {"group", &Vog12GStatus::inputAudioSource},
    {"channels", &Vog12GStatus::outputAudioChannels},
    {"analog", &Vog12GStatus::analogAudioChannels},
    {"connect", &Vog12GStatus::imageConnect},
    {"outFormat", &Vog12GStatus::imageHdmiOutFormat},
    {"outColor", &Vog12GStatus::imageHdmiOutColorSpace},
    {"outRange", &Vog12GStatus::imageHdmiOutColorRange},
    {"crop", &Vog12GStatus::imageHdmi2kCrop},
    {"pictureAudio", &Vog12GStatus::imageHdmiOutAudioCh},
    {"protocol", &Vog12GStatus::outputProtocol},
    {"outTabColor", &Vog12GStatus::outputColorSpace},
    {"outTabDepth", &Vog12GStatus::outputBitDepth},
    {"outTabRange", &Vog12GStatus::outputColorRange},
    {"outTabCrop", &Vog12GStatus::output2kCenterCut},
    {"colorimetry", &Vog12GStatus::outputColorimetry},
    {"hdr", &Vog12GStatus::outputHdr},
    {"ddr", &Vog12GStatus::ddrCalibration},
};

// Values that are plain strings, without a colour. The lamps entry joins the SDI lamp and the
// optical lamp with one blank, in that order, and the expected texts in lampByDataRate_data are
// built the same way.
const StatusFields<Vog12GStatus, QString> kPlain = {
    {"lamps", [](const Vog12GStatus& s) { return s.sdiLamp + " " + s.sfpLamp; }},
    {"captions",
     [](const Vog12GStatus& s) { return QString(s.outputCaptionsVisible ? "shown" : "hidden"); }},
    {"lineRate", &Vog12GStatus::hdmiLineRate},
};

// SDI locked at 12 Gb/s (3840x2160p59.94), SDI in use, a sink attached.
const QString kSdiLive = "48=52 49=24 50=01 65=01 67=40";

// Builds the Qt resource path of a lamp picture: "red" gives ":/media/images/ledreddot.png". The
// off lamp is a picture as well, not an empty path.
QString Lamp(const char* colour) {
    return QString(":/media/images/led%1dot.png").arg(colour);
}

} // namespace

// Feeds register images to DecodeVog12GStatus and compares the label texts and colours that come
// out. Rows write registers as decimal number and hex byte, such as "56=2A", and ImageOf turns
// them into the image; what the registers cannot tell, such as the analog pair and developer mode,
// goes in through a Vog12GRequest. labels covers the typical and idle cases, codeTables goes
// through the code values, and the remaining slots cover lamps, captions, the switch-over
// condition and the line-rate table.
class TestVog12GStatus : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // With no registers named, neither input is locked and no sink is attached. The
        // placeholders differ from label to label, two, five or six dashes, and are compared
        // exactly.
        QTest::newRow("idle: SDI format") << "sdiFormat"
                                          << ""
                                          << "--"
                                          << "red";
        QTest::newRow("idle: no input") << "selected"
                                        << ""
                                        << "Selected Input: No Input"
                                        << "red";
        QTest::newRow("idle: 3G-B dashes") << "mode3gb"
                                           << ""
                                           << "-----"
                                           << "red";
        QTest::newRow("idle: channels dashes") << "channels"
                                               << ""
                                               << "------"
                                               << "red";
        QTest::newRow("idle: disconnected") << "connect"
                                            << ""
                                            << "Disconnected"
                                            << "red";
        // 0x14 is raster 1 at rate 4. Raster 1 covers both SD formats and takes its name from the
        // rate: rate 4 gives 525 and rate 5 gives 625.
        QTest::newRow("525i29.97") << "sdiFormat"
                                   << "48=14 49=20 50=02"
                                   << "525i29.97"
                                   << "blue";
        // Raster 1 at rate 6 is neither SD format, so the raster turns to dashes while scan and
        // rate are still shown.
        QTest::newRow("--i24") << "sdiFormat"
                               << "48=16 49=20 50=02"
                               << "--i24"
                               << "blue";
        // Bit 5 of register 49 marks the SDI input as locked. The rate code below it is 0, which
        // is a real rate and not a missing one.
        QTest::newRow("1.5Gb/s") << "sdiRate"
                                 << "49=20"
                                 << "1.5Gb/s"
                                 << "blue";
        // 0x2A is the lock (0x20), level B (0x08) and rate code 2. Register 56 does for the
        // optical input what 49 does for SDI.
        QTest::newRow("3Gb/s Level B") << "sfpRate"
                                       << "56=2A"
                                       << "3Gb/s Level B"
                                       << "blue";
        QTest::newRow("3Gb/s Level A") << "sfpRate"
                                       << "56=22"
                                       << "3Gb/s Level A"
                                       << "blue";
        // A locked input with an unknown rate code gives an empty text, yet stays blue: the colour
        // follows the lock, not the text.
        QTest::newRow("data rate 6: no rate") << "sdiRate"
                                              << "49=26"
                                              << ""
                                              << "blue";
        // Registers 55, 56 and 57 are the optical counterparts of 48, 49 and 50: 0x68 is raster 6
        // at rate 8, and scan 3 is PsF.
        QTest::newRow("4096x2160PsF50") << "sfpFormat"
                                        << "55=68 56=20 57=03"
                                        << "4096x2160PsF50"
                                        << "blue";
        QTest::newRow("SDI in use") << "selected"
                                    << "49=20 65=01"
                                    << "Selected Input: SDI Input"
                                    << "blue";
        // The SDI input is locked, but selection code 3 names no input, so the text is red all the
        // same.
        QTest::newRow("no input on selection") << "source"
                                               << "49=20 65=03"
                                               << "No Input on Selection"
                                               << "red";
        // 0x32 selects the optical input (2) and 3G-B mode 3. The rate code in 0x28 is 0, so the
        // level B bit alone makes the mode show.
        QTest::newRow("3G-B of the optical input in use") << "mode3gb"
                                                          << "56=28 65=32"
                                                          << "B-DS Link 2"
                                                          << "blue";
        // Level B is set on the optical input while SDI is selected, so the mode stays at dashes.
        // The colour is still blue because one of the inputs is locked.
        QTest::newRow("3G-B of the SDI input without level B") << "mode3gb"
                                                               << "56=28 65=31"
                                                               << "-----"
                                                               << "blue";
        QTest::newRow("scan interlace") << "scan"
                                        << "49=20 64=02 65=01"
                                        << "Interlace"
                                        << "blue";
        // 0x0C is sampling 3, which has no name. The blank after the dashes is part of the
        // expected text.
        QTest::newRow("sampling 3") << "color"
                                    << "49=20 64=0C 65=01"
                                    << "------ "
                                    << "blue";
        // 0x84 is range bit 7 with sampling 1, RGB. For RGB the range is shown in black instead of
        // blue.
        QTest::newRow("RGB full, black") << "range"
                                         << "49=20 64=84 65=01"
                                         << "Full"
                                         << "black";
        // Sampling 0 is YCbCr, which shows no range here, and the dashes keep the usual blue.
        QTest::newRow("YCbCr: range coloured") << "range"
                                               << "49=20 64=00 65=01"
                                               << "-----"
                                               << "blue";
        QTest::newRow("12 Bit") << "depth"
                                << "49=20 64=20 65=01"
                                << "12 Bit"
                                << "blue";
        // 0x09 holds two fields: SDI in use (1) in the low bits and switch-over code 2 in bits
        // 3-2.
        QTest::newRow("switch-over to optical") << "switchOver"
                                                << "49=20 65=09"
                                                << "Optical Input"
                                                << "blue";
        QTest::newRow("switch-over 3") << "switchOver"
                                       << "49=20 65=0D"
                                       << "-----"
                                       << "blue";
        // 0x60 is channel code 1 with the group bit set. Two channels mean the first pair of the
        // group, so 9-10 and not 9-16.
        QTest::newRow("audio 9-16, two channels") << "pictureAudio"
                                                  << "49=20 67=40 70=60"
                                                  << "SDI Ch 9-10"
                                                  << "blue";
        // The same 0x60 as in the row above, but this label names the whole group whatever the
        // channel count.
        QTest::newRow("audio group 9-16") << "group"
                                          << "49=20 65=01 70=60"
                                          << "SDI Ch 9-16"
                                          << "blue";
        QTest::newRow("no audio") << "channels"
                                  << "49=20 65=01 70=00"
                                  << "No Audio"
                                  << "blue";
        // Channel code 3 reads as eight channels, just like code 2.
        QTest::newRow("eight channels") << "channels"
                                        << "49=20 65=01 70=C0"
                                        << "8 Channels"
                                        << "blue";
        // The pair comes from the request, which labels() sets to 7, and not from a register.
        QTest::newRow("analog pair 15+16") << "analog"
                                           << "49=20 65=01"
                                           << "SDI Ch 15+16"
                                           << "blue";
        // The sink alone turns the label blue; without a locked input there is no format to name.
        QTest::newRow("sink, no input: dashes in blue") << "outFormat"
                                                        << "67=40"
                                                        << "------"
                                                        << "blue";
        // Register 67 appears twice, in kSdiLive as 40 and here as 48. The later value has to win:
        // standard 0 from the 40 would read 1920x1080i.
        QTest::newRow("3840x2160p59.94") << "outFormat" << kSdiLive + " 66=02 67=48"
                                         << "3840x2160p59.94"
                                         << "blue";
        // Standard 5 has no scan letter, so the rate follows the raster directly: 2048x1556 and
        // then 59.94.
        QTest::newRow("2048x155659.94") << "outFormat"
                                        << "49=20 66=02 67=45"
                                        << "2048x155659.94"
                                        << "blue";
        // Standard 12 is unknown, and only the raster turns to dashes; rate 1 still adds 60.
        QTest::newRow("------60") << "outFormat"
                                  << "49=20 66=01 67=4C"
                                  << "------60"
                                  << "blue";
        QTest::newRow("422 YCbCr 10Bit") << "outColor"
                                         << "49=20 66=40 67=40"
                                         << "422 YCbCr 10Bit"
                                         << "blue";
        // 0xC0 is the range bit (0x80) and the sink bit (0x40). The range shows because output
        // sampling 1 is RGB.
        QTest::newRow("RGB output, full") << "outRange"
                                          << "49=20 66=10 67=C0"
                                          << "Full"
                                          << "blue";
        // The range bit is set as above, but sampling 0 is YCbCr, so the bit is not shown.
        QTest::newRow("YCbCr output: no range") << "outRange"
                                                << "49=20 66=00 67=C0"
                                                << "------"
                                                << "blue";
        QTest::newRow("Crop: On") << "crop"
                                  << "49=20 67=50"
                                  << "Crop: On"
                                  << "blue";
        // 0x10 is the crop bit without the sink bit 0x40: the caption is empty and not "Crop: On".
        QTest::newRow("no sink: no crop text") << "crop"
                                               << "49=20 67=10"
                                               << ""
                                               << "red";
        QTest::newRow("DVI") << "protocol"
                             << "49=20 67=40"
                             << "DVI"
                             << "blue";
        QTest::newRow("BT.2020 CL") << "colorimetry"
                                    << "49=20 67=40 68=04"
                                    << "BT.2020 CL"
                                    << "blue";
        QTest::newRow("colorimetry 5") << "colorimetry"
                                       << "49=20 67=40 68=05"
                                       << "------"
                                       << "blue";
        QTest::newRow("HDR on") << "hdr"
                                << "49=20 67=40 68=08"
                                << "On"
                                << "blue";
        // Bit 6 of register 65 alone decides, with no input locked and no sink attached.
        QTest::newRow("DDR pass") << "ddr"
                                  << "65=40"
                                  << "Pass"
                                  << "blue";
        // 0xBF sets each bit except bit 6, so no other bit can turn the result into a pass.
        QTest::newRow("DDR fail") << "ddr"
                                  << "65=BF"
                                  << "Fail"
                                  << "red";
    }
    void labels() {
        QFETCH(QString, label);
        QFETCH(QString, registers);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        Vog12GRequest request;
        // Only the "analog" label depends on this; 7 is the highest pair code, which gives
        // channels 15+16.
        request.analogPair = 7;
        const Vog12GStatus s = DecodeVog12GStatus(ImageOf(registers), request);
        // Stops the row at an unknown label name, before the table entry is called.
        QVERIFY(kLabels.contains(label));
        const StatusText shown = kLabels[label](s);
        QCOMPARE(shown.text, text);
        QCOMPARE(Colour(shown), colour);
    }

    // Every code of every table once. Registers written "49=20 65=01"; the analog pair is the
    // model's request.
    void codeTables_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // Puts the values in column order and turns the literals into QString, since QTest wants
        // each value in its column's type. The pair comes last as a parameter, so that only the
        // analog rows have to give it.
        const auto row = [](const char* name, const char* label, const QString& registers,
                            const char* text, const char* colour, int pair = 0) {
            QTest::newRow(name) << QString(label) << registers << pair << QString(text)
                                << QString(colour);
        };
        // SDI input format: register 48 raster and rate, 50 scan.
        row("raster 1 rate 5", "sdiFormat", "48=15 49=20 50=02", "625i25", "blue");
        row("raster 1 rate 1", "sdiFormat", "48=11 49=20 50=02", "--i60", "blue");
        row("raster 2 rate 1", "sdiFormat", "48=21 49=20 50=01", "1280x720p60", "blue");
        row("raster 3 rate 2", "sdiFormat", "48=32 49=20 50=02", "1920x1080i59.94", "blue");
        row("raster 4 rate 3", "sdiFormat", "48=43 49=20 50=03", "2048x1080PsF30", "blue");
        // Scan code 0 adds no letter, so 3840x2160 and 29.97 run together.
        row("raster 5 rate 4, scan 0", "sdiFormat", "48=54 49=20 50=00", "3840x216029.97", "blue");
        row("raster 6 rate 5", "sdiFormat", "48=65 49=20 50=01", "4096x2160p25", "blue");
        // Raster codes 0, 7 and 15 have no name; in these three rows the scan letter and the rate
        // still follow the dashes.
        row("raster 0 rate 6", "sdiFormat", "48=06 49=20 50=01", "--p24", "blue");
        row("raster 7 rate 7", "sdiFormat", "48=77 49=20 50=01", "--p23.98", "blue");
        row("raster 15 rate 8", "sdiFormat", "48=F8 49=20 50=01", "--p50", "blue");
        // A rate code outside 1 to 8 leaves the rate out and keeps the rest, so the text ends in
        // p.
        row("rate 0", "sdiFormat", "48=30 49=20 50=01", "1920x1080p", "blue");
        row("rate 9", "sdiFormat", "48=39 49=20 50=01", "1920x1080p", "blue");
        // The SDI registers hold a different format, 4096x2160 at 25, so reading the wrong input
        // would show at once.
        row("optical format", "sfpFormat", "48=65 49=20 50=02 55=32 56=20 57=01", "1920x1080p59.94",
            "blue");
        // Link rates, register 49 bits 2-0 (bit 3 level B).
        row("SDI 270Mb/s", "sdiRate", "49=29", "270Mb/s", "blue");
        row("SDI 3Gb/s level B", "sdiRate", "49=2A", "3Gb/s Level B", "blue");
        row("SDI 3Gb/s level A", "sdiRate", "49=22 56=2A", "3Gb/s Level A", "blue");
        // The level B bit is set here too (0x2B), but a level is named only at 3Gb/s.
        row("SDI 6Gb/s", "sdiRate", "49=2B", "6Gb/s", "blue");
        row("SDI 12Gb/s", "sdiRate", "49=2C", "12Gb/s", "blue");
        row("SDI rate 5", "sdiRate", "49=25", "", "blue");
        row("optical 1.5Gb/s", "sfpRate", "49=24 56=20", "1.5Gb/s", "blue");
        // Input in use, register 65 bits 1-0.
        row("source 0", "source", "49=20 65=00", "No Input on Selection", "red");
        // Both inputs are locked, so the selection code alone has to decide between them.
        row("source 1", "source", "49=20 56=20 65=01", "SDI Input", "blue");
        row("source 2", "selected", "56=20 65=02", "Selected Input: Optical Input", "blue");
        // 3G-B mode, register 65 bits 5-4, with the SDI input at level B.
        row("3G-B 0", "mode3gb", "49=28 65=01", "Level B-DL", "blue");
        row("3G-B 1", "mode3gb", "49=28 65=11", "Level B-DS", "blue");
        row("3G-B 2", "mode3gb", "49=28 65=21", "B-DS Link 1", "blue");
        row("3G-B 3", "mode3gb", "49=28 65=31", "B-DS Link 2", "blue");
        // Register 64: range (bit 7), depth (5-4), sampling (3-2), scan (1-0).
        row("scan 0", "scan", "49=20 64=B4 65=01", "------", "blue");
        // The rows for register 64 also set bits of the neighbouring fields: 0x25 is depth 2,
        // sampling 1 and scan 1. A mask that is too wide or shifted by one would give another
        // text.
        row("scan 1", "scan", "49=20 64=25 65=01", "Progressive", "blue");
        row("scan 2", "scan", "49=20 64=1A 65=01", "Interlace", "blue");
        row("scan 3", "scan", "49=20 64=03 65=01", "PsF", "blue");
        // 0xB3 sets the range, depth 3 and scan 3 and leaves only the sampling bits clear.
        row("sampling 0", "color", "49=20 64=B3 65=01", "422 YCbCr", "blue");
        row("sampling 1", "color", "49=20 64=05 65=01", "444 RGB", "blue");
        row("sampling 2", "color", "49=20 64=1A 65=01", "444 YCbCr", "blue");
        row("sampling 3", "color", "49=20 64=2F 65=01", "------ ", "blue");
        // 0x37 has range bit 7 clear and sampling 1, so the RGB range is the limited one, again in
        // black.
        row("RGB range 0", "range", "49=20 64=37 65=01", "SMPTE", "black");
        row("RGB range 1", "range", "49=20 64=85 65=01", "Full", "black");
        row("depth 0", "depth", "49=20 64=8F 65=01", "8 Bit", "blue");
        row("depth 1", "depth", "49=20 64=12 65=01", "10 Bit", "blue");
        row("depth 2", "depth", "49=20 64=23 65=01", "12 Bit", "blue");
        row("depth 3", "depth", "49=20 64=30 65=01", "------", "blue");
        // Switch-over, register 65 bits 3-2.
        row("switch-over 0", "switchOver", "49=20 65=F1", "Last Valid Input", "blue");
        row("switch-over 1", "switchOver", "49=20 65=05", "SDI Input", "blue");
        row("switch-over 2", "switchOver", "49=20 65=09", "Optical Input", "blue");
        // Audio, register 70: channels (bits 7-6), group (bit 5).
        row("group 0", "group", "49=20 65=01 70=C0", "SDI Ch 1-8", "blue");
        row("group 1", "group", "49=20 65=01 70=A0", "SDI Ch 9-16", "blue");
        // The group bit is set, but channel code 0 comes first: no channels are named.
        row("channels 0, group 1", "pictureAudio", "49=20 67=40 70=20", "No Audio", "blue");
        // 0x7F is channel code 1 with each lower bit set; the count must not change with them.
        row("channels 1", "channels", "49=20 65=01 70=7F", "2 Channels", "blue");
        row("channels 1, group 0", "pictureAudio", "49=20 67=40 70=40", "SDI Ch 1-2", "blue");
        row("channels 2", "channels", "49=20 65=01 70=80", "8 Channels", "blue");
        row("channels 2, group 0", "pictureAudio", "49=20 67=40 70=80", "SDI Ch 1-8", "blue");
        row("channels 3", "channels", "49=20 65=01 70=C0", "8 Channels", "blue");
        row("channels 3, group 1", "pictureAudio", "49=20 67=40 70=E0", "SDI Ch 9-16", "blue");
        // The requested analog pair.
        row("pair 0", "analog", "49=20 65=01", "SDI Ch 1+2", "blue", 0);
        // Pair n names channels 2n+1 and 2n+2, so pair 1 gives 3+4 and pair 7 gives 15+16.
        row("pair 1", "analog", "49=20 65=01", "SDI Ch 3+4", "blue", 1);
        row("pair 2", "analog", "49=20 65=01", "SDI Ch 5+6", "blue", 2);
        row("pair 3", "analog", "49=20 65=01", "SDI Ch 7+8", "blue", 3);
        row("pair 4", "analog", "49=20 65=01", "SDI Ch 9+10", "blue", 4);
        row("pair 5", "analog", "49=20 65=01", "SDI Ch 11+12", "blue", 5);
        row("pair 6", "analog", "49=20 65=01", "SDI Ch 13+14", "blue", 6);
        row("pair 7", "analog", "49=20 65=01", "SDI Ch 15+16", "blue", 7);
        // HDMI output: register 66 depth (7-6), sampling (5-4), rate (3-0); 67 range, hot
        // plug, protocol, crop, standard.
        const QString live = "49=20 ";
        // 0x3F clears just the depth bits. Output depths are written without a blank, "8Bit",
        // unlike the input's "8 Bit".
        row("out depth 0", "outTabDepth", live + "66=3F 67=40", "8Bit", "blue");
        row("out depth 1", "outTabDepth", live + "66=40 67=40", "10Bit", "blue");
        row("out depth 2", "outTabDepth", live + "66=80 67=40", "12Bit", "blue");
        row("out depth 3", "outTabDepth", live + "66=C0 67=40", "------", "blue");
        // The sampling names end in a blank, which the combined outColor label needs to part them
        // from the depth.
        row("out sampling 0", "outTabColor", live + "66=CF 67=40", "422 YCbCr ", "blue");
        row("out sampling 1", "outTabColor", live + "66=10 67=40", "444 RGB ", "blue");
        row("out sampling 2", "outTabColor", live + "66=20 67=40", "444 YCbCr ", "blue");
        // Code 3 is 420 YCbCr on the output, whereas on the input it has no name.
        row("out sampling 3", "outTabColor", live + "66=30 67=40", "420 YCbCr ", "blue");
        row("sampling 1 depth 2", "outColor", live + "66=90 67=40", "444 RGB 12Bit", "blue");
        // An unknown depth replaces only its own half of the combined text.
        row("sampling 3 depth 3", "outColor", live + "66=F0 67=40", "420 YCbCr ------", "blue");
        row("out range 0", "outTabRange", live + "66=10 67=7F", "SMPTE", "blue");
        row("out range 1", "outTabRange", live + "66=10 67=C0", "Full", "blue");
        row("standard 0 rate 1", "outFormat", live + "66=01 67=40", "1920x1080i60", "blue");
        row("standard 1 rate 2", "outFormat", live + "66=02 67=41", "1280x720p59.94", "blue");
        row("standard 2 rate 3", "outFormat", live + "66=03 67=42", "480i30", "blue");
        row("standard 3 rate 4", "outFormat", live + "66=04 67=43", "576i29.97", "blue");
        row("standard 4 rate 5", "outFormat", live + "66=05 67=44", "1920x1080p25", "blue");
        row("standard 5 rate 6", "outFormat", live + "66=06 67=45", "2048x155624", "blue");
        row("standard 6 rate 7", "outFormat", live + "66=07 67=46", "2048x1080p23.98", "blue");
        row("standard 7 rate 8", "outFormat", live + "66=08 67=47", "2048x1080i50", "blue");
        // Rates 0 and 9 are left blank after a known standard, the same rule as for the input
        // formats.
        row("standard 8 rate 0", "outFormat", live + "66=00 67=48", "3840x2160p", "blue");
        row("standard 9 rate 9", "outFormat", live + "66=09 67=49", "4096x2160p", "blue");
        row("standard 10 rate 1", "outFormat", live + "66=01 67=4A", "------60", "blue");
        // With both codes unknown, only the six dashes remain.
        row("standard 15 rate 15", "outFormat", live + "66=0F 67=4F", "------", "blue");
        // 0xDF sets each bit except bit 5, the protocol bit.
        row("protocol 0", "protocol", live + "67=DF", "DVI", "blue");
        row("protocol 1", "protocol", live + "67=60", "HDMI", "blue");
        row("crop 0", "outTabCrop", live + "67=EF", "Off", "blue");
        row("crop 1", "outTabCrop", live + "67=50", "On", "blue");
        // The picture caption carries the "Crop: " prefix; the output tab's label in the rows
        // above shows the bare state.
        row("crop 0 caption", "crop", live + "67=40", "Crop: Off", "blue");
        // Register 68: HDR (bit 3), colorimetry (2-0).
        row("colorimetry 0", "colorimetry", live + "67=40 68=08", "No Data", "blue");
        row("colorimetry 1", "colorimetry", live + "67=40 68=01", "Rec.601", "blue");
        row("colorimetry 2", "colorimetry", live + "67=40 68=02", "Rec.709", "blue");
        row("colorimetry 3", "colorimetry", live + "67=40 68=03", "BT.2020 Non-CL", "blue");
        // HDR bit 3 is set as well, and the colorimetry still reads 4 from the three bits below
        // it.
        row("colorimetry 4", "colorimetry", live + "67=40 68=0C", "BT.2020 CL", "blue");
        row("colorimetry 7", "colorimetry", live + "67=40 68=07", "------", "blue");
        row("HDR off", "hdr", live + "67=40 68=F7", "Off", "blue");
    }
    void codeTables() {
        QFETCH(QString, label);
        QFETCH(QString, registers);
        QFETCH(int, pair);
        Vog12GRequest request;
        // Each row brings its own pair, unlike labels(), where it is fixed. Text and colour are
        // then compared with the columns of those names.
        request.analogPair = pair;
        const Vog12GStatus s = DecodeVog12GStatus(ImageOf(registers), request);
        QVERIFY(kLabels.contains(label));
        const StatusText shown = kLabels[label](s);
        QTEST(shown.text, "text");
        QTEST(Colour(shown), "colour");
    }

    // The lamp of a locked input follows its data rate; an unlocked one is off.
    void lampByDataRate_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("lamps");
        // Rate code 4 is present but lock bit 5 is clear, so the lamp stays off instead of turning
        // blue.
        QTest::newRow("unlocked") << "49=04" << Lamp("off") + " " + Lamp("off");
        // Rate code 0 with the lock set has a colour of its own, which tells a locked input at
        // 1.5Gb/s from an unlocked one.
        QTest::newRow("0 red") << "49=20" << Lamp("red") + " " + Lamp("off");
        QTest::newRow("1 green") << "49=21" << Lamp("green") + " " + Lamp("off");
        // Only the optical input is locked, so the colour has to appear in the second place.
        QTest::newRow("2 amber, optical") << "56=22" << Lamp("off") + " " + Lamp("amber");
        QTest::newRow("3 purple") << "49=23" << Lamp("purple") + " " + Lamp("off");
        QTest::newRow("4 blue") << "49=24" << Lamp("blue") + " " + Lamp("off");
        // Codes above 4 have no colour: the input is locked, yet its lamp looks the same as an
        // unlocked one.
        QTest::newRow("5 off") << "49=25" << Lamp("off") + " " + Lamp("off");
        QTest::newRow("7 off") << "49=27" << Lamp("off") + " " + Lamp("off");
    }
    void lampByDataRate() {
        QFETCH(QString, registers);
        QFETCH(QString, lamps);
        QCOMPARE(kPlain["lamps"](DecodeVog12GStatus(ImageOf(registers), {})), lamps);
    }

    // The output captions show only with a sink and a locked input; the line rate only then,
    // and in developer mode.
    void captionsAndLineRate_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<bool>("developer");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QString>("lineRate");
        // Register 128 holds the line-rate code; 1 is 5G940000 in lineRateTable_data.
        QTest::newRow("live, developer") << kSdiLive + " 128=01" << true << "shown"
                                         << "5G940000";
        QTest::newRow("live, user") << kSdiLive + " 128=01" << false << "shown"
                                    << "";
        // Developer mode is on and a code is present, but with no locked input both the captions
        // and the line rate stay away. The next row removes the sink instead.
        QTest::newRow("sink without input") << "67=40 128=01" << true << "hidden"
                                            << "";
        QTest::newRow("input without sink") << "49=20 128=01" << true << "hidden"
                                            << "";
        // The code is the low five bits of register 128: 0xFF & 0x1F = 31. The table has no text
        // for it, so the line rate is empty although the captions are shown.
        QTest::newRow("every bit set: code 31") << "49=FF 67=FF 128=FF" << true << "shown"
                                                << "";
    }
    void captionsAndLineRate() {
        QFETCH(QString, registers);
        QFETCH(bool, developer);
        QFETCH(QString, captions);
        QFETCH(QString, lineRate);
        Vog12GRequest request;
        request.developer = developer;
        const Vog12GStatus s = DecodeVog12GStatus(ImageOf(registers), request);
        QCOMPARE(kPlain["captions"](s), captions);
        QCOMPARE(kPlain["lineRate"](s), lineRate);
    }

    // The switch-over text only while the video source is "Auto Switch Over".
    void switchOverOnlyForAuto() {
        Vog12GRequest request;
        // Register 65 holds 05, which codeTables expects as "SDI Input"; only this flag turns the
        // text into dashes.
        request.autoSwitchOver = false;
        const Vog12GStatus s = DecodeVog12GStatus(ImageOf("49=20 65=05"), request);
        QCOMPARE(s.inputSwitchOver.text, QString("-----"));
    }

    void lineRateTable_data() {
        // The column type is unsigned, so the rows need the u suffix: a plain int would not match
        // it.
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("text");
        // Code 0 has a text of its own and is not treated as unknown.
        QTest::newRow("0") << 0u << "HDMI LR = NULL";
        QTest::newRow("8") << 8u << "0G928125";
        QTest::newRow("1") << 1u << "5G940000";
        QTest::newRow("2") << 2u << "2G970000";
        QTest::newRow("3") << 3u << "1G485000";
        QTest::newRow("4") << 4u << "0G742500";
        QTest::newRow("5") << 5u << "0G270000";
        QTest::newRow("6") << 6u << "3G712500";
        QTest::newRow("7") << 7u << "1G856250";
        QTest::newRow("9") << 9u << "0G337500";
        QTest::newRow("10") << 10u << "4G455000";
        QTest::newRow("11") << 11u << "2G227500";
        QTest::newRow("12") << 12u << "1G113750";
        QTest::newRow("13") << 13u << "0G405000";
        QTest::newRow("14") << 14u << "0G556875";
        QTest::newRow("15") << 15u << "0G540000";
        QTest::newRow("16") << 16u << "0G250000";
        // Codes above 16 give an empty text; 17 is the first of them, and 31 is the highest that
        // five bits can hold.
        QTest::newRow("31") << 31u << "";
        QTest::newRow("17") << 17u << "";
        QTest::newRow("63") << 63u << "";
    }
    void lineRateTable() {
        QFETCH(unsigned, code);
        QFETCH(QString, text);
        QCOMPARE(HdmiLineRateText(code), text);
    }
};

QTEST_APPLESS_MAIN(TestVog12GStatus)

#include "test_vog12g_status.moc"
