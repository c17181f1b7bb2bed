// The setting codes the SDI-input converters of the VOG-4K family share: the input's scan, depth,
// colour and range, the output's depth, and the embedded audio's source and channel counts
// (SdiCommonCodes, also the KAVELO's); and those the single-SDI-input converters (the VOG-PLUS,
// VOG-FIBR and JV-T-SDI) add: the 3G-B link mode, the output's colour space, range and 2K crop
// (SdiInputCodes). The combo items of their panels list them in value order; the link-mode box
// lists 0, 1, 4 and 5.
#pragma once

struct SdiCommonCodes {
    enum InputVideoFormat : int {
        kInputVideoFormatAuto = 0,
        kInputVideoFormatProgressive = 1,
        kInputVideoFormatInterlaced = 2,
        kInputVideoFormatPsF = 3,
    };
    enum InputVideoBitDepth : int {
        kInputVideoBitDepthAuto = 0,
        kInputVideoBitDepth8 = 1,
        kInputVideoBitDepth10 = 2,
        kInputVideoBitDepth12 = 3,
    };
    // Codes 4 to 7 of the 3-bit field are not offered; they are kept as read. The KAVELO takes
    // 4:2:2 on a single link, 4:4:4 on two.
    enum InputVideoColor : int {
        kInputVideoColorAuto = 0,
        kInputVideoColor422YCbCr = 1,
        kInputVideoColor444RGB = 2,
        kInputVideoColor444YCbCr = 3,
    };
    enum InputRGBRange : int { kInputRGBRangeSMPTE = 0, kInputRGBRangeFull = 1 };
    enum OutputVideoBitDepth : int {
        kOutputVideoBitDepthAuto = 0,
        kOutputVideoBitDepth8 = 1,
        kOutputVideoBitDepth10 = 2,
        kOutputVideoBitDepth12 = 3,
    };
    // The SDI input, counted from 0, whose embedded audio is used.
    enum InputAudioSDISource : int {
        kInputAudioSDISource1 = 0,
        kInputAudioSDISource2 = 1,
        kInputAudioSDISource3 = 2,
        kInputAudioSDISource4 = 3,
    };
    enum InputAudioChannelSource : int {
        kInputAudioChannels1To8 = 0,
        kInputAudioChannels9To16 = 1,
    };
    enum OutputAudioChannels : int {
        kOutputAudioChannelsAuto = 0,
        kOutputAudioChannels2Of8 = 1,
        kOutputAudioChannels8 = 2,
    };
};

struct SdiInputCodes : SdiCommonCodes {
    // Codes 2, 3, 6 and 7 of the 3-bit field are not offered; they are kept as read.
    enum InputLinkMode : int {
        kInputLinkModeAuto = 0,
        kInputLinkModeDualLink = 1,
        kInputLinkMode1xHDDS1 = 4,
        kInputLinkMode1xHDDS2 = 5,
    };
    // The output's colour space.
    enum OutputVideoFormat : int {
        kOutputVideoFormatAuto = 0,
        kOutputVideoFormat422YCbCr = 1,
        kOutputVideoFormat444RGB = 2,
        kOutputVideoFormat444YCbCr = 3,
    };
    enum OutputVideoRGBRange : int {
        kOutputVideoRGBRangeAuto = 0,
        kOutputVideoRGBRangeSMPTE = 1,
        kOutputVideoRGBRangeFull = 2,
    };
    enum Output2K : int { kOutput2KAuto = 0, kOutput2KOff = 1, kOutput2KOn = 2 };
};
