// PYX-4K status: registers decoded as the model keeps them, the input and output format names,
// and the texts and colours of the status display against the settings.
#include "model_rig.h"
#include "pyx4k_settings.h"
#include "pyx4k_status.h"
#include "status_check.h"

#include <QtTest>

namespace {

// The settings the display compares with, in the model's declaration order (all "Auto").
const Values kAuto = kPyx4kFactory;

// Runs the whole path from registers to display: a model on an offline rig takes the settings,
// decodes the register list and is then passed on with the signals, because the texts and colours
// depend on both. The rig is declared before the model, which is built on the rig's engine, so it
// is also destroyed after it. Both are gone once the function returns; callers have only the
// returned status to work with.
Pyx4kStatus Describe(const QString& registers, const Values& settings) {
    OfflineRig rig;
    CPyx4k m(*rig.engine, 0, 0);
    Apply(m, settings);
    return DescribePyx4kStatus(m.ParseHardwareStatusRegisters(ImageOf(registers)), m);
}

// Links the field names used in the data rows to members of the status. A row has to spell its
// field as it is spelled here. The names count outputs from 1 while the arrays count from 0, so
// "sdi4 mapping" reads element 3.
const StatusFields<Pyx4kStatus> kFields = {
    {"protocol", [](const Pyx4kStatus& s) { return s.imageHdmiInProtocol; }},
    {"in format", [](const Pyx4kStatus& s) { return s.imageHdmiInFormat; }},
    {"in colour", [](const Pyx4kStatus& s) { return s.imageHdmiInColorSpace; }},
    {"bpp", [](const Pyx4kStatus& s) { return s.imageHdmiInBitDepth; }},
    {"in range", [](const Pyx4kStatus& s) { return s.inputRGBRange; }},
    {"sdi1", [](const Pyx4kStatus& s) { return s.imageSdiOutFormat[0]; }},
    {"sdi3", [](const Pyx4kStatus& s) { return s.imageSdiOutFormat[2]; }},
    {"sdi3 colour", [](const Pyx4kStatus& s) { return s.imageSdiOutColorSpace[2]; }},
    {"sdi1 colour", [](const Pyx4kStatus& s) { return s.imageSdiOutColorSpace[0]; }},
    {"sdi4 mapping", [](const Pyx4kStatus& s) { return s.imageSdiOutMappingStatus[3]; }},
    {"out colour", [](const Pyx4kStatus& s) { return s.outputColorSpace; }},
    {"out range", [](const Pyx4kStatus& s) { return s.outputRGBRange; }},
    {"3G", [](const Pyx4kStatus& s) { return s.output3GSDIMode; }},
    {"psf", [](const Pyx4kStatus& s) { return s.outputEnablePtoPsF; }},
    {"da", [](const Pyx4kStatus& s) { return s.outputDaFunction; }},
    {"lfr", [](const Pyx4kStatus& s) { return s.outputLFR; }},
    {"pad/crop", [](const Pyx4kStatus& s) { return s.output2kCenterCut; }},
    {"mapping", [](const Pyx4kStatus& s) { return s.outputMapping; }},
    {"hdr", [](const Pyx4kStatus& s) { return s.hdrStatus; }},
    {"colorimetry", [](const Pyx4kStatus& s) { return s.extColorStatus; }},
    {"eotf", [](const Pyx4kStatus& s) { return s.eotfStatus; }},
    {"x0", [](const Pyx4kStatus& s) { return s.hdrValues[kHdrX0]; }},
    {"min lum", [](const Pyx4kStatus& s) { return s.hdrValues[kHdrMinLum]; }},
    {"max lum", [](const Pyx4kStatus& s) { return s.hdrValues[kHdrMaxLum]; }},
};

// A locked 1080p59.94 HDMI input (YCbCr 4:4:4, depth 2), all four outputs on at 1080p59.94
// 3G level A.
const QString kLocked = "16=B5 17=43 18=12 20=F2 21=43 22=15";

} // namespace

