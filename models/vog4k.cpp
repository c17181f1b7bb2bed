// VOG-4K configuration-block model: the layout of its settings in the block, the custom gamut.
#include "vog4k.h"

namespace {

// A 16-bit value, little-endian, at block bytes low and low + 1.
constexpr BitField kLow(int low) {
    return {low, 0, 8, 0};
}
constexpr BitField kHigh(int low) {
    return {low + 1, 0, 8, 8};
}

// The preset keys of the custom gamut texts, in HdrField order.
const char* const kSavedKeys[kChromaticityCount] = {
    "_savedDigitalPrimariesX0", "_savedDigitalPrimariesY0", "_savedDigitalPrimariesX1",
    "_savedDigitalPrimariesY1", "_savedDigitalPrimariesX2", "_savedDigitalPrimariesY2",
    "_savedWhitePointX",        "_savedWhitePointY"};

} // namespace

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  range  depth[2]  color[3]  format[2]     input RGB range, bit depth, colour, scan
//   1  -  link[3]  -  source[3]                 input link mode, video source
//   2  - - - - - -  mapping[2]                  input 4K mapping
//   3  range[2]  depth[2]  format[2]  mode[2]   output RGB range, bit depth, colour, HDMI/DVI
//   4  hdr  uhd  -  dither  crop[2]  kept  -    kept: the module's bit, sent back as read
//   7  channels[2]  sdi[2]  - - -  group        output channels, audio SDI input, channel group
//   8  offset                                   audio offset in 1/16 frame, two's complement
//   13 - - - -  colorimetry[3]  -
//   14 - - - - -  eotf[3]
//   16..31  x0 y0 x1 y1 x2 y2 wx wy             chromaticities, 16 bits each, low byte first
//   32..39  max min cll fall                    luminance values, 16 bits each, low byte first
// The factory settings give 16 zero bytes, then C2 33 C4 86 4C 1D B8 0B D0 84 80 3E 13 3D 42 40
// E8 03 05 00 E8 03 90 01 and two zero bytes.
const SettingTable<CVog4k::kFieldCount> CVog4k::kLayout = {{
    {"_inputVideoFormat", kInputFormatAuto, {{0, 0, 2}}},
    {"_inputVideoBitDepth", kInputBitDepthAuto, {{0, 5, 2}}},
    {"_inputVideoColor", kInputColorAuto, {{0, 2, 3}}},
    {"_inputVideoRGBRange", kInputRangeSMPTE, {{0, 7, 1}}},
    {"_inputLinkMode", kLinkModeAuto, {{1, 4, 3}}},
    {"_inputMapping", kMappingAuto, {{2, 0, 2}}},
    {"_outputVideoFormat", kOutputFormatAuto, {{3, 2, 2}}},
    {"_outputVideoBitDepth", kOutputBitDepthAuto, {{3, 4, 2}}},
    {"_outputVideoRGBRange", kOutputRangeAuto, {{3, 6, 2}}},
    {"_outputVideoMode", kOutputModeAuto, {{3, 0, 2}}},
    {"_videoSource", kVideoSourceAuto, {{1, 0, 3}}},
    {"_outputVideo2K", kOutput2KAuto, {{4, 2, 2}}},
    {"_outputVideoDitherMode", 0, {{4, 4, 1}}, BitCoding::kFlag},
    {"_outputUHDFrameSpec", kUHDFrameDrop, {{4, 6, 1}}},
    {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
    {"_inputAudioChannelSource", kAudioChannels1To8, {{7, 0, 1}}},
    {"_inputAudioSDISource", kAudioSdi1, {{7, 4, 2}}},
    {"_outputAudioChannels", kOutputAudioAuto, {{7, 6, 2}}},
    {"_maxDispLum", 1000, {kLow(32), kHigh(32)}},
    {"_minDispLum", 5, {kLow(34), kHigh(34)}},
    {"_maxCll", 1000, {kLow(36), kHigh(36)}},
    {"_maxFall", 400, {kLow(38), kHigh(38)}},
    {"_HdrEnabled", 0, {{4, 7, 1}}, BitCoding::kFlag, kTruthKey},
    {"_colorimetry", kColorimetryAuto, {{13, 1, 3}}},
    {"_Eotf", kEotfSdr, {{14, 0, 3}}},
    {nullptr, 0, {{4, 1, 1}}, BitCoding::kFlag},
    // The factory gamut: DCI-P3 primaries, D65 white point.
    {nullptr, 13250, {kLow(16), kHigh(16)}},
    {nullptr, 34500, {kLow(18), kHigh(18)}},
    {nullptr, 7500, {kLow(20), kHigh(20)}},
    {nullptr, 3000, {kLow(22), kHigh(22)}},
    {nullptr, 34000, {kLow(24), kHigh(24)}},
    {nullptr, 16000, {kLow(26), kHigh(26)}},
    {nullptr, 15635, {kLow(28), kHigh(28)}},
    {nullptr, 16450, {kLow(30), kHigh(30)}},
    {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
    {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
    {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
}};

CVog4k::CVog4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {
    ClearToFactoryDefaults();
    // Until the panel's first refresh takes the module's chromaticities as the custom gamut.
    Store(kLoadCustom, 1, false);
}

void CVog4k::ClearToFactoryDefaults() {
    CSettingsBlock::ClearToFactoryDefaults();
    for (int i = 0; i < kChromaticityCount; ++i)
        mSaved[i] = QLatin1String(kGamutDciP3D65.texts[i]);
}

void CVog4k::Save(QSettings& settings) const {
    CSettingsBlock::Save(settings);
    for (int i = 0; i < kChromaticityCount; ++i)
        settings.setValue(QLatin1String(kSavedKeys[i]), mSaved[i]);
}

void CVog4k::Load(QSettings& settings) {
    CSettingsBlock::Load(settings);
    for (int i = 0; i < kChromaticityCount; ++i)
        mSaved[i] = settings.value(QLatin1String(kSavedKeys[i]), mSaved[i]).toString();
}

void CVog4k::savePrimaries(QString x0, QString x1, QString x2, QString y0, QString y1, QString y2,
                           QString wx, QString wy) {
    mSaved = {x0, y0, x1, y1, x2, y2, wx, wy};
}

QString CVog4k::getPrimary(QString name) const {
    for (int i = 0; i < kChromaticityCount; ++i)
        if (name == ChromaticityName(HdrField(i)))
            return mSaved[i];
    return QStringLiteral("0.0001");
}
