// VOG-4K-P configuration-block model: the layout of its settings in the block, the custom
// gamut, the preset format version.
#include "vog4k_plus.h"

namespace {

const char kVersionKey[] = "VERSION";
const char kHdrKey[] = "_HdrEnabled";

} // namespace

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  range  depth[2]  color[3]  format[2]     input RGB range, bit depth, colour, scan
//   1  -  link[3]  -  source[3]                 input link mode, video source
//   2  - - - - - -  mapping[2]                  input 4K mapping
//   3  range[2]  depth[2]  format[2]  mode[2]   output RGB range, bit depth, colour bits 1-0,
//                                               HDMI/DVI
//   4  hdr  uhd[2]  kept  crop[2]  format2  -   kept: the module's bit, sent back as read;
//                                               format2: colour bit 2 (4:2:0), also read as
//                                               the 6G-disabled value, which is never sent
//   7  channels[2]  sdi[2]  - -  follow  group  output channels, audio SDI input, audio
//                                               follows video, channel group
//   8  offset                                   audio offset in 1/16 frame, two's complement
//   13 - - - -  colorimetry[3]  -
//   14 - - - - -  eotf[3]
//   16..31  x0 y0 x1 y1 x2 y2 wx wy             chromaticities, 16 bits each, low byte first
//   32..39  max min cll fall                    luminance values, 16 bits each, low byte first
// The factory settings give 14 zero bytes, 02 (EOTF PQ), a zero byte, then C2 33 C4 86 4C 1D
// B8 0B D0 84 80 3E 13 3D 42 40 E8 03 05 00 E8 03 90 01 and two zero bytes.
const SettingTable<CVog4kPlus::kFieldCount> CVog4kPlus::kLayout = Vog4kLineLayout(
    {
        {"_inputVideoFormat", kInputFormatAuto, {{0, 0, 2}}},
        {"_inputVideoBitDepth", kInputBitDepthAuto, {{0, 5, 2}}},
        {"_inputVideoColor", kInputColorAuto, {{0, 2, 3}}},
        {"_inputVideoRGBRange", kInputRangeSMPTE, {{0, 7, 1}}},
        {"_inputLinkMode", kLinkModeAuto, {{1, 4, 3}}},
        {"_inputMapping", kMappingAuto, {{2, 0, 2}}},
        {"_outputVideoFormat", kOutputFormatAuto, {{3, 2, 2}, {4, 1, 1, 2}}},
        {"_outputVideoBitDepth", kOutputBitDepthAuto, {{3, 4, 2}}},
        {"_outputVideoRGBRange", kOutputRangeAuto, {{3, 6, 2}}},
        {"_outputVideoMode", kOutputModeAuto, {{3, 0, 2}}},
        {"_output6GDisabled", 0, {{4, 1, 1}}, BitCoding::kValue, kKeptByFactory | kReadOnly},
        {"_videoSource", kVideoSourceAuto, {{1, 0, 3}}},
        {"_outputVideo2K", kOutput2KAuto, {{4, 2, 2}}},
        {"_outputUHDFrameSpec", kUHDFrameSpecAuto, {{4, 5, 2}}},
        {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
        {"_inputAudioChannelSource", kAudioChannels1To8, {{7, 0, 1}}},
        {"_inputAudioFollowVideo", 0, {{7, 1, 1}}, BitCoding::kFlag},
        {"_inputAudioSDISource", kAudioSdi1, {{7, 4, 2}}},
        {"_outputAudioChannels", kOutputAudioAuto, {{7, 6, 2}}},
    },
    // HDR on: a flag held in presets as a number (older ones as a text, see Load); the EOTF PQ
    // from the factory.
    {kHdrKey, 0, {{4, 7, 1}}, BitCoding::kFlag}, kEotfPQ,
    {
        {nullptr, 0, {{4, 4, 1}}, BitCoding::kFlag},
        {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
    });

CVog4kPlus::CVog4kPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CVog4kQuadModel(engine, fpgaID, blockID, kLayout) {}

void CVog4kPlus::Save(QSettings& settings) const {
    settings.setValue(QLatin1String(kVersionKey), kPresetVersion);
    CVog4kQuadModel::Save(settings);
}

bool CVog4kPlus::HoldsOwnKey(const QSettings& settings) const {
    return (settings.value(QLatin1String(kVersionKey), 0).toInt() < kPresetVersion &&
            settings.contains(QLatin1String(kHdrKey))) ||
           CVog4kQuadModel::HoldsOwnKey(settings);
}

void CVog4kPlus::Load(QSettings& settings) {
    const int version = settings.value(QLatin1String(kVersionKey), 0).toInt();
    // Version 2 on holds HDR as a number, which the table reads.
    CVog4kQuadModel::Load(settings);
    if (version >= kPresetVersion)
        return;
    const QString text = settings.value(QLatin1String(kHdrKey)).toString().toUpper();
    Store(kHdr, text.startsWith(QLatin1Char('T')) ? 1 : 0, false);
    // Older presets hold HDR as a text, read here rather than by the table.
    TakeRefusedKey(QLatin1String(kHdrKey));
}
