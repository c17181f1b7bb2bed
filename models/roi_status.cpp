// Status texts shared by the region converters' panels.
#include "roi_status.h"

namespace {

// A double, so that dividing by an integer count keeps the fraction: 27000000 / 450450 is 59.94,
// not 59.
constexpr double kClockHz = 27000000.0;

// Two code sets follow: these are values of the chosen source, those from kLocking on are lock
// states. 1 and 2 name the same source in both, but 0 is Auto in the first and locking in the
// second.
constexpr unsigned kGenlockHdmi = 1;
constexpr unsigned kGenlockRefIn = 2;
constexpr unsigned kLocking = 0;
constexpr unsigned kLockedHdmi = 1;
constexpr unsigned kLockedRef = 2;

// Standard codes 5 to 7 read as 1080i; rate codes 0 and 9 to 15 as 60. Rates are not
// translated.
const char* const kRefStandards[] = {
    QT_TRANSLATE_NOOP("MainWindow", "1080i"), QT_TRANSLATE_NOOP("MainWindow", "720p"),
    QT_TRANSLATE_NOOP("MainWindow", "525i"),  QT_TRANSLATE_NOOP("MainWindow", "625i"),
    QT_TRANSLATE_NOOP("MainWindow", "1080p"), QT_TRANSLATE_NOOP("MainWindow", "1080i"),
    QT_TRANSLATE_NOOP("MainWindow", "1080i"), QT_TRANSLATE_NOOP("MainWindow", "1080i")};
// Sixteen entries, one for each value of the four-bit rate field. kRefStandards likewise covers
// the eight values of its three-bit field.
const char* const kRefRates[] = {"60", "60", "59.94", "30", "29.97", "25", "24", "23.98",
                                 "50", "60", "60",    "60", "60",    "60", "60", "60"};

// By lock state: the text beside the genlock menu and the one on the picture; a row for each
// input the texts name (RoiLockInput).
struct LockTexts {
    // Both hold source text; RoiGenlockStatus translates it with TrStatus when it builds the
    // labels.
    const char* menu;
    const char* picture;
};
// The column is the lock state, 0 to 3. The two rows differ only in column 1, where the input is
// named.
const LockTexts kLockTexts[][4] = {
    {{QT_TRANSLATE_NOOP("MainWindow", "Locking"), QT_TRANSLATE_NOOP("MainWindow", "Locking")},
     {QT_TRANSLATE_NOOP("MainWindow", "HDMI"), QT_TRANSLATE_NOOP("MainWindow", "Lock HDMI")},
     {QT_TRANSLATE_NOOP("MainWindow", "RefIn"), QT_TRANSLATE_NOOP("MainWindow", "Lock RefIn")},
     {QT_TRANSLATE_NOOP("MainWindow", "Free Run"), QT_TRANSLATE_NOOP("MainWindow", "Free Run")}},
    {{QT_TRANSLATE_NOOP("MainWindow", "Locking"), QT_TRANSLATE_NOOP("MainWindow", "Locking")},
     {QT_TRANSLATE_NOOP("MainWindow", "SDI"), QT_TRANSLATE_NOOP("MainWindow", "Lock SDI")},
     {QT_TRANSLATE_NOOP("MainWindow", "RefIn"), QT_TRANSLATE_NOOP("MainWindow", "Lock RefIn")},
     {QT_TRANSLATE_NOOP("MainWindow", "Free Run"), QT_TRANSLATE_NOOP("MainWindow", "Free Run")}}};

// By audio input menu index; any other index reads as HDMI.
const char* const kSdiAudioTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Aud: HDMI"), QT_TRANSLATE_NOOP("MainWindow", "Aud: Analog"),
    QT_TRANSLATE_NOOP("MainWindow", "Analog+HDMI"), QT_TRANSLATE_NOOP("MainWindow", "Aud: None")};

} // namespace

int RoiInputHz(unsigned count) {
    // A zero count would give an infinite rate, which cannot be cast to int.
    if (count == 0)
        return 0;
    return static_cast<int>(kClockHz / count * 100.0);
}

QString RoiInputProtocolString(const QString& kind, unsigned count, bool whole) {
    QString rate = QStringLiteral("--");
    if (count != 0) {
        // The frame rate in hundredths of a hertz.
        const double r = kClockHz / count * 100.0;
        // The test runs on the truncated value, so a rate less than a hundredth above a whole
        // number still reads as whole: 449999 periods give 6000.01 and the text "60". 450450
        // periods give 5994, hence "59.94", or "60" when whole is set.
        const long h = static_cast<long>(r);
        if (whole || h % 100 == 0)
            rate = QString::number(static_cast<int>(r / 100 + 0.5));
        else
            rate = QString::asprintf("%3.2f", r / 100);
    }
    // Both arguments go in with one call, so a percent sign in kind is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2Hz").arg(kind, rate);
}

QString RoiRefInFormat(unsigned standard, unsigned rate, bool present) {
    // The codes are ignored without a reference, whatever the register still holds.
    if (!present)
        return TrStatus("No Ref");
    return QStringLiteral("%1%2").arg(
        TrStatus(CodeEntry(kRefStandards, standard, kRefStandards[0])),
        QLatin1String(CodeEntry(kRefRates, rate, kRefRates[0])));
}

