// 12G embedder status: register layout, and the texts, colours and lamps of the embedder labels.
#include "embedder12g_status.h"

#include "status_codes.h"
#include "video_format_names.h"

namespace {

// Status registers (bit 7 .. bit 0; "-" not used). The BNC input's are given; the SFP input's
// lie 10 registers on (15, 16) and 2 on for its payload identifier (26, 27):
//   5   locked  standard[3]  rate[4]
//   6   2K  -  progressive  levelB  -  dataRate[3]
//   11  outGroups[4]  bncGroups[4]         bit g: audio group g + 1 present
//   12  - - - -  aesPairs[4]               bit k: AES input pair k carries a signal (12G-QX)
//   13  - - - -  sfpGroups[4]
//   18  local  - - -  forceDelete  - - -   local: control taken away by the DIP switch
//   24  vpidValid  vpidStandard[3]  vpidRate[4]
//   25  - -  scanFirst  scanSecond  - - - -
struct InputFields {
    BitField locked, standard, rate, is2K, progressive, levelB, dataRate;
    BitField vpidValid, vpidStandard, vpidRate, scanFirst, scanSecond;
};
constexpr InputFields InputAt(int status, int vpid) {
    return {{status, 7, 1},     {status, 4, 3},     {status, 0, 4},     {status + 1, 7, 1},
            {status + 1, 5, 1}, {status + 1, 4, 1}, {status + 1, 0, 3}, {vpid, 7, 1},
            {vpid, 4, 3},       {vpid, 0, 4},       {vpid + 1, 5, 1},   {vpid + 1, 4, 1}};
}
constexpr InputFields kBnc = InputAt(5, 24);
constexpr InputFields kSfp = InputAt(15, 26);
constexpr BitField kOutGroups{11, 4, 4};
constexpr BitField kBncGroups{11, 0, 4};
constexpr BitField kAesPairs{12, 0, 4};
constexpr BitField kSfpGroups{13, 0, 4};
constexpr BitField kLocal{18, 7, 1};
constexpr BitField kForceDelete{18, 3, 1};

// The data rate an unlocked input shows: its lamp off.
constexpr int kNoDataRate = 6;
constexpr int kDataRate3G = 2;

Embedder12gInput DecodeInput(const unsigned char* image, const InputFields& f) {
    Embedder12gInput in;
    in.locked = GetBits(image, f.locked) != 0;
    in.standard = int(GetBits(image, f.standard));
    in.rate = int(GetBits(image, f.rate));
    in.is2K = GetBits(image, f.is2K) != 0;
    in.progressive = GetBits(image, f.progressive) != 0;
    in.levelB = GetBits(image, f.levelB) != 0;
    in.dataRate = int(GetBits(image, f.dataRate));
    in.vpidValid = GetBits(image, f.vpidValid) != 0;
    in.vpidStandard = int(GetBits(image, f.vpidStandard));
    in.vpidRate = int(GetBits(image, f.vpidRate));
    in.vpidScanFirst = GetBits(image, f.scanFirst) != 0;
    in.vpidScanSecond = GetBits(image, f.scanSecond) != 0;
    return in;
}

// What the panel shows of one input.
struct InputShown {
    bool locked;
    bool is3G;
    QString format;
    QString lamp;
};

InputShown ShowInput(const Embedder12gInput& in) {
    const int dataRate = in.locked ? in.dataRate : kNoDataRate;
    const bool is3G = dataRate == kDataRate3G;
    const QString format =
        in.locked ? GetSdiVideoFormat_12GQX_QXA(static_cast<unsigned char>(in.VideoStandard()),
                                                static_cast<unsigned char>(in.FrameRate()), is3G,
                                                static_cast<unsigned char>(dataRate), in.is2K,
                                                in.levelB, in.progressive, in.Psf())
                  : TrStatus("No Video");
    return {in.locked, is3G, format, LampPicture(LampRow::Embedder12G, dataRate, in.locked)};
}

// A group line: the groups present while the governing input is locked, else empty.
StatusText Groups(unsigned mask, bool locked) {
    return {locked ? EmbedderGroupsText(mask) : QString(), locked, true};
}

} // namespace

