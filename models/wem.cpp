// WEM2 and WEM3 configuration-block models: the layout of their settings in the block.
#include "wem.h"

// Block bytes, numbered from 0 (bit 7 .. bit 0; "-" written as 0, ignored when read):
//   0  - - - - -  sd  - -                        SD format (1 anamorphic)
//   1  range[2]  deep[2]  color[2]  mode[2]      RGB range, deep colour, colour space, HDMI/DVI
//   2  - -  scaling[2]  analog[2]  hdmiAudio[2]  scaling, analog pair, HDMI audio channels
//   3  standard[4]  rate[4]                      output standard, frame rate
//   4  - - - - - - - -                           WEM3 only: reserved
// The factory settings give 00 00 00 00 (WEM3: 00 00 00 00 00).
const SettingTable<WemSettings::kFieldCount> WemSettings::kLayout = {{
    {"_outputVideoFormat", kOutputFormatAuto, {{1, 2, 2}}},
    {"_outputVideoDeepColor", kDeepColorAuto, {{1, 4, 2}}},
    {"_outputVideoColorRange", kOutputRangeAuto, {{1, 6, 2}}},
    {"_outputFormat", kStandardAuto, {{3, 4, 4}}},
    {"_outputVideoMode", kOutputModeAuto, {{1, 0, 2}}},
    {"_outputFrameRate", kFrameRateAuto, {{3, 0, 4}}},
    {"_outputScaling", kScalingAuto, {{2, 4, 2}}},
    {"_outputSDFormat", kSDFormatNormal, {{0, 2, 1}}},
    {"_outputHDMIAudioChannels", kHDMIAudioAuto, {{2, 0, 2}}},
    {"_outputAnalogAudio", kAnalogAudioCh12, {{2, 2, 2}}},
}};
