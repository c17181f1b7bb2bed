// The VOG-4K family's shared status: SDI input flags and blocks, code texts.
#include "vog4k_family_status.h"

#include "status_codes.h"
#include "video_format_names.h"

namespace {

// Values of the two-bit lock and link fields; a lock code of 0 to 2 counts as no signal.
constexpr unsigned kLocked = 3;
constexpr unsigned kLink3G = 2;

// These four helpers give a field as register, lowest bit and width, relative to the input's first
// register.
BitField LevelB(int base) {
    return {base, 7, 1};
}
BitField LinkType(int base) {
    return {base + 1, 0, 2};
}
// With 0x1E in register base + 1, bits 3-2 give lock 3, bits 1-0 give link 2 and bit 4 is set: a
// present 3G input with two-sample interleave.
BitField Lock(int base) {
    return {base + 1, 2, 2};
}
BitField Interleaved(int base) {
    return {base + 1, 4, 1};
}

// Texts by register code; every code of the field has an entry.
const char* const kSourceTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "---"),      QT_TRANSLATE_NOOP("MainWindow", "4xSDI 4K"),
    QT_TRANSLATE_NOOP("MainWindow", "2xSDI 4K"), QT_TRANSLATE_NOOP("MainWindow", "2xSDI Dual Link"),
    QT_TRANSLATE_NOOP("MainWindow", "SDI 1"),    QT_TRANSLATE_NOOP("MainWindow", "SDI 2"),
    QT_TRANSLATE_NOOP("MainWindow", "SDI 3"),    QT_TRANSLATE_NOOP("MainWindow", "SDI 4")};
// Detected codes are not the setting codes: 0 is 422 YCbCr here, while the input colour setting
// has Auto at 0 and 422 YCbCr at 1. The depth, link mode and protocol tables differ from their
// settings too, so the two must not be interchanged.
const char* const kColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "444 RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "---")};
const char* const kDepthTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "8 Bit"), QT_TRANSLATE_NOOP("MainWindow", "10 Bit"),
    QT_TRANSLATE_NOOP("MainWindow", "12 Bit"), QT_TRANSLATE_NOOP("MainWindow", "---")};
const char* const kLinkModeTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Level B-DL"), QT_TRANSLATE_NOOP("MainWindow", "Level B-DS"),
    QT_TRANSLATE_NOOP("MainWindow", "B-DS Link 1"), QT_TRANSLATE_NOOP("MainWindow", "B-DS Link 2")};
const char* const kScanTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "---"), QT_TRANSLATE_NOOP("MainWindow", "Progressive"),
    QT_TRANSLATE_NOOP("MainWindow", "Interlaced"), QT_TRANSLATE_NOOP("MainWindow", "PsF")};
const char* const kRangeTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "SMPTE"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Full")};
const char* const kProtocolTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "DVI"),
                                      QT_TRANSLATE_NOOP("MainWindow", "HDMI")};
// The form's input range items and audio source items (index 2 x SDI input + group).
const char* const kInputRangeItems[] = {"SMPTE", "Full"};
const char* const kAudioSourceItems[] = {"SDI1 Ch 1-8", "SDI1 Ch 9-16", "SDI2 Ch1-8",
                                         "SDI2 Ch9-16", "SDI3 Ch1-8",   "SDI3 Ch9-16",
                                         "SDI4 Ch1-8",  "SDI4 Ch9-16"};

// The sign is tested before the cast, because an index of -1 would otherwise turn into a huge
// unsigned code. The items are returned untranslated.
template <std::size_t N>
QString Item(const char* const (&items)[N], int index) {
    static const char* const kNone = "";
    return QLatin1String(index >= 0 ? CodeEntry(items, unsigned(index), kNone) : kNone);
}

// The fallback goes through TrStatus like the table's own entries, so both come back translated.
template <std::size_t N>
QString Text(const char* const (&table)[N], unsigned code) {
    static const char* const kUnknown = "---";
    return TrStatus(CodeEntry(table, code, kUnknown));
}

} // namespace

// Each input takes four registers, so input 3 starts at firstBase + 8. The level-B and interleave
// flags are read even without a lock; callers must test present before relying on them.
SdiInputLinks DecodeSdiInputLinksVog4kDerivatives(const RegisterImage& image, int firstBase) {
    SdiInputLinks links;
    for (int n = 0; n < 4; ++n) {
        const int base = firstBase + 4 * n;
        SdiInputLink& link = links[n];
        link.present = ReadField(image, Lock(base)) == kLocked;
        // The link code counts only under a lock, so is3G implies present.
        link.is3G = link.present && ReadField(image, LinkType(base)) == kLink3G;
        link.levelB = ReadField(image, LevelB(base)) != 0;
        link.interleaved = ReadField(image, Interleaved(base)) != 0;
        // The namer runs only for a locked input and takes its base as an unsigned char, so
        // firstBase + 12 must stay within 255.
        link.format =
            link.present ? GetVideoInFormatVog4kDerivatives(image, static_cast<unsigned char>(base),
                                                            link.is3G, link.levelB)
                         : TrStatus("No Video");
    }
    return links;
}