// Qt Test runs each private slot as a test and fills its table from the slot of the same name
// ending in _data. The cases share no state: each one decodes its own image or builds its own rig,
// so their order does not matter.
class TestPyx4kStatus : public QObject {
    Q_OBJECT

private slots:
    void decode() {
        // Register numbers are decimal and values hexadecimal. In 16=B5 bits 7, 5 and 4 are the
        // lock, protocol and fraction flags, and the low nibble is frame rate 5.
        const RegisterImage image =
            ImageOf("16=B5 17=E4 18=5A 19=08 20=F4 22=40 26=35 27=80 81=02 83=10 84=34 "
                    "105=FF 106=FF 109=80 110=1E");
        const Pyx4kSignals s = DecodePyx4kSignals(image.data());
        QVERIFY(s.hdmiLock && s.hdmiProtocol && s.hdmiFractionRate);
        QCOMPARE(s.hdmiFrameRate, 5);
        // 17=E4 is 11 10 0100 in binary: scan type 3 in bits 7-6, cinema code 2 in bits 5-4 and
        // standard 4 in the low nibble.
        QCOMPARE(s.hdmiScanType, 3);
        QCOMPARE(s.hdmiDigitalCinema, 2);
        QCOMPARE(s.hdmiVidStd, 4);
        // 18=5A is 0101 1010 in binary: the range is bit 6, the depth code 3 is bits 4-3 and the
        // colour code 2 is bits 2-0.
        QCOMPARE(s.hdmiColorRange, 1);
        QCOMPARE(s.hdmiBitDepth, 3);
        QCOMPARE(s.hdmiColorSpace, 2);
        QCOMPARE(s.outputMappingStatus, 2);
        // 20=F4 has the four output enables in its high nibble. Below them come PsF in bit 3, the
        // level in bit 2 and the SDI standard in bits 1-0, so 4 means level 1 with standard 0. The
        // extra parentheses keep the commas of the array type from splitting the macro's
        // arguments.
        QCOMPARE(s.sdiEnabled, (std::array<bool, 4>{true, true, true, true}));
        QVERIFY(!s.sdiPsF);
        QCOMPARE(s.sdiTxLevel, 1);
        QCOMPARE(s.sdiTxStd, 0);
        QVERIFY(s.daStatus);
        // 26=35 is 001 10101 in binary: subtype 1 in the top three bits and type 21 in the low
        // five. Whether such data was detected at all is a separate flag, bit 7 of register 27.
        QCOMPARE(s.inNonPcmDataSubtypeStatus, 1);
        QCOMPARE(s.inNonPcmDataTypeStatus, 21);
        QCOMPARE(s.inNonPcmDetectStatus, 1);
        QCOMPARE(s.eotfStatus, 2);
        // HDR values span two registers with the low byte first: 83=10 and 84=34 make 0x3410,
        // which is 13328.
        QCOMPARE(s.hdr[kHdrX0], 13328);
        // Two FF bytes must give 65535; a signed 16-bit value would turn them into -1.
        QCOMPARE(s.hdr[kHdrMaxFall], 65535);
        QVERIFY(s.hdrStatus);
        QCOMPARE(s.extendedColorStatus, 30);
        // 7F sets every bit except bit 7, so this fails if the flag is taken from another bit or
        // from the whole byte being non-zero.
        QVERIFY(!DecodePyx4kSignals(ImageOf("109=7F").data()).hdrStatus);
        // A single enable bit pins the order of the array: bit 5 is output 2, so output 1 is bit 4
        // and output 4 is bit 7.
        QCOMPARE(DecodePyx4kSignals(ImageOf("20=20").data()).sdiEnabled,
                 (std::array<bool, 4>{false, true, false, false}));
    }

