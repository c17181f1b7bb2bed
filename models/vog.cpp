// VOG-3G configuration-block model: the layout of its settings in the block.
#include "vog.h"

// Block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read):
//   0  - range  depth[2]  color[2]   format[2]    input colour range, bit depth, colour, scan
//   1  - - - -  - single  3gb[2]                  force single link, 3G level B mode
//   2  range[2] depth[2]  format[2]  mode[2]      output range, bit depth, format, HDMI/DVI
//   3  - - cut  2xhd  analog[2]  hdmiAudio[2]     cut = 1 when the 2K centre cut is OFF
// The factory settings give 00 00 00 00.
const SettingTable<CVog::kFieldCount> CVog::kLayout = {{
    {"_inputVideoFormat", kInputFormatAuto, {{0, 0, 2}}},
    {"_inputVideoBitDepth", kInputBitDepthAuto, {{0, 4, 2}}},
    {"_inputVideoColor", kInputColorAuto, {{0, 2, 2}}},
    {"_inputVideoColorRange", kInputRangeSMPTE, {{0, 6, 1}}},
    {"_input3G_BMode", kInput3GBAuto, {{1, 0, 2}}},
    {"_inputForceSingleLink", kForceSingleOff, {{1, 2, 1}}},
    {"_outputVideoFormat", kOutputFormatAuto, {{2, 2, 2}}},
    {"_outputVideoBitDepth", kOutputBitDepthAuto, {{2, 4, 2}}},
    {"_outputVideoColorRange", kOutputRangeAuto, {{2, 6, 2}}},
    {"_outputVideoMode", kOutputModeAuto, {{2, 0, 2}}},
    {"_output2xHDChannel", k2xHDChannel1, {{3, 4, 1}}},
    {"_output2KCenterCutIsOn", 1, {{3, 5, 1}}, BitCoding::kFlagOff},
    {"_outputHDMIAudioChannels", kHDMIAudioAuto, {{3, 0, 2}}},
    {"_outputAnalogAudio", kAnalogAudioCh12, {{3, 2, 2}}},
}};

CVog::CVog(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}
