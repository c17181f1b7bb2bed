// Status texts the region converters share: the input rate of a frame period and the
// reference format of a standard and rate code; and the signal labels of the ZUN, TYV-HDMI and
// TYV-DP decoders on one table of each model's registers, register bytes in, texts and colours
// out.
#include "roi_status.h"
#include "status_check.h"
#include "tyv_dp_status.h"
#include "tyv_hdmi_status.h"
#include "zun_status.h"

#include <QtTest>

#include <functional>
#include <optional>

namespace {

// What the rig reads of a model's decoded status.
struct SignalView {
    bool inputConnected = false;
    QString inputText;
    // Stays empty unless the model's own lambda in Facts fills it, and signalReference skips its
    // presence check when it is empty.
    std::optional<bool> refPresent; // the TYV-DP's status does not say
    StatusText reference;
    StatusText inputAudio;
    StatusText output;
    StatusText menuGenlock;
    // Carries the same two flags as menuGenlock in the rows below; the texts differ once locked,
    // "RefIn" in the menu against "Lock RefIn" in the picture.
    StatusText pictureGenlock;
    // The raw two-bit code, 0 to 3, not a text, so two states that share a label can still be told
    // apart.
    int lockState = 0;
    QString fpgaVersion;
};

// Copies the fields that the status types name alike. The audio and output fields have different
// names from model to model, so the caller passes them as member pointers. refPresent is left
// empty here, because not every status type has it.
template <class S>
SignalView ViewOf(const S& s, StatusText S::*audio, StatusText S::*output) {
    SignalView v;
    v.inputConnected = s.inputConnected;
    v.inputText = s.inputText;
    v.reference = s.imageGenlockFormat;
    v.inputAudio = s.*audio;
    v.output = s.*output;
    v.menuGenlock = s.outGenlockStatus;
    v.pictureGenlock = s.imageSdiOutGenLock;
    v.lockState = s.lockState;
    v.fpgaVersion = s.fpgaVersion;
    return v;
}

// A model's facts: its decoder, its own input text and rate functions, where it keeps the
// reference and the frame lengths, and its SDI audio namer.
using RateOf = std::function<int(const RegisterImage&)>;
// Filled by position from the braces in Facts, so a member added or moved here needs the same
// change in the entry of each model.
struct StatusFacts {
    std::function<SignalView(const RegisterImage&)> decode;
    std::function<QString(const RegisterImage&)> inputText;
    RateOf liveHz;   // null: the model gives no rate of its own
    // Null together with liveHz. signalInputText tests only liveHz before it calls both, so an
    // entry has to give both or neither.
    RateOf storedHz; // from the stored frame length, registers 36 to 38
    // The length takes three registers in a row, low byte first: 69=92 70=DF 71=06 is 0x06DF92.
    int liveLength;  // first register of the live frame length
    // Index of the one register that holds all three: bit 7 present, bits 6-4 standard, bits 3-0
    // rate.
    int reference;   // present, standard, rate
    std::function<QString(int)> sdiAudio;
};

// The map is built on the first call and not changed afterwards, so the returned reference stays
// valid for the whole run. The name must be one of the three keys, since the result of find is
// dereferenced without a check.
const StatusFacts& Facts(const QString& model) {
    static const QMap<QString, StatusFacts> facts = {
        {"ZUN",
         {[](const RegisterImage& i) {
              const ZunStatus s = DecodeZunStatus(i);
              SignalView v =
                  ViewOf<ZunStatus>(s, &ZunStatus::imageDviInAudio, &ZunStatus::imageDviOutEnabled);
              v.refPresent = s.refPresent;
              return v;
          },
          ZunInputProtocolString, nullptr, nullptr, 54, 42, ZunSdiOutAudioText}},
        {"TYV-HDMI",
         {[](const RegisterImage& i) {
              const TyvHdmiStatus s = DecodeTyvHdmiStatus(i);
              SignalView v = ViewOf<TyvHdmiStatus>(s, &TyvHdmiStatus::imageHdmiInAudio,
                                                   &TyvHdmiStatus::imageHdmiOutEnabled);
              v.refPresent = s.refPresent;
              return v;
          },
          GetInputProtocolStringTyvHdmi, GetInputHzTyvHdmi, GetConfigInputHzTyvHdmi, 69, 57,
          RoiSdiOutAudioText}},
        {"TYV-DP",
         {[](const RegisterImage& i) {
              // No refPresent to copy here, so the view can be returned directly and the optional
              // stays empty.
              return ViewOf<TyvDpStatus>(DecodeTyvDpStatus(i), &TyvDpStatus::imageDviInAudio,
                                         &TyvDpStatus::imageDviOutEnabled);
          },
          TyvDpInputProtocolString, TyvDpInputHz, TyvDpConfigInputHz, 69, 57,
          TyvDpSdiOutAudioText}},
    };
    return *facts.find(model);
}

// A row of a model, named "ZUN: HDMI 59.94", its first column the model.
QTestData& Row(const char* model, const char* name) {
    // newRow copies the name, so the temporary behind qPrintable may end with this statement. The
    // model is streamed as a QString because the type has to match the first column, and the
    // returned reference lets the caller stream the rest. The prefix keeps names apart where two
    // models have a row "59.94".
    return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(model, name))) << QString(model);
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data. QFETCH finds a column by name and type, so a column renamed or retyped in one of the two
// must change in the other. The tests share no state: each builds its own register image and can
// run alone. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestRoiStatus : public QObject {
    Q_OBJECT