bool Embedder12gInput::Psf() const {
    const auto standardCode = static_cast<unsigned char>(VideoStandard());
    if (standardCode != 0 && standardCode != 2 && standardCode != 3 && standardCode != 7)
        return false;
    if (vpidValid)
        return VpidScanPsF(vpidScanFirst, vpidScanSecond);
    const auto rateCode = static_cast<unsigned char>(FrameRate());
    return rateCode == 6 || rateCode == 7; // 24, 23.98
}

Embedder12gRegisters DecodeEmbedder12gRegisters(const unsigned char* image) {
    Embedder12gRegisters r;
    r.bnc = DecodeInput(image, kBnc);
    r.sfp = DecodeInput(image, kSfp);
    r.outGroups = static_cast<unsigned char>(GetBits(image, kOutGroups));
    r.bncGroups = static_cast<unsigned char>(GetBits(image, kBncGroups));
    r.sfpGroups = static_cast<unsigned char>(GetBits(image, kSfpGroups));
    r.aesPairs = static_cast<unsigned char>(GetBits(image, kAesPairs));
    r.localMode = GetBits(image, kLocal) != 0;
    r.forceDelete = GetBits(image, kForceDelete) != 0;
    return r;
}

EmbedderStatus DescribeEmbedder12gStatus(const Embedder12gRegisters* registers,
                                         const Embedder12gShown& shown) {
    EmbedderStatus s;
    // The configuration, whatever the registers hold.
    // A 12G-QX pair of groups is numbered by pairs: its first group is twice its number.
    const int firstGroup = shown.aes ? 2 * shown.disembedGroup : shown.disembedGroup;
    s.audioOutStatus = {EmbedderDisembeddedText(shown.aes, firstGroup), true, false};

    if (registers == nullptr) {
        const StatusText unknown{QStringLiteral("??"), true, false};
        s.imageSdiInFormat = s.imageSdiOutFormat = s.imageSfpInFormat = unknown;
        s.embInGrpPresentStatus = s.embOutGrpPresentStatus = s.sfpEmbInGrpPresentStatus = unknown;
        s.imageSelectedInput = s.audioLinkABStatus = unknown;
        if (shown.aes)
            s.aesInStatus = unknown;
        s.imageLed1Icon = s.imageLed1SfpIcon = LampPicture(LampRow::Embedder12G, 0, false);
        s.fpgaVersion = QStringLiteral("??");
        return s;
    }

    const Embedder12gRegisters& r = *registers;
    const InputShown bnc = ShowInput(r.bnc);
    const InputShown sfp = ShowInput(r.sfp);
    const InputShown& selected = shown.bncSelected ? bnc : sfp;
    const bool selectedLevelB = (shown.bncSelected ? r.bnc : r.sfp).levelB;
    s.lockedOut = r.localMode;

    s.imageSdiInFormat = {bnc.format, bnc.locked, true};
    s.imageLed1Icon = bnc.lamp;
    s.imageSfpInFormat = {sfp.format, sfp.locked, true};
    s.imageLed1SfpIcon = sfp.lamp;

    s.audioInEmbeddedVisible = shown.hancPass && r.forceDelete;
    s.audioInEmbeddedStatus = {TrStatus("HANC Pass: Not Supported"), false, true};

    // The stream of a 3G level B input is the one the control names; any other input has none.
    if (selected.is3G && selectedLevelB)
        s.audioLinkABStatus = {TrStatus(shown.streamBShown ? "Stream B" : "Stream A"), true, false};
    else
        s.audioLinkABStatus = {TrStatus("------"), selected.locked, true};

    s.imageSdiOutFormat = {selected.format, selected.locked, true};
    s.imageSelectedInput = {
        TrStatus(shown.bncSelected ? "Selected Input: SDI" : "Selected Input: SFP"),
        selected.locked, true};

    s.embInGrpPresentStatus = Groups(r.bncGroups, bnc.locked);
    s.sfpEmbInGrpPresentStatus = Groups(r.sfpGroups, sfp.locked);
    s.embOutGrpPresentStatus = Groups(r.outGroups, selected.locked);

    if (shown.aes)
        s.aesInStatus = EmbedderAesInText(r.aesPairs);
    return s;
}
