// VOG-12G status display: register bytes in, label texts, colours, lock lamps and the output
// captions shown only with a sink and a locked input out; the line-rate table.
#include "line_rate.h"
#include "status_check.h"
#include "test_main.h"
#include "vog12g_status.h"

#include <QtTest>

namespace {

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
    {"colorimetry", &Vog12GStatus::outputColorimetry},
    {"hdr", &Vog12GStatus::outputHdr},
    {"ddr", &Vog12GStatus::ddrCalibration},
};

const StatusFields<Vog12GStatus, QString> kPlain = {
    {"lamps", [](const Vog12GStatus& s) { return s.sdiLamp + " " + s.sfpLamp; }},
    {"captions",
     [](const Vog12GStatus& s) { return QString(s.outputCaptionsVisible ? "shown" : "hidden"); }},
    {"lineRate", &Vog12GStatus::hdmiLineRate},
};

// SDI locked at 12 Gb/s (3840x2160p59.94), SDI in use, a sink attached.
const QString kSdiLive = "48=52 49=24 50=01 65=01 67=40";

QString Lamp(const char* colour) {
    return QString(":/media/images/led%1dot.png").arg(colour);
}

} // namespace

class TestVog12GStatus : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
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
        QTest::newRow("525i29.97") << "sdiFormat"
                                   << "48=14 49=20 50=02"
                                   << "525i29.97"
                                   << "blue";
        QTest::newRow("--i24") << "sdiFormat"
                               << "48=16 49=20 50=02"
                               << "--i24"
                               << "blue";
        QTest::newRow("1.5Gb/s") << "sdiRate"
                                 << "49=20"
                                 << "1.5Gb/s"
                                 << "blue";
        QTest::newRow("3Gb/s Level B") << "sfpRate"
                                       << "56=2A"
                                       << "3Gb/s Level B"
                                       << "blue";
        QTest::newRow("3Gb/s Level A") << "sfpRate"
                                       << "56=22"
                                       << "3Gb/s Level A"
                                       << "blue";
        QTest::newRow("data rate 6: no rate") << "sdiRate"
                                              << "49=26"
                                              << ""
                                              << "blue";
        QTest::newRow("4096x2160PsF50") << "sfpFormat"
                                        << "55=68 56=20 57=03"
                                        << "4096x2160PsF50"
                                        << "blue";
        QTest::newRow("SDI in use") << "selected"
                                    << "49=20 65=01"
                                    << "Selected Input: SDI Input"
                                    << "blue";
        QTest::newRow("no input on selection") << "source"
                                               << "49=20 65=03"
                                               << "No Input on Selection"
                                               << "red";
        QTest::newRow("3G-B of the optical input in use") << "mode3gb"
                                                          << "56=28 65=32"
                                                          << "B-DS Link 2"
                                                          << "blue";
        QTest::newRow("3G-B of the SDI input without level B") << "mode3gb"
                                                               << "56=28 65=31"
                                                               << "-----"
                                                               << "blue";
        QTest::newRow("scan interlace") << "scan"
                                        << "49=20 64=02 65=01"
                                        << "Interlace"
                                        << "blue";
        QTest::newRow("sampling 3") << "color"
                                    << "49=20 64=0C 65=01"
                                    << "------ "
                                    << "blue";
        QTest::newRow("RGB full, black") << "range"
                                         << "49=20 64=84 65=01"
                                         << "Full"
                                         << "black";
        QTest::newRow("YCbCr: range coloured") << "range"
                                               << "49=20 64=00 65=01"
                                               << "-----"
                                               << "blue";
        QTest::newRow("12 Bit") << "depth"
                                << "49=20 64=20 65=01"
                                << "12 Bit"
                                << "blue";
        QTest::newRow("switch-over to optical") << "switchOver"
                                                << "49=20 65=09"
                                                << "Optical Input"
                                                << "blue";
        QTest::newRow("switch-over 3") << "switchOver"
                                       << "49=20 65=0D"
                                       << "-----"
                                       << "blue";
        QTest::newRow("audio 9-16, two channels") << "pictureAudio"
                                                  << "49=20 67=40 70=60"
                                                  << "SDI Ch 9-10"
                                                  << "blue";
        QTest::newRow("audio group 9-16") << "group"
                                          << "49=20 65=01 70=60"
                                          << "SDI Ch 9-16"
                                          << "blue";
        QTest::newRow("no audio") << "channels"
                                  << "49=20 65=01 70=00"
                                  << "No Audio"
                                  << "blue";
        QTest::newRow("eight channels") << "channels"
                                        << "49=20 65=01 70=C0"
                                        << "8 Channels"
                                        << "blue";
        QTest::newRow("analog pair 15+16") << "analog"
                                           << "49=20 65=01"
                                           << "SDI Ch 15+16"
                                           << "blue";
        QTest::newRow("sink, no input: dashes in blue") << "outFormat"
                                                        << "67=40"
                                                        << "------"
                                                        << "blue";
        QTest::newRow("3840x2160p59.94") << "outFormat" << kSdiLive + " 66=02 67=48"
                                         << "3840x2160p59.94"
                                         << "blue";
        QTest::newRow("2048x155659.94") << "outFormat"
                                        << "49=20 66=02 67=45"
                                        << "2048x155659.94"
                                        << "blue";
        QTest::newRow("------60") << "outFormat"
                                  << "49=20 66=01 67=4C"
                                  << "------60"
                                  << "blue";
        QTest::newRow("422 YCbCr 10Bit") << "outColor"
                                         << "49=20 66=40 67=40"
                                         << "422 YCbCr 10Bit"
                                         << "blue";
        QTest::newRow("RGB output, full") << "outRange"
                                          << "49=20 66=10 67=C0"
                                          << "Full"
                                          << "blue";
        QTest::newRow("YCbCr output: no range") << "outRange"
                                                << "49=20 66=00 67=C0"
                                                << "------"
                                                << "blue";
        QTest::newRow("Crop: On") << "crop"
                                  << "49=20 67=50"
                                  << "Crop: On"
                                  << "blue";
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
        QTest::newRow("DDR pass") << "ddr"
                                  << "65=40"
                                  << "Pass"
                                  << "blue";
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
        request.analogPair = 7;
        const Vog12GStatus s = DecodeVog12GStatus(ImageOf(registers), request);
        QVERIFY(kLabels.contains(label));
        const StatusText shown = kLabels[label](s);
        QCOMPARE(shown.text, text);
        QCOMPARE(Colour(shown), colour);
    }

    // The lamp of a locked input follows its data rate; an unlocked one is off.
    void lampByDataRate_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("lamps");
        QTest::newRow("unlocked") << "49=04" << Lamp("off") + " " + Lamp("off");
        QTest::newRow("0 red") << "49=20" << Lamp("red") + " " + Lamp("off");
        QTest::newRow("1 green") << "49=21" << Lamp("green") + " " + Lamp("off");
        QTest::newRow("2 amber, optical") << "56=22" << Lamp("off") + " " + Lamp("amber");
        QTest::newRow("3 purple") << "49=23" << Lamp("purple") + " " + Lamp("off");
        QTest::newRow("4 blue") << "49=24" << Lamp("blue") + " " + Lamp("off");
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
        QTest::newRow("live, developer") << kSdiLive + " 128=01" << true << "shown"
                                         << "5G940000";
        QTest::newRow("live, user") << kSdiLive + " 128=01" << false << "shown"
                                    << "";
        QTest::newRow("sink without input") << "67=40 128=01" << true << "hidden"
                                            << "";
        QTest::newRow("input without sink") << "49=20 128=01" << true << "hidden"
                                            << "";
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
        request.autoSwitchOver = false;
        const Vog12GStatus s = DecodeVog12GStatus(ImageOf("49=20 65=05"), request);
        QCOMPARE(s.inputSwitchOver.text, QString("-----"));
    }

    void lineRateTable_data() {
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "HDMI LR = NULL";
        QTest::newRow("8") << 8u << "0G928125";
        QTest::newRow("16") << 16u << "0G250000";
        QTest::newRow("17") << 17u << "";
        QTest::newRow("63") << 63u << "";
    }
    void lineRateTable() {
        QFETCH(unsigned, code);
        QFETCH(QString, text);
        QCOMPARE(HdmiLineRateText(code), text);
    }
};

DALVOR_TEST_APPLESS_MAIN(test_vog12g_status, TestVog12GStatus)
#include "test_vog12g_status.moc"