    // The lamp by lock and the input's standard.
    void lamp_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("icon");
        // Standard 4 would give state 3 on a locked input. With bit 7 of register 16 clear the
        // lamp stays off, so the lock has to be tested first.
        QTest::newRow("not locked") << "16=00 17=04" << 0 << kLedOffIcon;
        QTest::newRow("525") << "16=80 17=00" << 1 << kLedGreenIcon;
        // The high nibble holds the scan and cinema codes. Setting all of it shows that only the
        // low nibble picks the lamp.
        QTest::newRow("625") << "16=80 17=F1" << 1 << kLedGreenIcon;
        QTest::newRow("720") << "16=80 17=02" << 2 << kLedRedIcon;
        QTest::newRow("1080") << "16=80 17=03" << 2 << kLedRedIcon;
        QTest::newRow("2160") << "16=80 17=04" << 3 << kLedAmberIcon;
        // Codes above 4 leave the lamp off even though the input is locked, so an unlit lamp does
        // not prove that the lock is missing.
        QTest::newRow("standard 5") << "16=80 17=05" << 0 << kLedOffIcon;
        QTest::newRow("standard 9") << "16=80 17=09" << 0 << kLedOffIcon;
        QTest::newRow("standard 15") << "16=80 17=0F" << 0 << kLedOffIcon;
    }
    void lamp() {
        QFETCH(QString, registers);
        QFETCH(int, state);
        // The state is checked on the decoder alone and the icon on the full path, so a failure
        // tells whether the decoding or the choice of icon is wrong.
        QCOMPARE(DecodePyx4kSignals(ImageOf(registers).data()).ledState, state);
        QTEST(Describe(registers, kAuto).ledIcon, "icon");
    }

    // The model decodes as DecodePyx4kSignals.
    void modelParses() {
        OfflineRig rig;
        // The model is const here, so parsing has to hand back the signals without changing the
        // model.
        const CPyx4k m(*rig.engine, 0, 0);
        const Pyx4kSignals s = m.ParseHardwareStatusRegisters(ImageOf("16=B5"));
        QVERIFY(s.hdmiLock);
        QCOMPARE(s.hdmiFrameRate, 5);
    }

    void inputNames_data() {
        // Rate codes 0, 1, 2, 4 and 5 give 24, 25, 30, 50 and 60. The fractional flag turns 24, 30
        // and 60 into 23.98, 29.97 and 59.94.
        QTest::addColumn<QList<int>>("args"); // standard, scan, cinema, rate, fractional
        QTest::addColumn<QString>("name");
        QTest::newRow("2K 59.94") << QList<int>{3, 1, 1, 5, 1} << "2048x1080p59.94";
        QTest::newRow("480i29.97") << QList<int>{0, 0, 0, 2, 1} << "480i29.97";
        // The fractional flag is set but has no effect on 25; the 1920x1080i50 row shows the same
        // for 50.
        QTest::newRow("576i25") << QList<int>{1, 0, 0, 1, 1} << "576i25";
        QTest::newRow("UHD") << QList<int>{4, 1, 0, 5, 1} << "3840x2160p59.94";
        // Scan code 0 is written "i", and codes 1, 2 and 3 are all written "p".
        QTest::newRow("4K 24") << QList<int>{4, 2, 1, 0, 0} << "4096x2160p24";
        // Code 3 lies between valid rates, so checking only for an upper limit would let it
        // through.
        QTest::newRow("rate 3") << QList<int>{3, 1, 0, 3, 0} << "Unknown Video Format";
        QTest::newRow("standard 5") << QList<int>{5, 1, 0, 1, 0} << "Unknown Video Format";
        // Every standard and rate code once.
        QTest::newRow("480p23.98") << QList<int>{0, 1, 0, 0, 1} << "480p23.98";
        // Cinema code 1 widens the 1080 and 2160 pictures only; the 480, 576 and 720 names stay as
        // they are.
        QTest::newRow("480 cinema") << QList<int>{0, 0, 1, 1, 0} << "480i25";
        QTest::newRow("1280x720p50") << QList<int>{2, 1, 0, 4, 0} << "1280x720p50";
        QTest::newRow("576p25") << QList<int>{1, 3, 1, 1, 0} << "576p25";
        QTest::newRow("1280x720p30") << QList<int>{2, 1, 1, 2, 0} << "1280x720p30";
        QTest::newRow("1920x1080i50") << QList<int>{3, 0, 0, 4, 1} << "1920x1080i50";
        // Only cinema code 1 selects the wide picture. Testing for any non-zero code would wrongly
        // give 2048 here and 4096 in the 2160p60 row.
        QTest::newRow("cinema code 2: television width")
            << QList<int>{3, 1, 2, 4, 0} << "1920x1080p50";
        QTest::newRow("3840x2160p60") << QList<int>{4, 1, 3, 5, 0} << "3840x2160p60";
        QTest::newRow("rate 6") << QList<int>{3, 1, 0, 6, 0} << "Unknown Video Format";
        QTest::newRow("rate 15") << QList<int>{3, 1, 0, 15, 1} << "Unknown Video Format";
        QTest::newRow("standard 15") << QList<int>{15, 1, 0, 1, 0} << "Unknown Video Format";
    }
    void inputNames() {
        QFETCH(QList<int>, args);
        QFETCH(QString, name);
        QCOMPARE(CPyx4k::GetVideoInFormatString(CPyx4k::VidStd(args[0]), CPyx4k::ScanType(args[1]),
                                                CPyx4k::DigitalCinema(args[2]),
                                                CPyx4k::FrameRate(args[3]), args[4] != 0),
                 name);
    }

    void outputNames_data() {
        // sdi standard, level, standard, scan, cinema, rate, fractional, psf
        QTest::addColumn<QList<int>>("args");
        QTest::addColumn<QString>("name");
        // The PsF flag decides before the scan code: scan 0 would otherwise be written "i".
        QTest::newRow("psf 3G-A") << QList<int>{2, 0, 3, 0, 0, 2, 1, 1} << "1920x1080psf29.97 3G-A";
        // The 3G suffix depends on SDI standard 2 alone. Here the standard is 1, so level 1 is
        // ignored, but the blank before the suffix stays and is part of the expected text.
        QTest::newRow("no level: trailing blank")
            << QList<int>{1, 1, 2, 1, 0, 5, 1, 0} << "1280x720p59.94 ";
        QTest::newRow("2160 named 1080")
            << QList<int>{2, 0, 4, 1, 0, 4, 0, 0} << "1920x1080p50 3G-A";
        QTest::newRow("3G-B") << QList<int>{2, 1, 3, 1, 0, 4, 0, 0} << "1920x1080p50 3G-B";
        // Output names say 525 and 625 where the input names say 480 and 576, so the two functions
        // cannot share one table of names.
        QTest::newRow("525i") << QList<int>{0, 0, 0, 0, 0, 2, 1, 0} << "525i29.97 ";
        QTest::newRow("rate 3") << QList<int>{2, 0, 3, 1, 0, 3, 0, 0} << "Unknown Video Format";
        // Every standard and rate code once.
        QTest::newRow("625i25") << QList<int>{0, 1, 1, 0, 1, 1, 1, 0} << "625i25 ";
        QTest::newRow("625i25 television") << QList<int>{0, 0, 1, 0, 0, 1, 0, 0} << "625i25 ";
        QTest::newRow("525 cinema") << QList<int>{0, 0, 0, 0, 1, 2, 0, 0} << "525i30 ";
        // Neither cinema code 1 nor SDI standard 3 shows in the name: 720 has no wide form, and
        // only standard 2 gets a suffix.
        QTest::newRow("1280x720p24") << QList<int>{3, 0, 2, 1, 1, 0, 0, 0} << "1280x720p24 ";
        QTest::newRow("2048x1080p23.98")
            << QList<int>{2, 1, 3, 2, 1, 0, 1, 0} << "2048x1080p23.98 3G-B";
        QTest::newRow("2160 cinema named 2048x1080")
            << QList<int>{2, 0, 4, 1, 1, 2, 0, 0} << "2048x1080p30 3G-A";
        QTest::newRow("1920x1080psf25") << QList<int>{1, 0, 3, 1, 0, 1, 0, 1} << "1920x1080psf25 ";
        QTest::newRow("1920x1080i60") << QList<int>{0, 0, 3, 0, 0, 5, 0, 0} << "1920x1080i60 ";
        QTest::newRow("standard 5") << QList<int>{2, 0, 5, 1, 0, 1, 0, 0} << "Unknown Video Format";
        QTest::newRow("rate 6") << QList<int>{2, 0, 3, 1, 0, 6, 0, 0} << "Unknown Video Format";
    }
    void outputNames() {
        QFETCH(QList<int>, args);
        QFETCH(QString, name);
        QCOMPARE(
            CPyx4k::GetVideoOutFormatString(CPyx4k::SdiTxStd(args[0]), CPyx4k::SdiTxLevel(args[1]),
                                            CPyx4k::VidStd(args[2]), CPyx4k::ScanType(args[3]),
                                            CPyx4k::DigitalCinema(args[4]),
                                            CPyx4k::FrameRate(args[5]), args[6] != 0, args[7] != 0),
            name);
    }

    // Settings in the model's order: input range, out colour, out range, 3G, pad/crop, DA, PsF,
    // LFR, genlock, mapping, ...
    void display_data() {
        AddStatusColumns();
        // All four outputs are enabled but the input is not locked. The rows using this therefore
        // show that a missing input outranks the output enables.
        const QString off = "16=00 20=F0";
        AddStatusRow("no input: protocol", "protocol", off, kAuto, "No Input", "red");
        AddStatusRow("no input: format", "in format", off, kAuto, "", "red");
        AddStatusRow("no input: bpp", "bpp", off, kAuto, "", "red");
        AddStatusRow("no input: range", "in range", off, kAuto, "-------", "red");
        AddStatusRow("no input: sdi", "sdi1", off, kAuto, "Disconnected", "red");
        AddStatusRow("no input: sdi colour", "sdi1 colour", off, kAuto, "", "red");
        AddStatusRow("no input: out colour", "out colour", off, kAuto, "-------", "red");
        AddStatusRow("no input: pad/crop", "pad/crop", off, kAuto, "-------", "red");
        AddStatusRow("no input: hdr", "hdr", off, kAuto, "NO", "red");
        // Register 110 holds a known code and register 109 in the next row reports metadata, yet
        // both fields stay blanked. Without a lock nothing left in the registers may reach the
        // display.
        AddStatusRow("no input: colorimetry", "colorimetry", off + " 110=1E", kAuto, "---", "red");
        AddStatusRow("no input: x0", "x0", off + " 109=80", kAuto, "---", "red");

        AddStatusRow("locked: protocol", "protocol", kLocked, kAuto, "HDMI", "blue");
        // 95 is B5 with bit 5 cleared, so the lock, the fraction flag and the rate stay the same
        // and only the protocol changes.
        AddStatusRow("DVI", "protocol", "16=95", kAuto, "DVI", "blue");
        AddStatusRow("locked: format", "in format", kLocked, kAuto, "1920x1080p59.94", "blue");
        AddStatusRow("locked: colour", "in colour", kLocked, kAuto, "YCbCr 4:4:4", "blue");
        // Depth code 2 means 12 bits a sample. 4:2:2 has two samples a pixel, giving 24, and the
        // 4:4:4 row below has three, giving 36.
        AddStatusRow("422 depth 2", "bpp", "16=80 18=10", kAuto, "Bits Per Pixel: 24", "blue");
        AddStatusRow("444 RGB depth 2", "bpp", "16=80 18=11", kAuto, "Bits Per Pixel: 36", "blue");
        AddStatusRow("colour 6", "in colour", "16=80 18=06", kAuto, "Color Space: Unknown", "blue");
        // The number of samples a pixel is unknown for this colour code, so the depth text stays
        // empty instead of showing a wrong number.
        AddStatusRow("colour 6: no bpp", "bpp", "16=80 18=06", kAuto, "", "blue");
        // Setting 0 asks for Full and the input reports it, hence black. The same register under
        // Auto is expected in blue in codeTables_data.
        AddStatusRow("input range full, set", "in range", "16=80 18=40", With(kAuto, 0, 1), "Full",
                     "black");
        AddStatusRow("output 1", "sdi1", kLocked, kAuto, "1920x1080p59.94 3G-A", "blue");
        // B2 clears only bit 6, the enable of output 3. The other three outputs stay on, so the
        // field has to look at its own bit.
        AddStatusRow("output 3 disabled", "sdi3", "16=B5 17=43 20=B2 21=43 22=15", kAuto,
                     "Disabled", "red");
        AddStatusRow("output 3 disabled: no colour", "sdi3 colour", "16=B5 20=B2", kAuto, "",
                     "red");
        AddStatusRow("out colour", "out colour", kLocked, kAuto, "YCbCr 4:2:2", "blue");
        AddStatusRow("out colour set", "out colour", kLocked, With(kAuto, 1, 1), "YCbCr 4:2:2",
                     "black");
        // Code 5 gets a different text in each place: the summary field says just "Unknown", while
        // the text for a single output carries the "Color Space:" prefix.
        AddStatusRow("out colour 5", "out colour", kLocked + " 23=05", kAuto, "Unknown", "blue");
        AddStatusRow("sdi colour 5", "sdi1 colour", kLocked + " 23=05", kAuto,
                     "Color Space: Unknown", "blue");
        AddStatusRow("all outputs off: range", "out range", "16=B5 17=43", kAuto, "SMPTE", "red");
        // The level is still read from register 20 when no output is enabled; only the colour
        // turns red. The setting, which differs here, does not make it blue.
        AddStatusRow("all outputs off: 3G", "3G", "16=B5 17=43 20=02", With(kAuto, 3, 1), "Level A",
                     "red");
        // Unlike the range and the 3G level, PsF does not turn red when all outputs are off.
        AddStatusRow("all outputs off: PsF", "psf", "16=B5 17=43", kAuto, "Off", "black");
        // The added 18=52 has to replace the 18=12 already in kLocked. It sets bit 6, so with the
        // output range on Auto the output follows the input to Full.
        AddStatusRow("range auto, full input", "out range", kLocked + " 18=52", kAuto, "Full",
                     "blue");
        // The input is still Full, but a fixed output range wins over it.
        AddStatusRow("range SMPTE set", "out range", kLocked + " 18=52", With(kAuto, 2, 1), "SMPTE",
                     "black");
        // This row and the next use the same registers, and the text comes from register 20 in
        // both. Only the setting changes: 0 agrees with level A and gives black, 1 does not and
        // gives blue.
        AddStatusRow("3G level as set", "3G", kLocked, kAuto, "Level A", "black");
        AddStatusRow("3G level differs", "3G", kLocked, With(kAuto, 3, 1), "Level A", "blue");
        AddStatusRow("not 3G", "3G", "16=B5 20=F1", kAuto, "-------", "blue");
        // PsF is asked for, but bit 3 of F2 is clear, so the field shows dashes and not "On". FA
        // in the row for reported PsF has that bit set.
        AddStatusRow("PsF on, none", "psf", kLocked, With(kAuto, 6, 1), "-------", "blue");
        AddStatusRow("PsF off, none", "psf", kLocked, kAuto, "Off", "black");
        AddStatusRow("PsF on, reported", "psf", "16=B5 20=FA", With(kAuto, 6, 1), "On", "black");
        AddStatusRow("DA on, active", "da", kLocked + " 22=55", With(kAuto, 5, 1), "On", "black");
        // Bit 6 of 22=55 reports the function as active while the setting is off. The mismatch is
        // shown as dashes, not as "On".
        AddStatusRow("DA off, active", "da", kLocked + " 22=55", kAuto, "-------", "blue");
        // The LFR field applies to standard 4 at rate codes 0 to 2. Rate code 4 in 16=B4 is 50,
        // which is too fast.
        AddStatusRow("2160p50: no LFR", "lfr", "16=B4 17=44 20=F2", kAuto, "-------", "blue");
        AddStatusRow("2160p25: LFR", "lfr", "16=B1 17=44 20=F2", With(kAuto, 7, 1), "Dual 3.0 Gbps",
                     "black");
        // Cropping needs the wide picture. 17=43 has cinema code 0 and so is 1920 wide already,
        // while 17=53 in the next row has code 1.
        AddStatusRow("crop on 1920x1080p", "pad/crop", "16=B5 17=43 20=F2", With(kAuto, 4, 2),
                     "-------", "blue");
        AddStatusRow("crop on 2048x1080p", "pad/crop", "16=B5 17=53 20=F2", With(kAuto, 4, 2),
                     "Crop", "black");
        AddStatusRow("pad on 1920x1080p", "pad/crop", "16=B5 17=43 20=F2", With(kAuto, 4, 1), "Pad",
                     "black");
        // 17=13 is wide as well, but its scan code is 0, so width alone is not enough for
        // cropping.
        AddStatusRow("crop on interlaced", "pad/crop", "16=B5 17=13 20=F2", With(kAuto, 4, 2),
                     "-------", "blue");
        AddStatusRow("pad/crop off", "pad/crop", kLocked, kAuto, "Off", "black");
        AddStatusRow("quadrant as chosen", "mapping", kLocked + " 19=04", kAuto, "Quadrant",
                     "blue");
        AddStatusRow("quadrant on picture", "sdi4 mapping", kLocked + " 19=04", kAuto, "Quad",
                     "blue");
        AddStatusRow("2SI, quadrant chosen", "mapping", kLocked + " 19=08", kAuto, "2SI", "black");
        AddStatusRow("no mapping", "mapping", kLocked, kAuto, "-------", "black");
        // Over the picture an absent mapping is left empty, where the field above shows dashes.
        AddStatusRow("no mapping on picture", "sdi4 mapping", kLocked, kAuto, "", "black");
        AddStatusRow("mapping 3", "mapping", kLocked + " 19=0C", kAuto, "???", "black");

        // 84=84 and 83=D0 make 0x84D0 = 34000, in steps of 0.00002 that is 0.68. 101=32 is 50
        // steps of 0.0001, so 0.0050. 100=03 and 99=E8 make 0x03E8 = 1000, shown unscaled.
        const QString hdr = kLocked + " 81=02 83=D0 84=84 101=32 109=80 99=E8 100=03 110=1D";
        AddStatusRow("hdr present", "hdr", hdr, kAuto, "YES", "blue");
        AddStatusRow("hdr eotf", "eotf", hdr, kAuto, "ST 2084 - PQ", "blue");
        AddStatusRow("hdr x0", "x0", hdr, kAuto, "0.68000", "blue");
        AddStatusRow("hdr min", "min lum", hdr, kAuto, "0.0050", "blue");
        AddStatusRow("hdr max", "max lum", hdr, kAuto, "1000", "blue");
        AddStatusRow("hdr colorimetry", "colorimetry", hdr, kAuto, "BT.2020 CL", "blue");
        AddStatusRow("no hdr", "hdr", kLocked + " 110=1E", kAuto, "NO", "red");
        AddStatusRow("no hdr: eotf", "eotf", kLocked, kAuto, "---", "red");
        // The value registers are filled but bit 7 of register 109 is clear, so they must not be
        // shown.
        AddStatusRow("no hdr: x0", "x0", kLocked + " 83=D0 84=84", kAuto, "---", "red");
        // Colorimetry does not depend on the metadata flag. It needs only a locked input, so it is
        // shown here while the HDR fields are blanked.
        AddStatusRow("no hdr: colorimetry", "colorimetry", kLocked + " 110=1E", kAuto,
                     "BT.2020 Non-CL", "blue");
    }
    void display() { VerifyStatusField(kFields, Describe); }

    // Every code of the output tables once: SDI colour space (register 23), 3G level, link
    // mapping (register 19 bits 3-2) and the LFR setting.
    void codeTables_data() {
        AddStatusColumns();
        // F8 sets every bit above the low three, which alone hold the colour code.
        AddStatusRow("sdi colour 0", "sdi1 colour", kLocked + " 23=F8", kAuto, "YCbCr 4:2:2",
                     "blue");
        AddStatusRow("sdi colour 1", "sdi1 colour", kLocked + " 23=01", kAuto, "RGB 4:4:4", "blue");
        AddStatusRow("sdi colour 2", "sdi1 colour", kLocked + " 23=02", kAuto, "YCbCr 4:4:4",
                     "blue");
        AddStatusRow("sdi colour 3", "sdi1 colour", kLocked + " 23=03", kAuto,
                     "Color Space: Unknown", "blue");
        // 18=11 makes the input RGB. The output colour must still come from register 23 and not
        // follow the input.
        AddStatusRow("out colour 0", "out colour", kLocked + " 18=11 23=F8", kAuto, "YCbCr 4:2:2",
                     "blue");
        AddStatusRow("out colour 1", "out colour", kLocked + " 23=01", kAuto, "RGB 4:4:4", "blue");
        AddStatusRow("out colour 2", "out colour", kLocked + " 23=02", kAuto, "YCbCr 4:4:4",
                     "blue");
        AddStatusRow("out colour 3", "out colour", kLocked + " 23=03", kAuto, "Unknown", "blue");
        AddStatusRow("out colour 7", "out colour", kLocked + " 23=07", kAuto, "Unknown", "blue");
        // BF sets every bit but bit 6, so any other bit taken for the range would give Full.
        AddStatusRow("input range 0", "in range", "16=80 18=BF", kAuto, "SMPTE", "blue");
        AddStatusRow("input range 1", "in range", "16=80 18=40", kAuto, "Full", "blue");
        AddStatusRow("level A", "3G", "16=B5 20=FA", With(kAuto, 3, 1), "Level A", "blue");
        AddStatusRow("level B", "3G", "16=B5 20=F6", kAuto, "Level B", "blue");
        // F7 has the level bit set, but SDI standard 3 carries no 3G level. The next row shows the
        // same for standard 0.
        AddStatusRow("standard 3: no level", "3G", "16=B5 20=F7", kAuto, "-------", "blue");
        AddStatusRow("standard 0: no level", "3G", "16=B5 20=F4", kAuto, "-------", "blue");
        // F3 sets every bit except 3 and 2, so the bits around the mapping code must be masked
        // off.
        AddStatusRow("mapping 0", "mapping", kLocked + " 19=F3", kAuto, "-------", "black");
        AddStatusRow("mapping 1", "mapping", kLocked + " 19=04", kAuto, "Quadrant", "blue");
        // The registers are those of the "2SI, quadrant chosen" row, which expects black. Only
        // setting 9 differs, so the colour depends on it and not on the code alone.
        AddStatusRow("mapping 2", "mapping", kLocked + " 19=08", With(kAuto, 9, 1), "2SI", "blue");
        AddStatusRow("mapping 3", "mapping", kLocked + " 19=0C", kAuto, "???", "black");
        AddStatusRow("picture mapping 0", "sdi4 mapping", kLocked + " 19=F3", kAuto, "", "black");
        AddStatusRow("picture mapping 1", "sdi4 mapping", kLocked + " 19=04", kAuto, "Quad",
                     "blue");
        AddStatusRow("picture mapping 2", "sdi4 mapping", kLocked + " 19=08", kAuto, "2SI",
                     "black");
        AddStatusRow("picture mapping 3", "sdi4 mapping", kLocked + " 19=0C", kAuto, "???",
                     "black");
        AddStatusRow("LFR quad", "lfr", "16=B0 17=44 20=F2", kAuto, "Quad 1.5 Gbps", "black");
        AddStatusRow("LFR dual", "lfr", "16=B2 17=44 20=F2", With(kAuto, 7, 1), "Dual 3.0 Gbps",
                     "black");
        AddStatusRow("2160p60: no LFR", "lfr", "16=B5 17=44 20=F2", kAuto, "-------", "blue");
        // The rate is low enough, but standard 3 is not 2160, so both conditions are needed.
        AddStatusRow("1080p24: no LFR", "lfr", "16=B0 17=43 20=F2", kAuto, "-------", "blue");
    }
    void codeTables() { VerifyStatusField(kFields, Describe); }

    void audio_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        QTest::newRow("AC-3") << "16=80 26=01 27=80"
                              << "Audio: AC-3";
        QTest::newRow("E-AC-3") << "16=80 26=15 27=80"
                                << "Audio: Enhanced AC-3";
        // 21 is 001 00001 in binary: the type is still 1, but the subtype is 1 too. AC-3 is named
        // only for subtype 0; anything else here falls back to PCM.
        QTest::newRow("AC-3 subtype 1") << "16=80 26=21 27=80"
                                        << "Audio: PCM";
        // The type code counts only while bit 7 of register 27 is set, so a stale code must not be
        // named.
        QTest::newRow("not detected") << "16=80 26=01"
                                      << "Audio: PCM";
        QTest::newRow("no input") << "26=01 27=80"
                                  << "";
    }
    void audio() {
        QFETCH(QString, registers);
        QFETCH(QString, text);
        QCOMPARE(Describe(registers, kAuto).imagePcmAudioStatus, text);
    }

    // The plot gets the received gamut, or the origin without metadata.
    void gamut() {
        // The white point is in 95 and 96: 0x3D13 = 15635 steps of 0.00002 give 0.3127.
        const Pyx4kStatus s = Describe(kLocked + " 83=D0 84=84 95=13 96=3D 109=80", kAuto);
        QCOMPARE(s.gamut.primaries[0][0], 0.68);
        QCOMPARE(s.gamut.white[0], 0.3127);
        QCOMPARE(s.ledIcon, QString(":/media/images/ledred.png"));
        // The red primary is still in the registers, but without 109=80 the plot must not use it.
        const Pyx4kStatus none = Describe(kLocked + " 83=D0 84=84", kAuto);
        QCOMPARE(none.gamut.primaries[0][0], 0.0);
        QCOMPARE(none.gamut.white[1], 0.0);
    }
};

// Runs the tests without creating an application object, so nothing tested here may rely on one.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestPyx4kStatus)

#include "test_pyx4k_status.moc"