private slots:
    // A frame period in 27 MHz cycles as a rate: whole hertz where the rate has no
    // hundredths or whole is asked, two decimals otherwise, "--" without a period.
    void inputText_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hundredths");
        // 27 000 000 / 450450 = 59.94006, so the text has 59.94 and the number is 5994.
        QTest::newRow("59.94") << 450450 << false << "DP 59.94Hz" << 5994;
        QTest::newRow("60") << 450000 << false << "DP 60Hz" << 6000;
        // The text rounds but the number is cut: 27 000 000 / 1126125 = 23.976, shown as 23.98 and
        // returned as 2397.
        QTest::newRow("23.98") << 1126125 << false << "DP 23.98Hz" << 2397;
        QTest::newRow("29.97") << 900900 << false << "DP 29.97Hz" << 2997;
        QTest::newRow("60.06") << 449550 << false << "DP 60.06Hz" << 6006;
        // 27 000 000 / 450005 = 59.9993, which cuts to 5999 hundredths. As 5999 is not a multiple
        // of 100 the text keeps its decimals, and rounding then makes them 60.00 instead of 60.
        QTest::newRow("5999 hundredths keep two decimals")
            << 450005 << false << "DP 60.00Hz" << 5999;
        // Whole changes the text alone: 59.94 is shown as 60 while the number stays 5994.
        QTest::newRow("whole rounds 59.94 up") << 450450 << true << "DP 60Hz" << 5994;
        // A count of 0 must be caught before the division; it gives "--" in the text and 0 as the
        // number.
        QTest::newRow("no period") << 0 << false << "DP --Hz" << 0;
        QTest::newRow("no period, whole") << 0 << true << "DP --Hz" << 0;
    }
    void inputText() {
        QFETCH(int, count);
        QFETCH(bool, whole);
        QFETCH(QString, text);
        QFETCH(int, hundredths);
        QCOMPARE(RoiInputProtocolString(QStringLiteral("DP"), unsigned(count), whole), text);
        // RoiInputHz is not told about whole, so the rows with and without it expect the same
        // number for the same count.
        QCOMPARE(RoiInputHz(unsigned(count)), hundredths);
    }

    // The reference format of register bits 6-4 (standard) and 3-0 (rate), as every region
    // converter names it: one row per code of both tables.
    void referenceFormat_data() {
        // The standard and rate codes packed as in the register byte. Bit 7 may be set in a row
        // but has no effect, because the test masks it off and passes present separately.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        // 0x94 is 1 001 0100 in binary: standard 1 is 720p and rate 4 is 29.97.
        QTest::newRow("720p29.97") << 0x94 << true << "720p29.97";
        QTest::newRow("1080i50") << 0x88 << true << "1080i50";
        QTest::newRow("1080i60") << 0x81 << true << "1080i60";
        // 0x70 uses both fallbacks at once: standard 7 has no name of its own and reads 1080i,
        // rate 0 reads 60.
        QTest::newRow("standard 7 as 1080i, rate 0 as 60") << 0x70 << true << "1080i60";
        QTest::newRow("1080p23.98") << 0x47 << true << "1080p23.98";
        QTest::newRow("rate 15 as 60") << 0x3F << true << "625i60";
        // The same code as the first row, so it is the flag alone that turns a valid format into
        // "No Ref".
        QTest::newRow("absent") << 0x94 << false << "No Ref";
        // Every standard code (bits 6-4), at rate code 2.
        QTest::newRow("standard 0") << 0x02 << true << "1080i59.94";
        // Standards 1 to 4 have names of their own; 0 and 5 to 7 read 1080i. Rate code 2 is used
        // because its 59.94 cannot be mistaken for the fallback of 60.
        QTest::newRow("standard 1") << 0x12 << true << "720p59.94";
        QTest::newRow("standard 2") << 0x22 << true << "525i59.94";
        QTest::newRow("standard 3") << 0x32 << true << "625i59.94";
        QTest::newRow("standard 4") << 0x42 << true << "1080p59.94";
        QTest::newRow("standard 5") << 0x52 << true << "1080i59.94";
        QTest::newRow("standard 6") << 0x62 << true << "1080i59.94";
        QTest::newRow("standard 7") << 0x72 << true << "1080i59.94";
        // Every rate code (bits 3-0), at standard code 3.
        QTest::newRow("rate 0") << 0x30 << true << "625i60";
        QTest::newRow("rate 1") << 0x31 << true << "625i60";
        // Rate 2 is missing from this run because the row "standard 3" (0x32) already covers it,
        // and rate 15 is covered by 0x3F above.
        QTest::newRow("rate 3") << 0x33 << true << "625i30";
        QTest::newRow("rate 4") << 0x34 << true << "625i29.97";
        QTest::newRow("rate 5") << 0x35 << true << "625i25";
        QTest::newRow("rate 6") << 0x36 << true << "625i24";
        QTest::newRow("rate 7") << 0x37 << true << "625i23.98";
        QTest::newRow("rate 8") << 0x38 << true << "625i50";
        // From here up to 15 the codes have no rate of their own and read 60, like 0 and 1.
        QTest::newRow("rate 9") << 0x39 << true << "625i60";
        QTest::newRow("rate 10") << 0x3A << true << "625i60";
        QTest::newRow("rate 11") << 0x3B << true << "625i60";
        QTest::newRow("rate 12") << 0x3C << true << "625i60";
        QTest::newRow("rate 13") << 0x3D << true << "625i60";
        QTest::newRow("rate 14") << 0x3E << true << "625i60";
    }
    void referenceFormat() {
        QFETCH(int, code);
        QFETCH(bool, present);
        QFETCH(QString, text);
        // The shift brings the standard down to bits 2-0 and the mask with 7 drops the old bit 7:
        // 0x94 >> 4 = 9, and 9 & 7 = 1.
        QCOMPARE(RoiRefInFormat(unsigned(code >> 4) & 7, unsigned(code) & 15, present), text);
    }
    // The input kind and rate of the live frame length in 27 MHz cycles (ZUN: registers 54 to 56,
    // 53 bit 6 DVI with a whole rate; TYV-HDMI and TYV-DP: 69 to 71, 68 bit 6 a whole rate);
    // the same count in the stored registers 36 to 38 gives the stored rate.
    void signalInputText_data() {
        QTest::addColumn<QString>("model");
        // Decimal register numbers with hex bytes. The rows rely on a register that is not named
        // reading 0, so an empty string means no period and no flags.
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hz"); // hundredths; -1 where the model gives no rate
        // 27 000 000 / 59.94 = 450450 = 0x6DF92; 27 000 000 / 60 = 450000 = 0x6DDD0.
        Row("ZUN", "HDMI 59.94") << "54=92 55=DF 56=06"
                                 << "HDMI 59.94Hz" << -1;
        Row("ZUN", "HDMI 60") << "54=D0 55=DD 56=06"
                              << "HDMI 60Hz" << -1;
        // The count is that of 59.94, but bit 6 of register 53 (0x40) switches both the name to
        // DVI and the text to whole hertz.
        Row("ZUN", "DVI 59.94 reads whole") << "53=40 54=92 55=DF 56=06"
                                            << "DVI 60Hz" << -1;
        Row("ZUN", "DVI 60") << "53=40 54=D0 55=DD 56=06"
                             << "DVI 60Hz" << -1;
        // 27 000 000 / 50 = 540000 = 0x83D60, low byte first 60 3D 08.
        Row("ZUN", "HDMI 50") << "54=60 55=3D 56=08"
                              << "HDMI 50Hz" << -1;
        Row("ZUN", "no period: no rate") << ""
                                         << "HDMI --Hz" << -1;
        Row("ZUN", "DVI, no period") << "53=40"
                                     << "DVI --Hz" << -1;
        Row("TYV-HDMI", "59.94") << "69=92 70=DF 71=06"
                                 << "HDMI 59.94Hz" << 5994;
        Row("TYV-HDMI", "60") << "69=D0 70=DD 71=06"
                              << "HDMI 60Hz" << 6000;
        // 450008 = 0x6DDD8 gives 5999.89 hundredths, cut to 5999, so the text keeps two decimals
        // and rounds to 60.00.
        Row("TYV-HDMI", "450008: 60.00") << "69=D8 70=DD 71=06"
                                         << "HDMI 60.00Hz" << 5999;
        // 449993 = 0x6DDC9 gives 6000.09 hundredths, cut to 6000, a whole rate, so the decimals
        // go. With the row above it marks both sides of the step between "60.00" and "60".
        Row("TYV-HDMI", "449993: 60") << "69=C9 70=DD 71=06"
                                      << "HDMI 60Hz" << 6000;
        // Bit 6 of register 68 reaches the text only; the rate function still gives 5994.
        Row("TYV-HDMI", "no audio: whole hertz") << "68=40 69=92 70=DF 71=06"
                                                 << "HDMI 60Hz" << 5994;
        Row("TYV-HDMI", "no count: no rate") << ""
                                             << "HDMI --Hz" << 0;
        Row("TYV-DP", "59.94") << "69=92 70=DF 71=06"
                               << "DP 59.94Hz" << 5994;
        Row("TYV-DP", "60") << "69=D0 70=DD 71=06"
                            << "DP 60Hz" << 6000;
        Row("TYV-DP", "whole mark rounds 59.94") << "68=40 69=92 70=DF 71=06"
                                                 << "DP 60Hz" << 5994;
        Row("TYV-DP", "no period: no rate, no division") << ""
                                                         << "DP --Hz" << 0;
    }
    void signalInputText() {
        QFETCH(QString, model);
        QFETCH(QString, registers);
        QFETCH(QString, text);
        QFETCH(int, hz);
        const StatusFacts& f = Facts(model);
        const RegisterImage live = ImageOf(registers);
        QCOMPARE(f.inputText(live), text);
        // The model's own text function and its full decode must agree, as the text can be had
        // either way.
        QCOMPARE(f.decode(live).inputText, text);
        // Ties the -1 in the rows to the null functions in Facts, so a rate function added to a
        // model fails here until its rows state a rate.
        QCOMPARE(bool(f.liveHz), hz >= 0);
        // The ZUN rows end here; calling an empty std::function would throw.
        if (!f.liveHz)
            return;
        QCOMPARE(f.liveHz(live), hz);
        // Starts from zeros and receives just the three length bytes. The whole-hertz mark of
        // register 68 is not carried over, so the stored rate has to come from the length alone.
        RegisterImage stored{};
        for (int i = 0; i < 3; ++i)
            stored[36 + i] = live[f.liveLength + i];
        // The same bytes in registers 36 to 38 must give the same number, which holds only if both
        // rate functions read the low byte first.
        QCOMPARE(f.storedHz(stored), hz);
    }

    // The reference register (ZUN 42, TYV-HDMI and TYV-DP 57): present, standard, rate.
    void signalReference_data() {
        QTest::addColumn<QString>("model");
        // The bare register byte, not a register string: the test puts it in the register that
        // Facts names for the model, so rows of different models can share a value.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // 0x92 is present (bit 7), standard 1 (720p) and rate 2 (59.94).
        Row("ZUN", "720p59.94") << 0x92 << "720p59.94" << true;
        // 0x92 without bit 7: the standard and rate are still there, but must not be shown.
        Row("ZUN", "absent") << 0x12 << "No Ref" << false;
        Row("ZUN", "rate code 0 reads 60") << 0x80 << "1080i60" << true;
        // 0xE4 is present, standard 6, rate 4: the fallback to 1080i leaves the rate as coded,
        // 29.97.
        Row("ZUN", "standard 6 reads 1080i") << 0xE4 << "1080i29.97" << true;
        Row("ZUN", "625i25") << 0xB5 << "625i25" << true;
        Row("ZUN", "1080p23.98") << 0xC7 << "1080p23.98" << true;
        Row("TYV-HDMI", "720p59.94") << 0x92 << "720p59.94" << true;
        Row("TYV-HDMI", "1080i60") << 0x80 << "1080i60" << true;
        Row("TYV-HDMI", "absent") << 0x12 << "No Ref" << false;
        Row("TYV-HDMI", "625i25") << 0xB5 << "625i25" << true;
        Row("TYV-DP", "720p29.97") << 0x94 << "720p29.97" << true;
        Row("TYV-DP", "1080i50") << 0x88 << "1080i50" << true;
        Row("TYV-DP", "1080i60") << 0x81 << "1080i60" << true;
        Row("TYV-DP", "absent") << 0x14 << "No Ref" << false;
    }
    void signalReference() {
        QFETCH(QString, model);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const StatusFacts& f = Facts(model);
        RegisterImage image{};
        image[f.reference] = static_cast<unsigned char>(value);
        const SignalView v = f.decode(image);
        // The third member is expected to be true whether or not a reference is present. The outer
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(v.reference, (StatusText{text, ok, true}));
        if (v.refPresent)
            QCOMPARE(*v.refPresent, ok);
    }

    // The input audio (ZUN: register 53 bit 6 DVI over bit 7 two channels; TYV-HDMI: 68 bit 6
    // no audio over bit 7; TYV-DP: 74 bit 6 audio present, 68 bit 7 two channels), coloured
    // by the input connection (ZUN 43 bit 7, TYV-HDMI and TYV-DP 58 bit 7).
    void signalInputAudio_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // 0xC0 sets both bits, so the row fails if the two-channel bit is tested before the DVI
        // bit.
        Row("ZUN", "DVI, 2ch bit set") << "43=80 53=C0"
                                       << "No audio" << true;
        Row("ZUN", "HDMI 2 channels") << "43=80 53=80"
                                      << "Audio 2Ch" << true;
        Row("ZUN", "HDMI 8 channels") << "43=80 53=00"
                                      << "Audio 8Ch" << true;
        // Register 43 is not named, so its bit 7 is 0. The audio text is still decoded and only
        // the ok flag drops.
        Row("ZUN", "disconnected") << "53=00"
                                   << "Audio 8Ch" << false;
        Row("TYV-HDMI", "no audio, 2ch bit set") << "58=80 68=C0"
                                                 << "No audio" << true;
        Row("TYV-HDMI", "2 channels") << "58=80 68=80"
                                      << "Audio 2Ch" << true;
        Row("TYV-HDMI", "8 channels") << "58=80 68=00"
                                      << "Audio 8Ch" << true;
        Row("TYV-HDMI", "disconnected") << "68=40"
                                        << "No audio" << false;
        // Here a clear bit means no audio, the reverse of the TYV-HDMI, and it wins over the
        // two-channel bit set in register 68.
        Row("TYV-DP", "no audio") << "58=80 68=80 74=00"
                                  << "No audio" << true;
        Row("TYV-DP", "2 channels") << "58=80 68=80 74=40"
                                    << "Audio 2Ch" << true;
        Row("TYV-DP", "8 channels") << "58=80 68=00 74=40"
                                    << "Audio 8Ch" << true;
        Row("TYV-DP", "input away: red") << "58=00 68=00 74=40"
                                         << "Audio 8Ch" << false;
    }
    void signalInputAudio() {
        QFETCH(QString, model);
        QFETCH(QString, registers);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const SignalView v = Facts(model).decode(ImageOf(registers));
        QCOMPARE(v.inputAudio, (StatusText{text, ok, true}));
        // One column serves both checks because the flag follows the connection and not the sound:
        // "No audio" on a connected input is still ok.
        QCOMPARE(v.inputConnected, ok);
    }

    // Genlock source (register 20 bits 2-1) against the lock state (ZUN 53, TYV-HDMI and
    // TYV-DP 68, bits 5-4): a mismatch dark red, Auto blue, a chosen source that holds black.
    // The TYV-DP offers Ref In and Free Run only and reads state 1 as locking.
    void signalGenlock_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("pictureText");
        // With automatic this picks the colour: ok false is dark red, ok and automatic true is
        // blue, ok true with automatic false is black. The mismatch rows expect automatic to be
        // true even though a source was chosen.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("state");
        // 0x04 is source 2 in bits 2-1 and 0x20 is state 2 in bits 5-4. The sources count Auto,
        // HDMI, Ref In, Free Run from 0 and the ZUN's states count locking, HDMI, ref, free
        // running, so a chosen source holds when the two codes are equal.
        Row("ZUN", "Ref In locked to ref") << "20=04 53=20"
                                           << "RefIn"
                                           << "Lock RefIn" << true << false << 2;
        Row("ZUN", "Ref In free running") << "20=04 53=30"
                                          << "Free Run"
                                          << "Free Run" << false << true << 3;
        Row("ZUN", "Auto locked to HDMI") << "20=00 53=10"
                                          << "HDMI"
                                          << "Lock HDMI" << true << true << 1;
        // Auto accepts a lock to HDMI, but state 0 is no lock at all, so the flag is false even
        // though no source was chosen.
        Row("ZUN", "Auto locking") << "20=00 53=00"
                                   << "Locking"
                                   << "Locking" << false << true << 0;
        Row("ZUN", "HDMI locked to HDMI") << "20=02 53=10"
                                          << "HDMI"
                                          << "Lock HDMI" << true << false << 1;
        // A lock to the wrong source is a mismatch too: source 1 against state 2. The text names
        // what it is locked to, not what was chosen.
        Row("ZUN", "HDMI locked to ref") << "20=02 53=20"
                                         << "RefIn"
                                         << "Lock RefIn" << false << true << 2;
        Row("ZUN", "Free Run free running") << "20=06 53=30"
                                            << "Free Run"
                                            << "Free Run" << true << false << 3;
        // Red, blue and black as the window colours them.
        Row("TYV-HDMI", "HDMI chosen, locked to ref") << "20=02 68=20"
                                                      << "RefIn"
                                                      << "Lock RefIn" << false << true << 2;
        Row("TYV-HDMI", "Auto locked to HDMI") << "20=00 68=10"
                                               << "HDMI"
                                               << "Lock HDMI" << true << true << 1;
        Row("TYV-HDMI", "Free Run free running") << "20=06 68=30"
                                                 << "Free Run"
                                                 << "Free Run" << true << false << 3;
        Row("TYV-HDMI", "Ref In locking") << "20=04 68=00"
                                          << "Locking"
                                          << "Locking" << false << true << 0;
        Row("TYV-DP", "Ref In, locked") << "20=04 68=20"
                                        << "RefIn"
                                        << "Lock RefIn" << true << false << 2;
        Row("TYV-DP", "Ref In, free running") << "20=04 68=30"
                                              << "Free Run"
                                              << "Free Run" << false << true << 3;
        Row("TYV-DP", "Free Run, state 1") << "20=06 68=10"
                                           << "Locking"
                                           << "Locking" << true << false << 1;
        // Same text as the row before but other flags and another state, so a decoder that folds
        // states 0 and 1 into one fails here.
        Row("TYV-DP", "Free Run, state 0") << "20=06 68=00"
                                           << "Locking"
                                           << "Locking" << false << true << 0;
        Row("TYV-DP", "Free Run, free running") << "20=06 68=30"
                                                << "Free Run"
                                                << "Free Run" << true << false << 3;
    }
    void signalGenlock() {
        QFETCH(QString, model);
        QFETCH(QString, registers);
        QFETCH(QString, menuText);
        QFETCH(QString, pictureText);
        QFETCH(bool, ok);
        QFETCH(bool, automatic);
        QFETCH(int, state);
        const SignalView v = Facts(model).decode(ImageOf(registers));
        QCOMPARE(v.menuGenlock, (StatusText{menuText, ok, automatic}));
        QCOMPARE(v.pictureGenlock, (StatusText{pictureText, ok, automatic}));
        QCOMPARE(v.lockState, state);
    }

    // The output label (ZUN 53 bit 3, TYV-HDMI and TYV-DP 68 bit 3: no sink) and the FPGA
    // version of registers 1 and 2.
    void signalOutputAndVersion_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("version");
        Row("ZUN", "connected") << "53=00"
                                << "DVI Connected" << true << "0.0";
        Row("ZUN", "no sink") << "53=08"
                              << "Disconnected" << false << "0.0";
        // Each byte is printed as a decimal number, major from register 1 and minor from register
        // 2: 0x0B gives 11, so 2.11.
        Row("ZUN", "version") << "1=02 2=0B"
                              << "DVI Connected" << true << "2.11";
        Row("TYV-HDMI", "connected") << "68=00"
                                     << "HDMI Connected" << true << "0.0";
        Row("TYV-HDMI", "no sink") << "68=08"
                                   << "Disconnected" << false << "0.0";
        Row("TYV-HDMI", "version") << "1=02 2=0B"
                                   << "HDMI Connected" << true << "2.11";
        // The minor number 0x0A must print as 10, which tells 2.10 apart from 2.1.
        Row("TYV-DP", "connected") << "1=02 2=0A 74=A0"
                                   << "DP Connected" << true << "2.10";
        Row("TYV-DP", "no sink") << "1=02 2=0A 68=08 74=A0"
                                 << "Disconnected" << false << "2.10";
    }
    void signalOutputAndVersion() {
        QFETCH(QString, model);
        QFETCH(QString, registers);
        QFETCH(QString, output);
        QFETCH(bool, ok);
        QFETCH(QString, version);
        const SignalView v = Facts(model).decode(ImageOf(registers));
        // The label has two looks, so the third member is true in either state and ok alone
        // changes with the sink.
        QCOMPARE(v.output, (StatusText{output, ok, true}));
        QCOMPARE(v.fpgaVersion, version);
    }

    // The input connection (ZUN register 43 bit 7, TYV-HDMI and TYV-DP 58 bit 7).
    void signalConnected_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<bool>("connected");
        Row("ZUN", "bit 7") << "43=80" << true;
        // 0x7F sets the seven other bits, so a decoder that tests the byte for non-zero or uses a
        // wrong mask fails.
        Row("ZUN", "all but bit 7") << "43=7F" << false;
        Row("TYV-HDMI", "bit 7") << "58=80" << true;
        Row("TYV-HDMI", "all but bit 7") << "58=7F" << false;
        Row("TYV-DP", "bit 7") << "58=80" << true;
        Row("TYV-DP", "all but bit 7") << "58=7F" << false;
    }
    void signalConnected() {
        QFETCH(QString, model);
        QFETCH(QString, registers);
        QFETCH(bool, connected);
        QCOMPARE(Facts(model).decode(ImageOf(registers)).inputConnected, connected);
    }

    // The SDI audio label of the audio menu's index (ZUN and TYV-HDMI: "HDMI", "Analog",
    // "Analog + HDMI", "None"; TYV-DP: "Embed into SDI", "None" first); any other index
    // reads as the first item.
    void signalSdiAudio_data() {
        QTest::addColumn<QString>("model");
        // A menu position handed straight to the namer; no register image is involved in this
        // test.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        Row("ZUN", "HDMI") << 0 << "Aud: HDMI";
        Row("ZUN", "Analog") << 1 << "Aud: Analog";
        Row("ZUN", "both") << 2 << "Analog+HDMI";
        Row("ZUN", "None") << 3 << "Aud: None";
        Row("ZUN", "beyond") << 4 << "Aud: HDMI";
        // -1 is the index a Qt combo box reports when nothing is selected, so the namer has to
        // take a negative value without using it as a table position.
        Row("ZUN", "none chosen") << -1 << "Aud: HDMI";
        // "None" comes first here, which moves the other items up by one against the ZUN and makes
        // "Aud: None" the fallback for 4 and -1.
        Row("TYV-DP", "None") << 0 << "Aud: None";
        Row("TYV-DP", "DP") << 1 << "Aud: DP";
        Row("TYV-DP", "Analog") << 2 << "Aud: Analog";
        Row("TYV-DP", "both") << 3 << "Analog+DP";
        Row("TYV-DP", "beyond") << 4 << "Aud: None";
        Row("TYV-DP", "none chosen") << -1 << "Aud: None";
    }
    void signalSdiAudio() {
        QFETCH(QString, model);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(Facts(model).sdiAudio(index), text);
    }
};

// Creates no application object, which is enough because the tests just call functions and compare
// values. A test that needs an event loop or widgets would need another main macro.
QTEST_APPLESS_MAIN(TestRoiStatus)

#include "test_roi_status.moc"
