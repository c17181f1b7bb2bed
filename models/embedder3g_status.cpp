// 3G embedder status: register layout, and the texts, colours and lamps of the embedder labels.
#include "embedder3g_status.h"

#include "status_codes.h"
#include "video_format_names.h"

#include <QStringList>

namespace {

// Status registers (bit 7 .. bit 0; "-" not used):
//   5   - - -  levelB  prog  - - -
//   6   - - - - - -  led[2]                  0 red, 1 green, 2 amber, 3 off
//   11  outGroups[4]  inGroups[4]            bit g: audio group g + 1 present
//   12  - - - -  aesIn[4]                    bit k: AES input pair k carries a signal
//   13  locked  standard[3]  rate[4]         first format report
//   14  remote  - - -  forceDelete  - - -    remote: control taken away by the DIP switch
//   15  altValid  altStandard[3]  altRate[4] second format report
//   16  - -  altPsf  - - - - -
constexpr BitField kLevelB{5, 4, 1};
constexpr BitField kProg{5, 3, 1};
constexpr BitField kLed{6, 0, 2};
constexpr BitField kOutGroups{11, 4, 4};
constexpr BitField kInGroups{11, 0, 4};
constexpr BitField kAesIn{12, 0, 4};
constexpr BitField kLocked{13, 7, 1};
constexpr BitField kStandard{13, 4, 3};
constexpr BitField kRate{13, 0, 4};
constexpr BitField kRemote{14, 7, 1};
constexpr BitField kForceDelete{14, 3, 1};
constexpr BitField kAltValid{15, 7, 1};
constexpr BitField kAltStandard{15, 4, 3};
constexpr BitField kAltRate{15, 0, 4};
constexpr BitField kAltPsf{16, 5, 1};

// Stands in for the register's lamp code when the input is unlocked or the read failed.
constexpr int kLedOff = 3;
constexpr int kLed3G = 2; // the amber lamp: a 3G input

} // namespace

// Register fields are three bits wide and reach at most 7, so the folding matters only for callers
// that pass a larger code.
int GetVideoStandard(unsigned char code) {
    return code <= 6 ? code : 7;
}

// The four-bit rate field can read 0 to 15; codes 9 to 15 become 0, no rate, so later code sees
// only 0 to 8.
int GetFrameRate(unsigned char code) {
    return code <= 8 ? code : 0;
}

// Works on the report that SdiVidStd and SdiFps select, so the result matches the standard and
// rate shown. With altValid clear, vidStd 0 and fps 7 give true; vidStd 1 gives false at any rate.
bool Embedder3gRegisters::SdiPsf() const {
    const int standard = SdiVidStd();
    if (standard != 0 && standard != 2 && standard != 3 && standard != 7)
        return false;
    // The flag alone decides here: a valid second report at rate 6 with altPsf clear is not
    // segmented.
    if (altValid)
        return altPsf;
    const int rate = SdiFps();
    return rate == 6 || rate == 7; // 24, 23.98
}

// The image must not be null and must reach register 16. Register 13 holding 0xA6 (1010 0110), for
// example, decodes as locked, standard 2, rate 6.
Embedder3gRegisters DecodeEmbedder3gRegisters(const unsigned char* image) {
    Embedder3gRegisters r;
    r.rxLevelB = int(GetBits(image, kLevelB));
    r.rxProg = int(GetBits(image, kProg));
    r.embOutGrpPresent = static_cast<unsigned char>(GetBits(image, kOutGroups));
    r.embInGrpPresent = static_cast<unsigned char>(GetBits(image, kInGroups));
    r.aesInputSigPresent = static_cast<unsigned char>(GetBits(image, kAesIn));
    r.sdiLocked = GetBits(image, kLocked) != 0;
    r.vidStd = GetVideoStandard(static_cast<unsigned char>(GetBits(image, kStandard)));
    r.fps = GetFrameRate(static_cast<unsigned char>(GetBits(image, kRate)));
    // Kept as read even without lock; DescribeEmbedder3gStatus turns the lamp off for an unlocked
    // input.
    r.ledColor = int(GetBits(image, kLed));
    r.forceDelete = GetBits(image, kForceDelete) != 0;
    r.dipSwitchRemote = GetBits(image, kRemote) != 0;
    r.altValid = GetBits(image, kAltValid) != 0;
    r.altPsf = GetBits(image, kAltPsf) != 0;
    // Decoded whether or not altValid is set; the choice between the reports is left to SdiVidStd
    // and SdiFps.
    r.altVidStd = GetVideoStandard(static_cast<unsigned char>(GetBits(image, kAltStandard)));
    r.altFps = GetFrameRate(static_cast<unsigned char>(GetBits(image, kAltRate)));
    return r;
}

