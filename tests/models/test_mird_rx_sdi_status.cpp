// ZUDERA-R status: registers decoded by the model, the transport of the SDI outputs,
// the input and output format names, the reference check, and the texts and colours of the
// status display against the settings.
#include "mird_rx_sdi_settings.h"
#include "mird_rx_sdi_status.h"
#include "model_rig.h"
#include "status_check.h"

#include <QtTest>

namespace {

// Runs the same chain for each display and lamp check: a register string becomes an image, the
// model decodes it to signals, the transport code in the signals becomes an SDI transport, and all
// of it is described against the model's settings. A row can therefore fail because of any of
// these steps, not only the last one.
MirdRxSdiStatus Describe(const QString& registers, const Values& settings) {
    // The rig is declared before the model so that it is destroyed after it; the model is built on
    // the rig's engine.
    OfflineRig rig;
    CMirdRxSdi m(*rig.engine, 0, 0);
    // The settings must be in the model before the description is made, because several texts and
    // colours depend on the setting as well as on the registers.
    Apply(m, settings);
    const MirdRxSdiSignals decoded = m.ParseHardwareStatusRegisters(ImageOf(registers));
    MirdSdiTransport transport;
    // The result is dropped here: a code above 21 would leave the transport as it was constructed.
    // The rows in this file that come through here keep register 19's code at 21 (0x15) or below.
    ParseMirdSdiOutStatus(decoded.sdiOutTransport, transport);
    return DescribeMirdRxSdiStatus(decoded, transport, m);
}

using S = MirdRxSdiStatus;
// Each key is the second argument of the AddStatusRow calls below, so a renamed key has to be
// changed in the rows too. The array getters count from zero: "sdi3" reads element 2.
const StatusFields<S> kFields = {
    {"protocol", [](const S& s) { return s.imageHbInProtocol; }},
    {"in format", [](const S& s) { return s.imageHbInFormat; }},
    {"in colour", [](const S& s) { return s.imageHbInColorSpace; }},
    {"bpp", [](const S& s) { return s.imageHbInBitDepth; }},
    {"in range", [](const S& s) { return s.inputRGBRange; }},
    {"hdmi", [](const S& s) { return s.imageHdmiOutProtocol; }},
    {"sdi1", [](const S& s) { return s.imageSdiOutFormat[0]; }},
    {"sdi3", [](const S& s) { return s.imageSdiOutFormat[2]; }},
    {"sdi1 colour", [](const S& s) { return s.imageSdiOutColorSpace[0]; }},
    {"out colour", [](const S& s) { return s.outputColorSpace; }},
    {"out range", [](const S& s) { return s.outputRGBRange; }},
    {"psf", [](const S& s) { return s.outputEnablePtoPsF; }},
    {"3G", [](const S& s) { return s.output3GSDIMode; }},
    {"da", [](const S& s) { return s.outputDaFunction; }},
    {"lfr", [](const S& s) { return s.outputLFR; }},
    {"mapping", [](const S& s) { return s.outputMapping; }},
    {"dcv", [](const S& s) { return s.outputDcv; }},
    {"hfr", [](const S& s) { return s.outputFdrop; }},
    {"ref valid", [](const S& s) { return s.extRefValid; }},
    {"genlock", [](const S& s) { return s.genlock; }},
    {"ref", [](const S& s) { return s.extRef; }},
};

// The base for With(kAuto, index, value). The indexes follow the order of the preset keys: 0 input
// range, 1 output range, 2 output colour space, 7 link format, 9 3G level. Each of these is 0
// here.
const Values kAuto = kMirdRxSdiFactory;
// A locked 1080p59.94 HDMI input (RGB, 30 bits), all four outputs on, transport 10 (1080p 3G-A)
// at 59.94.
const QString kLocked = "16=B5 17=43 18=09 19=0A 20=0F 21=02";

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which fills its rows. Renaming only one of a pair breaks the link between them.
class TestMirdRxSdiStatus : public QObject {
    Q_OBJECT

private slots:
    // One image with a distinctive value in nearly every field, so that a wrong shift or mask
    // shows. Register numbers are decimal and their values hexadecimal.
    void decode() {
        // The image is a temporary that lives until the end of this whole statement, so the
        // pointer from data() is good for the call but must not be stored for later.
        const MirdRxSdiSignals s = DecodeMirdRxSdiSignals(
            ImageOf("16=B5 17=E4 18=5A 19=F2 20=1A 21=6B 22=23 23=40 24=06 32=32 33=03 36=FD "
                    "37=9E")
                .data());
        // 16=B5 is 1011 0101: bit 7 is the lock, bit 5 the protocol (HDMI rather than DVI), bit 4
        // the fractional rate, and the low bits give rate 5.
        QVERIFY(s.hdmiLock && s.hdmiProtocol && s.hdmiFractionRate);
        QCOMPARE(s.hdmiFrameRate, 5);
        // 17=E4 is 11 10 0100: scan type 3, cinema 2, raster 4.
        QCOMPARE(s.hdmiScanType, 3);
        QCOMPARE(s.hdmiDigitalCinema, 2);
        QCOMPARE(s.hdmiVidStd, 4);
        // The lamp state is not a register field. It follows from the lock and raster 4, as the
        // lamp rows below show.
        QCOMPARE(s.ledState, 3);
        // 18=5A is 0 1 011 010: range 1, depth 3, colour space 2.
        QCOMPARE(s.hdmiColorRange, 1);
        QCOMPARE(s.hdmiBitDepth, 3);
        QCOMPARE(s.hdmiColorSpace, 2);
        // 19=F2 has its top three bits set as well; only the low five count, and 0x12 is 18.
        QCOMPARE(s.sdiOutTransport, 18);
        QVERIFY(s.daStatus);
        // 20=1A is 0001 1010: bit 4 is the DA state and bits 0 to 3 are outputs 1 to 4, lowest bit
        // first, so outputs 2 and 4 are on. The parentheses keep the commas in the braces from
        // splitting the macro's arguments.
        QCOMPARE(s.sdiEnabled, (std::array<bool, 4>{false, true, false, true}));
        // 21=6B is 0 1 10 1011: down-conversion 1, HFR mode 2, transport frame rate 11.
        QCOMPARE(s.outputDownconvertStatus, 1);
        QCOMPARE(s.outputFdropStatus, 2);
        QCOMPARE(s.sdiTpFrameRate, 11);
        QCOMPARE(s.sdiDigitalCinema, 2);
        QCOMPARE(s.sdiFmtVidStd, 3);
        // 23=40 has bit 6 set and bit 5 clear, which makes the two-bit mapping 2.
        QCOMPARE(s.outputMappingStatus, 2);
        QCOMPARE(s.sdiColorSpace, 6);
        QCOMPARE(s.extRefStd, 3);
        QCOMPARE(s.extRefFps, 2);
        QVERIFY(s.extRefSource && s.extRefLocked);
        // 36=FD has its upper bits set too; the version is the low three bits, 101, which is 5.
        QCOMPARE(s.pcbVersion, 5);
        QCOMPARE(s.pcbTempRaw, 0x9E);
    }