RoiGenlockTexts RoiGenlockStatus(unsigned select, unsigned lockState, RoiLockInput input) {
    // The reference keeps the row an array of four; plain auto would make it a pointer and lose
    // the length.
    const auto& row = kLockTexts[input == RoiLockInput::kSdi ? 1 : 0];
    const LockTexts& texts = CodeEntry(row, lockState, row[kLocking]);
    // Only choices 1 and 2 demand a particular lock state. Auto and Free Run accept every state
    // except locking, which counts as a mismatch under any choice.
    const bool mismatch = (select == kGenlockHdmi && lockState != kLockedHdmi) ||
                          (select == kGenlockRefIn && lockState != kLockedRef) ||
                          lockState == kLocking;
    const bool ok = !mismatch;
    // A mismatch sets this too, so a fault is coloured even when the user chose the source. Choice
    // 1 with state 2 gives false and true; choice 1 with state 1 gives true and false.
    const bool automatic = mismatch || select == 0;
    return {{TrStatus(texts.menu), ok, automatic}, {TrStatus(texts.picture), ok, automatic}};
}

QString RoiSdiOutAudioText(int audioMenuIndex) {
    // Negative indexes become 0 and those from 4 up take the fallback, which agrees with
    // RoiAudioFlagsOf treating an index outside the menu as HDMI.
    const unsigned code = audioMenuIndex < 0 ? 0u : unsigned(audioMenuIndex);
    return TrStatus(CodeEntry(kSdiAudioTexts, code, kSdiAudioTexts[0]));
}

namespace {
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kGenlockSelect{20, 1, 2};
// Takes the register, the lowest bit and the width, as in the constants above: shift 4 with width
// 3 is bits 6-4. Needed where the address comes from a layout.
BitField At(unsigned char address, int shift, int width) {
    return BitField{address, shift, width};
}
} // namespace

// The present bit is not read here; the caller passes it, as DecodeRoiSignal does from
// RoiRefPresentAt. A register value of 0x92 has standard 1 and rate 2 and reads "720p59.94".
QString RoiRefFormatAt(const RegisterImage& image, unsigned char reg, bool present) {
    return RoiRefInFormat(ReadField(image, At(reg, 4, 3)), ReadField(image, At(reg, 0, 4)),
                          present);
}

bool RoiRefPresentAt(const RegisterImage& image, unsigned char reg) {
    return ReadField(image, At(reg, 7, 1)) != 0;
}

unsigned RoiGenlockSelect(const RegisterImage& image) {
    return ReadField(image, kGenlockSelect);
}

QString RoiFpgaVersion(const RegisterImage& image) {
    return QStringLiteral("%1.%2")
        .arg(ReadField(image, kFpgaMajor))
        .arg(ReadField(image, kFpgaMinor));
}

unsigned RoiSignalFrameLength(const RegisterImage& image, const RoiSignalLayout& layout) {
    const int first = layout.frameLength;
    // The fourth value shifts a byte up to its place in the result. Bytes 0xD0, 0xDD, 0x06 give
    // 0x06DDD0, which is 450000 periods or 60 Hz.
    return ReadField(image, {first, 0, 8}) | ReadField(image, {first + 1, 0, 8, 8}) |
           ReadField(image, {first + 2, 0, 8, 16});
}

QString RoiSignalInputText(const RegisterImage& image, const RoiSignalLayout& layout) {
    // The flag decides both the kind and the rounding: at 450450 periods the rate reads 59.94
    // without it and 60 with it, even if flagKind is null and the kind stays "HDMI".
    const bool flag = ReadField(image, At(layout.signal, 6, 1)) != 0;
    const QString kind = QString::fromLatin1(flag && layout.flagKind ? layout.flagKind : "HDMI");
    return RoiInputProtocolString(kind, RoiSignalFrameLength(image, layout), flag);
}

QString RoiSignalRefFormat(const RegisterImage& image, const RoiSignalLayout& layout,
                           bool present) {
    return RoiRefFormatAt(image, layout.reference, present);
}

int RoiSignalLockState(const RegisterImage& image, const RoiSignalLayout& layout) {
    // Two bits, so the state is 0 to 3 and has a column in kLockTexts.
    return static_cast<int>(ReadField(image, At(layout.signal, 4, 2)));
}

// The order matters: inputConnected, refPresent and lockState are each stored in s before the
// labels that read them are built.
void DecodeRoiSignal(const RegisterImage& image, const RoiSignalLayout& layout, RoiSignalStatus& s,
                     StatusText& inputAudio, StatusText& outputEnabled) {
    s.inputConnected = ReadField(image, At(layout.input, 7, 1)) != 0;
    s.inputText = RoiSignalInputText(image, layout);
    // Bit 6 goes before bit 7: while the flag is set the channel bit is not looked at.
    const char* audio = ReadField(image, At(layout.signal, 6, 1))   ? "No audio"
                        : ReadField(image, At(layout.signal, 7, 1)) ? "Audio 2Ch"
                                                                    : "Audio 8Ch";
    inputAudio = {TrStatus(audio), s.inputConnected, true};

    // Inverted against the other bits: a set bit means the output is missing.
    const bool out = ReadField(image, At(layout.signal, 3, 1)) == 0;
    outputEnabled = {TrStatus(out ? layout.outConnected : "Disconnected"), out, true};
    s.refPresent = RoiRefPresentAt(image, layout.reference);
    s.imageGenlockFormat = {RoiSignalRefFormat(image, layout, s.refPresent), s.refPresent, true};

    s.lockState = RoiSignalLockState(image, layout);
    const RoiGenlockTexts genlock =
        RoiGenlockStatus(RoiGenlockSelect(image), unsigned(s.lockState));
    s.outGenlockStatus = genlock.menu;
    s.imageSdiOutGenLock = genlock.picture;
    s.fpgaVersion = RoiFpgaVersion(image);
}