// Fills the texts that depend on settings first, then either marks the register texts unknown and
// returns, or derives them from the registers.
EmbedderStatus DescribeEmbedder3gStatus(const Embedder3gRegisters* registers,
                                        const Embedder3gShown& shown) {
    EmbedderStatus s;
    const bool aes = shown.kind == Embedder3gKind::kAes;

    // The configuration, whatever the registers hold.
    const QString disembedded = EmbedderDisembeddedText(aes, shown.disEmbChannels);
    s.audioOutStatus = {disembedded, true, false};
    s.aesOutPair = disembedded;
    for (int k = 0; k < 4; ++k)
        s.srcMode[k] = EmbedderSrcText(shown.src[k]);

    // Must come before the dereference below. Labels not assigned in this branch, such as
    // lockedOut and audioInEmbeddedVisible, keep their defaults.
    if (registers == nullptr) {
        const StatusText unknown{QStringLiteral("??"), true, false};
        s.imageSdiInFormat = s.imageSdiOutFormat = unknown;
        s.embInGrpPresentStatus = s.embOutGrpPresentStatus = unknown;
        s.aesInStatus = unknown;
        for (StatusText& pair : s.aesInPair)
            pair = unknown;
        s.imageLed1Icon = LampPicture(LampRow::Embedder3G, kLedOff, false);
        const QStringList kv = KvLampPictures(kLedOff);
        s.sdiInLedSD = kv[0];
        s.sdiInLedHD = kv[1];
        s.fpgaVersion = QStringLiteral("??");
        return s;
    }

    const Embedder3gRegisters& r = *registers;
    const bool locked = r.sdiLocked;
    // Everything below uses this value instead of r.ledColor, so a colour left in the register
    // cannot light the lamp without lock.
    const int led = locked ? r.ledColor : kLedOff;
    // The 3G argument comes from the lamp colour, not from either format report.
    const QString format =
        locked ? GetSdiVideoFormat_3GQX_QXA(static_cast<unsigned char>(r.SdiVidStd()),
                                            static_cast<unsigned char>(r.SdiFps()), led == kLed3G,
                                            r.rxLevelB != 0, r.SdiPsf())
               : TrStatus("No Video");
    s.lockedOut = r.dipSwitchRemote;
    // One text serves both labels, as the output has no format report of its own.
    s.imageSdiInFormat = s.imageSdiOutFormat = {format, locked, true};
    s.imageLed1Icon = LampPicture(LampRow::Embedder3G, led, false);
    const QStringList kv = KvLampPictures(led);
    s.sdiInLedSD = kv[0];
    s.sdiInLedHD = kv[1];

    // The notice needs both conditions: with HANC data set to be removed, the removal is expected
    // and nothing is shown.
    s.audioInEmbeddedVisible = shown.hancPass && r.forceDelete;
    s.audioInEmbeddedStatus = {TrStatus("HANC Pass: Not Supported"), false, true};

    // Without lock the group bits are ignored and the text is left empty.
    s.embInGrpPresentStatus = {locked ? EmbedderGroupsText(r.embInGrpPresent) : QString(), locked,
                               true};
    s.embOutGrpPresentStatus = {locked ? EmbedderGroupsText(r.embOutGrpPresent) : QString(), locked,
                                true};

    // AES inputs show whether or not the SDI input is locked.
    s.aesInStatus = EmbedderAesInText(r.aesInputSigPresent);
    // The loop reads pieces 0 to 3, so the text must hold at least four parts separated by single
    // spaces; changing its separator changes the pair labels too.
    const QStringList pairs = s.aesInStatus.text.split(QLatin1Char(' '));
    // Each pair takes the ok flag of the whole line, not one of its own.
    for (int k = 0; k < 4; ++k)
        s.aesInPair[k] = {pairs[k], s.aesInStatus.ok, true};
    return s;
}