    // The lamp by lock and the input's raster.
    void lamp_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<int>("state");
        QTest::newRow("not locked") << "16=00 17=03" << 0;
        QTest::newRow("480") << "16=80 17=00" << 1;
        // The high half of register 17 is filled here to show that scan type and cinema do not
        // affect the lamp; raster 1 alone decides.
        QTest::newRow("576") << "16=80 17=F1" << 1;
        QTest::newRow("720") << "16=80 17=02" << 2;
        QTest::newRow("1080") << "16=80 17=03" << 2;
        QTest::newRow("2160") << "16=80 17=04" << 3;
        // A locked input with a raster beyond 4 gives the same state 0 as no lock at all.
        QTest::newRow("raster 5") << "16=80 17=05" << 0;
        QTest::newRow("raster 15") << "16=80 17=0F" << 0;
    }
    void lamp() {
        QFETCH(QString, registers);
        QFETCH(int, state);
        QCOMPARE(DecodeMirdRxSdiSignals(ImageOf(registers).data()).ledState, state);
    }

    // The model decodes as DecodeMirdRxSdiSignals and keeps nothing of it; the temperature is
    // the register less 128.
    void modelParses_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<int>("temperature");
        QTest::newRow("30 degrees") << "37=9E" << 30;
        QTest::newRow("-128 degrees") << "37=00" << -128;
        QTest::newRow("-1 degree") << "37=7F" << -1;
    }
    void modelParses() {
        QFETCH(QString, registers);
        QFETCH(int, temperature);
        OfflineRig rig;
        // The model is const, so this compiles only while parsing does not need to modify it.
        const CMirdRxSdi m(*rig.engine, 0, 0);
        const RegisterImage image = ImageOf(registers);
        const MirdRxSdiSignals decoded = m.ParseHardwareStatusRegisters(image);
        QCOMPARE(decoded.pcbTempRaw - 128, temperature);
        // An empty image between two parses of the real one would show any value carried over: the
        // register reads as 0 here, and the next line must give the first result again. It also
        // shows that registers not named in the string read as 0.
        QCOMPARE(m.ParseHardwareStatusRegisters(ImageOf("")).pcbTempRaw, 0);
        QCOMPARE(m.ParseHardwareStatusRegisters(image).pcbTempRaw, decoded.pcbTempRaw);
        QCOMPARE(Describe(registers, kAuto).temperature, QString::number(temperature));
    }

    // Transport codes 0 to 21 set the transport; any other code keeps it.
    void transport_data() {
        QTest::addColumn<int>("code");
        // Scan is 0 interlaced, 1 progressive, 2 PsF. Raster is 0 to 4 for 480, 576, 720, 1080 and
        // 2160. Bandwidth is 0 for 3G-A, 1 for 3G-B, 2 and 3 for 6G, 4 for 1.5G, 5 for SD. Links
        // are 0 single, 1 dual, 2 quad.
        QTest::addColumn<QList<int>>("transport"); // scan, raster, bandwidth, links
        QTest::newRow("0 480i SD") << 0 << QList<int>{0, 0, 5, 0};
        QTest::newRow("1 576i SD") << 1 << QList<int>{0, 1, 5, 0};
        QTest::newRow("2 1080i 1.5G") << 2 << QList<int>{0, 3, 4, 0};
        QTest::newRow("3 1080i 3G-B") << 3 << QList<int>{0, 3, 1, 0};
        QTest::newRow("4 1080i 3G-A") << 4 << QList<int>{0, 3, 0, 0};
        QTest::newRow("5 PsF 1.5G") << 5 << QList<int>{2, 3, 4, 0};
        QTest::newRow("6 1080p 1.5G") << 6 << QList<int>{1, 3, 4, 0};
        QTest::newRow("7 720p 1.5G") << 7 << QList<int>{1, 2, 4, 0};
        QTest::newRow("8 720p 3G-A") << 8 << QList<int>{1, 2, 0, 0};
        QTest::newRow("9 1080p 3G-B") << 9 << QList<int>{1, 3, 1, 0};
        QTest::newRow("10 1080p 3G-A") << 10 << QList<int>{1, 3, 0, 0};
        QTest::newRow("11 dual 1.5G") << 11 << QList<int>{1, 3, 4, 1};
        QTest::newRow("12 1080p 3G-B") << 12 << QList<int>{1, 3, 1, 0};
        QTest::newRow("13 1080p 3G-A") << 13 << QList<int>{1, 3, 0, 0};
        QTest::newRow("14 PsF quad") << 14 << QList<int>{2, 3, 4, 2};
        QTest::newRow("15 quad 1.5G") << 15 << QList<int>{1, 3, 4, 2};
        QTest::newRow("16 quad 3G-B") << 16 << QList<int>{1, 3, 1, 2};
        QTest::newRow("17 quad 3G-A") << 17 << QList<int>{1, 3, 0, 2};
        QTest::newRow("18 PsF 3G-B dual") << 18 << QList<int>{2, 3, 1, 1};
        QTest::newRow("19 3G-B dual") << 19 << QList<int>{1, 3, 1, 1};
        QTest::newRow("20 6G") << 20 << QList<int>{1, 4, 3, 0};
        QTest::newRow("21 6G") << 21 << QList<int>{1, 4, 2, 0};
        // Expects the values of the row for code 18, which the test parses first.
        QTest::newRow("22 keeps 18") << 22 << QList<int>{2, 3, 1, 1};
        QTest::newRow("31 keeps 18") << 31 << QList<int>{2, 3, 1, 1};
    }
    void transport() {
        QFETCH(int, code);
        QFETCH(QList<int>, transport);
        MirdSdiTransport t;
        // Code 18 is parsed first so that the transport holds known values, none of them 0. A
        // refused code must leave them, and an accepted one must overwrite all four fields, zeros
        // included.
        QVERIFY(ParseMirdSdiOutStatus(18, t));
        QCOMPARE(ParseMirdSdiOutStatus(code, t), code <= 21);
        // The extra parentheses keep the commas of the list from being read as macro arguments.
        QCOMPARE((QList<int>{t.scanType, t.raster, t.bandwidth, t.requiredBnc}), transport);
    }

    void inputNames_data() {
        // Rate codes are 0 for 24, 1 for 25, 2 for 30, 4 for 50 and 5 for 60. The fractional flag
        // turns 24, 30 and 60 into 23.98, 29.97 and 59.94.
        QTest::addColumn<QList<int>>("args"); // raster, scan, cinema, rate, fractional
        QTest::addColumn<QString>("name");
        QTest::newRow("1080p59.94") << QList<int>{3, 1, 0, 5, 1} << "1920x1080p59.94";
        QTest::newRow("2K 24") << QList<int>{3, 1, 1, 0, 0} << "2048x1080p24";
        // There is no fractional form of 25, so the flag is set here and must change nothing; the
        // 3840x2160p50 row does the same for 50.
        QTest::newRow("576i25") << QList<int>{1, 0, 0, 1, 1} << "576i25";
        // Rate 3 is a gap between valid codes, so a check of the upper limit alone would not catch
        // it.
        QTest::newRow("720 rate 3") << QList<int>{2, 1, 0, 3, 1} << "Unknown Video Format";
        QTest::newRow("raster 5") << QList<int>{5, 1, 0, 1, 0} << "Unknown Video Format";
        // Every raster and rate code once.
        QTest::newRow("480i23.98") << QList<int>{0, 0, 1, 0, 1} << "480i23.98";
        // Scan 2 still gives "p", and cinema 1 does not change the width at 720. Cinema matters
        // only for 1080 and 2160.
        QTest::newRow("1280x720p30") << QList<int>{2, 2, 1, 2, 0} << "1280x720p30";
        // Only cinema 1 gives the 2048 width; cinema 2 keeps 1920.
        QTest::newRow("1920x1080i29.97") << QList<int>{3, 0, 2, 2, 1} << "1920x1080i29.97";
        QTest::newRow("3840x2160p50") << QList<int>{4, 1, 0, 4, 1} << "3840x2160p50";
        QTest::newRow("4096x2160p60") << QList<int>{4, 3, 1, 5, 0} << "4096x2160p60";
        QTest::newRow("rate 6") << QList<int>{3, 1, 0, 6, 0} << "Unknown Video Format";
        QTest::newRow("raster 15") << QList<int>{15, 1, 0, 1, 0} << "Unknown Video Format";
    }
    void inputNames() {
        QFETCH(QList<int>, args);
        QFETCH(QString, name);
        QCOMPARE(MirdRxSdiVideoInFormatName(args[0], args[1], args[2], args[3], args[4] != 0),
                 name);
    }

    void outputNames_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("cinema");
        // These rate codes differ from the input's: 1 to 8 stand for 60, 59.94, 30, 29.97, 25, 24,
        // 23.98 and 50, with fractional rates having codes of their own. Passing an input rate
        // here would give a wrong name without an error.
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("name");
        // The blank before the bandwidth is part of the name even when no bandwidth text follows,
        // as for 1.5G and SD, so the expected strings must keep it.
        QTest::newRow("1.5G: trailing blank") << 2 << 0 << 2 << "1920x1080i59.94 ";
        QTest::newRow("6G named") << 20 << 0 << 1 << "3840x2160p60 6G";
        // Codes 20 and 21 are both 6G at 2160 but carry bandwidths 3 and 2, and only 3 adds the
        // "6G" text.
        QTest::newRow("6G unnamed") << 21 << 0 << 3 << "3840x2160p30 ";
        QTest::newRow("PsF 3G-B") << 18 << 1 << 7 << "2048x1080PsF23.98 3G-B";
        QTest::newRow("720p 3G-A") << 8 << 0 << 8 << "1280x720p50 3G-A";
        QTest::newRow("rate 0") << 10 << 0 << 0 << "Unknown Video Format";
        QTest::newRow("rate 9") << 10 << 0 << 9 << "Unknown Video Format";
        // Every scan, raster, rate and bandwidth once.
        QTest::newRow("480i SD") << 0 << 1 << 4 << "480i29.97 ";
        QTest::newRow("576i SD") << 1 << 0 << 5 << "576i25 ";
        QTest::newRow("480i television") << 0 << 0 << 1 << "480i60 ";
        QTest::newRow("576i cinema") << 1 << 1 << 2 << "576i59.94 ";
        QTest::newRow("1080i 3G-B") << 3 << 0 << 3 << "1920x1080i30 3G-B";
        QTest::newRow("1080i 3G-A") << 4 << 1 << 6 << "2048x1080i24 3G-A";
        QTest::newRow("PsF 1.5G") << 5 << 0 << 5 << "1920x1080PsF25 ";
        QTest::newRow("720p 1.5G") << 7 << 1 << 2 << "1280x720p59.94 ";
        QTest::newRow("dual 1.5G") << 11 << 0 << 7 << "1920x1080p23.98 ";
        QTest::newRow("2160 cinema 6G") << 20 << 1 << 8 << "4096x2160p50 6G";
        QTest::newRow("rate 15") << 20 << 0 << 15 << "Unknown Video Format";
    }
    void outputNames() {
        QFETCH(int, code);
        QFETCH(int, cinema);
        QFETCH(int, rate);
        QFETCH(QString, name);
        MirdSdiTransport t;
        // Names are made from a parsed transport rather than from hand-set fields, so this test
        // also relies on the table checked in transport().
        QVERIFY(ParseMirdSdiOutStatus(code, t));
        QCOMPARE(MirdRxSdiVideoOutFormatName(t, cinema, rate), name);
    }

    void reference_data() {
        // The input uses the input rate codes and the valid list uses the output's: input 0 is 24,
        // which suits only reference 6, also 24.
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("fractional");
        QTest::addColumn<QList<int>>("valid"); // the reference rates 0 to 15 that suit
        QTest::newRow("24") << 0 << false << QList<int>{6};
        QTest::newRow("23.98") << 0 << true << QList<int>{7};
        // A 25 or 50 input accepts a reference of either rate, whatever the fractional flag says.
        // The 30 and 59.94 rows likewise accept the rate and its half or double, but never mix
        // whole and fractional rates.
        QTest::newRow("25") << 1 << true << QList<int>{5, 8};
        QTest::newRow("50") << 4 << false << QList<int>{5, 8};
        QTest::newRow("30") << 2 << false << QList<int>{1, 3};
        QTest::newRow("59.94") << 5 << true << QList<int>{2, 4};
        // An input rate without a meaning suits no reference, so the valid list is empty.
        QTest::newRow("rate 3") << 3 << false << QList<int>{};
        QTest::newRow("rate 15") << 15 << true << QList<int>{};
    }
    void reference() {
        QFETCH(int, input);
        QFETCH(bool, fractional);
        QFETCH(QList<int>, valid);
        // Tries each four-bit reference code, so that codes which must be refused are checked as
        // well as the listed ones.
        for (int ref = 0; ref < 16; ++ref)
            QCOMPARE(IsReferenceSignalValid(input, fractional, ref), valid.contains(ref));
    }

    void display_data() {
        AddStatusColumns();
        // The outputs are on and the transport is a valid 1080p 3G-A, so the red texts of these
        // rows come from the missing input lock alone.
        const QString off = "16=00 20=0F 19=0A 21=02";
        AddStatusRow("unlocked protocol", "protocol", off, kAuto, "Disconnected", "red");
        AddStatusRow("unlocked hdmi", "hdmi", off, kAuto, "No Input", "red");
        AddStatusRow("unlocked format", "in format", off, kAuto, "", "red");
        AddStatusRow("unlocked range", "in range", off, kAuto, "-------", "red");
        AddStatusRow("unlocked out range", "out range", off, kAuto, "-------", "red");
        // A range chosen in the settings is still named without a lock, but the colour stays red.
        AddStatusRow("unlocked, range set", "out range", off, With(kAuto, 1, 1), "SMPTE", "red");
        AddStatusRow("locked protocol", "protocol", kLocked, kAuto, "HDBaseT", "blue");
        AddStatusRow("locked hdmi", "hdmi", kLocked, kAuto, "HDMI", "blue");
        AddStatusRow("locked format", "in format", kLocked, kAuto, "1920x1080p59.94", "blue");
        AddStatusRow("RGB", "in colour", kLocked, kAuto, "RGB 4:4:4", "blue");
        AddStatusRow("30 bits", "bpp", kLocked, kAuto, "Bits Per Pixel: 30", "blue");
        // 18=28 is depth 5 with colour space 0. The depth is left out for 4:2:2, so the unknown
        // code does not show; the same depth with 4:2:0, 18=2C, gives "Unknown".
        AddStatusRow("4:2:2 no depth", "bpp", "16=B5 17=43 18=28", kAuto, "", "blue");
        AddStatusRow("XYZ no depth", "bpp", "16=B5 17=43 18=2B", kAuto, "", "blue");
        AddStatusRow("4:2:0 depth 5", "bpp", "16=B5 17=43 18=2C", kAuto, "Bits Per Pixel: Unknown",
                     "blue");
        AddStatusRow("colour 6", "in colour", "16=B5 17=43 18=06", kAuto, "Color Space: Unknown",
                     "blue");
        AddStatusRow("input range set", "in range", kLocked, With(kAuto, 0, 1), "SMPTE", "black");
        AddStatusRow("sdi1", "sdi1", kLocked, kAuto, "1920x1080p59.94 3G-A", "blue");
        // Register 20 is 01, so output 1 works and output 3 is merely "Disabled". With no output
        // on at all, as in the next row, the text is "Disconnected".
        AddStatusRow("sdi3 off", "sdi3", "16=B5 17=43 19=0A 20=01 21=02", kAuto, "Disabled", "red");
        AddStatusRow("no output", "sdi1", "16=B5 17=43 19=0A 21=02", kAuto, "Disconnected", "red");
        AddStatusRow("no output colour", "out colour", "16=B5 17=43 19=0A", kAuto, "-------",
                     "red");
        AddStatusRow("no output level", "3G", "16=B5 17=43 19=0A", kAuto, "", "red");
        AddStatusRow("sdi colour", "sdi1 colour", kLocked, kAuto, "YCbCr 4:2:2", "blue");
        AddStatusRow("sdi colour 5", "sdi1 colour", kLocked + " 24=05", kAuto,
                     "Color Space: Unknown", "blue");
        AddStatusRow("out colour 5", "out colour", kLocked + " 24=05", kAuto, "Unknown", "blue");
        AddStatusRow("out colour set", "out colour", kLocked, With(kAuto, 2, 2), "YCbCr 4:2:2",
                     "black");
        // With the setting at 0 the text comes from the input: bit 6 of 18=09 is clear, which is
        // SMPTE. A range set by the user is shown in black instead of blue.
        AddStatusRow("out range Auto: the input's", "out range", kLocked, kAuto, "SMPTE", "blue");
        AddStatusRow("out range Full", "out range", kLocked, With(kAuto, 1, 2), "Full", "black");
        // Here blue means that the level in effect equals the setting and black that it differs.
        // The link format rows below use the two colours the other way round.
        AddStatusRow("level A matches", "3G", kLocked, kAuto, "Level A", "blue");
        AddStatusRow("level A, B set", "3G", kLocked, With(kAuto, 9, 1), "Level A", "black");
        AddStatusRow("level of 1.5G", "3G", "16=B5 17=43 19=06 20=0F 21=02", kAuto, "-------",
                     "blue");
        AddStatusRow("psf not shown", "psf", kLocked, kAuto, "-------", "blue");
        AddStatusRow("psf on", "psf", "16=B5 17=43 19=0E 20=0F 21=02", kAuto, "On", "black");
        AddStatusRow("psf off", "psf", "16=B5 17=43 19=0F 20=0F 21=02", kAuto, "Off", "black");
        // 19=0E is transport 14, a quad link. The DA bit is set in 20=1F, yet no state is shown;
        // single and dual links do show it.
        AddStatusRow("da quad", "da", "16=B5 17=43 19=0E 20=1F", kAuto, "-------", "blue");
        AddStatusRow("da on", "da", "16=B5 17=43 19=0A 20=1F", kAuto, "On", "black");
        AddStatusRow("lfr below 14", "lfr", kLocked, kAuto, "-------", "blue");
        // The link format is blue when it differs from setting 7 and black when it matches: 0 is
        // quad 1.5, 1 dual 3.0, 2 single 6.0. Transports below 14 show dashes.
        AddStatusRow("lfr quad 1.5 matches", "lfr", "16=B5 17=43 19=0E 20=0F", kAuto,
                     "Quad 1.5 Gbps", "black");
        AddStatusRow("lfr dual 3.0 differs", "lfr", "16=B5 17=43 19=12 20=0F", kAuto,
                     "Dual 3.0 Gbps", "blue");
        AddStatusRow("lfr dual 3.0 matches", "lfr", "16=B5 17=43 19=12 20=0F", With(kAuto, 7, 1),
                     "Dual 3.0 Gbps", "black");
        // Quad 3.0 is blue under setting 1 here and under setting 0 in the "lfr 17" row.
        AddStatusRow("lfr quad 3.0", "lfr", "16=B5 17=43 19=10 20=0F", With(kAuto, 7, 1),
                     "Quad 3.0 Gbps", "blue");
        AddStatusRow("lfr single 6.0", "lfr", "16=B5 17=43 19=14 20=0F", With(kAuto, 7, 2),
                     "Single 6.0 Gbps", "black");
        AddStatusRow("mapping none", "mapping", kLocked, kAuto, "-------", "blue");
        AddStatusRow("mapping 2SI", "mapping", kLocked + " 23=40", kAuto, "2SI", "blue");
        AddStatusRow("mapping 3", "mapping", kLocked + " 23=60", kAuto, "???", "blue");
        AddStatusRow("dcv not UHD", "dcv", kLocked, kAuto, "------", "blue");
        // 17=44 makes the input 2160, which this field needs before it looks at bit 6 of register
        // 21.
        AddStatusRow("dcv on", "dcv", "16=B5 17=44 21=40", kAuto, "On", "blue");
        // The string now names register 21 twice, and the later value counts: 0x22 holds HFR mode
        // 2, where the 02 in kLocked holds 0. Appending to kLocked depends on this order.
        AddStatusRow("hfr 1080", "hfr", kLocked + " 21=22", kAuto, "1080i 25/29", "blue");
        AddStatusRow("hfr 3", "hfr", kLocked + " 21=32", kAuto, "??", "blue");
        AddStatusRow("hfr unlocked 720", "hfr", "17=02", kAuto, "------", "red");
        // 32=31 is a reference at rate 1, 60, which does not suit the 59.94 input; 32=32 is 59.94
        // and does.
        AddStatusRow("ref invalid", "ref valid", kLocked + " 32=31", kAuto, "Invalid Reference",
                     "red");
        AddStatusRow("ref valid", "ref valid", kLocked + " 32=32", kAuto, "", "blue");
        AddStatusRow("ref 1080i59.94", "ref", kLocked + " 32=32", kAuto, "1920x1080i59.94", "blue");
        // Standard 3 with rate 0 joins the raster's name directly to the missing-rate text, with
        // no blank between them. Rate 0 makes it red, while the unknown rate 9 further down gives
        // the same text in blue.
        AddStatusRow("ref no rate", "ref", kLocked + " 32=30", kAuto,
                     "1920x1080iNo Reference Input", "red");
        AddStatusRow("ref none", "ref", kLocked, kAuto, "No Reference Input", "red");
        AddStatusRow("genlock ext", "genlock", kLocked + " 33=02", kAuto, "Ext. Reference", "blue");
        AddStatusRow("genlock input", "genlock", kLocked, kAuto, "HDBaseT Input", "blue");
    }
    void display() { VerifyStatusField(kFields, Describe); }

    // Every code of the display's tables once; kLocked unless the row says otherwise.
    void codeTables_data() {
        AddStatusColumns();
        const QString in = "16=B5 17=43 ";
        // Register 18: range (bit 6), depth (5-3), colour space (2-0).
        AddStatusRow("colour 0", "in colour", in + "18=58", kAuto, "YCbCr 4:2:2", "blue");
        AddStatusRow("colour 2", "in colour", in + "18=02", kAuto, "YCbCr 4:4:4", "blue");
        AddStatusRow("colour 3", "in colour", in + "18=03", kAuto, "XYZ 4:4:4", "blue");
        AddStatusRow("colour 4", "in colour", in + "18=04", kAuto, "YC 4:2:0", "blue");
        AddStatusRow("colour 7", "in colour", in + "18=07", kAuto, "Color Space: Unknown", "blue");
        // Depth is also left out for colour space 5, although that code has no name.
        AddStatusRow("colour 5: no depth", "bpp", in + "18=05", kAuto, "", "blue");
        AddStatusRow("depth 0", "bpp", in + "18=41", kAuto, "Bits Per Pixel: 24", "blue");
        AddStatusRow("depth 2", "bpp", in + "18=12", kAuto, "Bits Per Pixel: 36", "blue");
        AddStatusRow("depth 3", "bpp", in + "18=1C", kAuto, "Bits Per Pixel: 48", "blue");
        AddStatusRow("depth 7", "bpp", in + "18=39", kAuto, "Bits Per Pixel: Unknown", "blue");
        AddStatusRow("range 0", "in range", in + "18=3F", kAuto, "SMPTE", "blue");
        AddStatusRow("range 1", "in range", in + "18=40", kAuto, "Full", "blue");
        AddStatusRow("DVI", "hdmi", "16=95 17=43", kAuto, "DVI", "blue");
        // SDI colour space, register 24 bits 2-0.
        AddStatusRow("sdi colour 1", "sdi1 colour", kLocked + " 24=F9", kAuto, "RGB 4:4:4", "blue");
        AddStatusRow("sdi colour 2", "sdi1 colour", kLocked + " 24=02", kAuto, "YCbCr 4:4:4",
                     "blue");
        AddStatusRow("sdi colour 3", "sdi1 colour", kLocked + " 24=03", kAuto,
                     "Color Space: Unknown", "blue");
        AddStatusRow("out colour 0", "out colour", kLocked + " 24=F8", kAuto, "YCbCr 4:2:2",
                     "blue");
        AddStatusRow("out colour 1", "out colour", kLocked + " 24=01", kAuto, "RGB 4:4:4", "blue");
        AddStatusRow("out colour 2", "out colour", kLocked + " 24=02", kAuto, "YCbCr 4:4:4",
                     "blue");
        AddStatusRow("out colour 3", "out colour", kLocked + " 24=03", kAuto, "Unknown", "blue");
        AddStatusRow("out colour 7", "out colour", kLocked + " 24=07", kAuto, "Unknown", "blue");
        // Output settings' states by transport (register 19).
        const QString out = in + "20=0F 21=02 ";
        // 0x09 is transport 9, 3G-B. The transport supplies the text, so the setting affects only
        // the colour.
        AddStatusRow("level B", "3G", out + "19=09", With(kAuto, 9, 1), "Level B", "blue");
        AddStatusRow("level B, A set", "3G", out + "19=0C", kAuto, "Level B", "black");
        AddStatusRow("level of SD", "3G", out + "19=00", kAuto, "-------", "blue");
        AddStatusRow("level of 6G", "3G", out + "19=14", kAuto, "-------", "blue");
        // The PsF state shows for transports 5, 6, 14, 15, 18 and 19: On for 5, 14 and 18, Off for
        // the other three.
        AddStatusRow("psf 5", "psf", out + "19=05", kAuto, "On", "black");
        AddStatusRow("psf 6", "psf", out + "19=06", kAuto, "Off", "black");
        AddStatusRow("psf 18", "psf", out + "19=12", kAuto, "On", "black");
        AddStatusRow("psf 19", "psf", out + "19=13", kAuto, "Off", "black");
        AddStatusRow("psf 4 not shown", "psf", out + "19=04", kAuto, "-------", "blue");
        AddStatusRow("psf 16 not shown", "psf", out + "19=10", kAuto, "-------", "blue");
        AddStatusRow("da off", "da", out + "19=0A", kAuto, "Off", "black");
        AddStatusRow("da dual", "da", in + "19=13 20=1F", kAuto, "On", "black");
        AddStatusRow("lfr 13 not shown", "lfr", out + "19=0D", kAuto, "-------", "blue");
        AddStatusRow("lfr 15", "lfr", out + "19=0F", kAuto, "Quad 1.5 Gbps", "black");
        AddStatusRow("lfr 17", "lfr", out + "19=11", kAuto, "Quad 3.0 Gbps", "blue");
        AddStatusRow("lfr 19", "lfr", out + "19=13", With(kAuto, 7, 1), "Dual 3.0 Gbps", "black");
        AddStatusRow("lfr 21", "lfr", out + "19=15", With(kAuto, 7, 2), "Single 6.0 Gbps", "black");
        AddStatusRow("lfr 20, quad set", "lfr", out + "19=14", kAuto, "Single 6.0 Gbps", "blue");
        // Mapping in effect, register 23 bits 6-5.
        AddStatusRow("mapping 0", "mapping", kLocked + " 23=9F", kAuto, "-------", "blue");
        AddStatusRow("mapping 1", "mapping", kLocked + " 23=20", kAuto, "Quadrant", "blue");
        // Down-conversion (register 21 bit 6) for a UHD input; 1080p HFR (bits 5-4) for 1080.
        AddStatusRow("dcv off", "dcv", "16=B5 17=44 21=BF", kAuto, "Off", "blue");
        AddStatusRow("hfr 0", "hfr", kLocked + " 21=C2", kAuto, "Pass Through", "blue");
        AddStatusRow("hfr 1", "hfr", kLocked + " 21=12", kAuto, "1080p 25/29", "blue");
        AddStatusRow("hfr 2", "hfr", kLocked + " 21=22", kAuto, "1080i 25/29", "blue");
        AddStatusRow("hfr of UHD", "hfr", "16=B5 17=44 21=12", kAuto, "------", "blue");
        // Reference, register 32: standard (7-4), rate (3-0).
        AddStatusRow("ref SD", "ref", kLocked + " 32=14", kAuto, "SD 29.97", "blue");
        AddStatusRow("ref 720p", "ref", kLocked + " 32=21", kAuto, "1280x720p60", "blue");
        AddStatusRow("ref 1080i", "ref", kLocked + " 32=33", kAuto, "1920x1080i30", "blue");
        AddStatusRow("ref 1080p", "ref", kLocked + " 32=45", kAuto, "1920x1080p25", "blue");
        AddStatusRow("ref 2K p", "ref", kLocked + " 32=56", kAuto, "2048x1080p24", "blue");
        AddStatusRow("ref 2K i", "ref", kLocked + " 32=67", kAuto, "2048x1080i23.98", "blue");
        // A standard without a name leaves just the rate, still in blue. Standard 0 below does the
        // same, but in red.
        AddStatusRow("ref standard 7", "ref", kLocked + " 32=78", kAuto, "50", "blue");
        AddStatusRow("ref standard 15", "ref", kLocked + " 32=F2", kAuto, "59.94", "blue");
        AddStatusRow("ref standard 0", "ref", kLocked + " 32=02", kAuto, "59.94", "red");
        AddStatusRow("ref rate 9", "ref", kLocked + " 32=39", kAuto, "1920x1080iNo Reference Input",
                     "blue");
        AddStatusRow("ref rate 15", "ref", kLocked + " 32=4F", kAuto,
                     "1920x1080pNo Reference Input", "blue");
    }
    void codeTables() { VerifyStatusField(kFields, Describe); }

    // The lamps over the picture.
    void lamps() {
        const S locked = Describe(kLocked + " 33=03", kAuto);
        QCOMPARE(locked.ledIcon, QString(kLedOnDotIcon));
        QCOMPARE(locked.linkLed, QString(kLedOnDotIcon));
        QCOMPARE(locked.lockLed, QString(kLedOnDotIcon));
        // Bit 0 of register 33 is left set: without the input lock and with bit 1 clear, it must
        // not light the lock lamp.
        const S off = Describe("16=00 33=01", kAuto);
        QCOMPARE(off.ledIcon, QString(kLedOffDotIcon));
        QCOMPARE(off.linkLed, QString(kLedOffDotIcon));
        QCOMPARE(off.lockLed, QString(kLedOffDotIcon));
    }
};

// Makes a main() without an application object, which these checks do not need. The .moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestMirdRxSdiStatus)

#include "test_mird_rx_sdi_status.moc"