// Code 3, the dual link, also uses two inputs but does not count as 4K here.
bool IsSource4kVog4kDerivatives(unsigned source) {
    return source == 1 || source == 2;
}

// Source codes 5 to 7 map to indices 1 to 3, so 6 gives 2, which is SDI 3. Code 4 is SDI 1 and
// shares index 0 with every other case.
int SdiReferenceLink(SdiReference reference, unsigned source) {
    return reference == SdiReference::kLinkInUse && source >= 5 && source <= 7 ? int(source) - 4
                                                                               : 0;
}

SdiInputBlocks SdiInputBlocksVog4kDerivatives(const SdiInputLinks& links, unsigned source,
                                              unsigned linkMode, bool sourceAuto,
                                              unsigned char lampRegister, SdiReference reference) {
    SdiInputBlocks b;
    // With kInput1 only the first link's lock decides; with kLinkInUse one lock on any of the four
    // is enough.
    bool known = links[0].present;
    if (reference == SdiReference::kLinkInUse)
        for (const SdiInputLink& link : links)
            known = known || link.present;
    // The reference link may itself be unlocked: with source 6 and only SDI 1 locked, this is the
    // "No Video" text.
    const QString& referenceFormat = links[SdiReferenceLink(reference, source)].format;
    for (int n = 0; n < 4; ++n) {
        const SdiInputLink& link = links[n];
        if (!known) {
            b.enabled[n] = {reference == SdiReference::kLinkInUse
                                ? QStringLiteral("(Input Required)")
                                : QLatin1String(n == 0 ? "Invalid Signal" : "(SDI1 Required)"),
                            false, true};
        } else {
            // The status text counts inputs from 1. Level B is passed on only together with 3G,
            // since the raw flag may be set on an unlocked or non-3G link.
            b.enabled[n] = {SdiInputStatusTextVog4kDerivatives(
                                n + 1, static_cast<int>(source), link.present,
                                link.is3G && link.levelB, static_cast<int>(linkMode),
                                referenceFormat, link.format),
                            true, sourceAuto};
        }
        b.format[n] = {link.format, reference == SdiReference::kLinkInUse ? known : link.present,
                       true};
        // An input without a signal still gets a mapping text from its raw flag; mappingVisible is
        // what keeps it out of the picture.
        b.mapping[n] = {TrStatus(link.interleaved ? "2SI" : "Quad"), link.present, true};
        b.mappingVisible[n] = link.present && IsSource4kVog4kDerivatives(source);
        // Lamps are filled in whether or not the reference is known. A register of 0xE4 gives
        // codes 0, 1, 2 and 3 for inputs 1 to 4.
        b.lamp[n] = LampPicture(LampRow::Vog4kFamily, (lampRegister >> (2 * n)) & 0x3, true);
    }
    return b;
}

QString Vog4kSourceText(unsigned code) {
    return Text(kSourceTexts, code);
}
QString Vog4kColorSpaceText(unsigned code) {
    return Text(kColorTexts, code);
}
QString Vog4kBitDepthText(unsigned code) {
    return Text(kDepthTexts, code);
}
// The table has no "---" entry of its own; that text appears only for codes of 4 and up.
QString Vog4kLinkModeText(unsigned code) {
    return Text(kLinkModeTexts, code);
}
QString Vog4kScanText(unsigned code) {
    return Text(kScanTexts, code);
}
QString Vog4kRangeText(unsigned code) {
    return Text(kRangeTexts, code);
}
QString Vog4kProtocolText(unsigned code) {
    return Text(kProtocolTexts, code);
}
QString Vog4kInputRangeItem(int index) {
    return Item(kInputRangeItems, index);
}
// Index 5 is 2 x 2 + 1, the high group of the third input: "SDI3 Ch9-16".
QString Vog4kAudioSourceItem(int index) {
    return Item(kAudioSourceItems, index);
}

QString Vog4kChannelRange(bool highGroup, bool eightChannels) {
    return highGroup ? QStringLiteral("9-%1").arg(eightChannels ? 16 : 10)
                     : QStringLiteral("1-%1").arg(eightChannels ? 8 : 2);
}

// A DVI output returns before the source arguments are looked at. For HDMI, two channels,
// sdiSource 2 and channelSource 1 give "Audio SDI3 Ch9-10".
QString HdmiAudioCaption(bool hdmi, bool eightChannels, int sdiSource, int channelSource) {
    if (!hdmi)
        return QStringLiteral("Audio None (DVI)");
    return QStringLiteral("Audio SDI%1 Ch%2")
        .arg(sdiSource + 1)
        .arg(Vog4kChannelRange(channelSource != 0, eightChannels));
}

QString OnOffText(bool on) {
    return QLatin1String(on ? "On" : "Off");
}
