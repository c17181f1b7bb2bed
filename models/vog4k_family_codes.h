// The setting codes of the VOG-4K line: the values the blocks and the presets carry, which are
// the positions of the panels' combo items unless noted. Each model derives from the structs of
// its codes, so its codes read CVog4k::kLinkModeAuto, Cpavor::InputLinkMode.
#pragma once

// The codes every model of the line shares (the VOG-4K, VOG-4K-P, VOG-12G and PAVOR).
struct Vog4kLineCodes {
    enum InputVideoFormat : int {
        kInputFormatAuto = 0,
        kInputFormatProgressive = 1,
        kInputFormatInterlaced = 2,
        kInputFormatPsF = 3,
    };
    enum InputVideoBitDepth : int {
        kInputBitDepthAuto = 0,
        kInputBitDepth8 = 1,
        kInputBitDepth10 = 2
    };
    enum InputVideoColor : int {
        kInputColorAuto = 0,
        kInputColor422YCbCr = 1,
        kInputColor444RGB = 2,
        kInputColor444YCbCr = 3,
    };
    enum OutputVideoBitDepth : int {
        kOutputBitDepthAuto = 0,
        kOutputBitDepth8 = 1,
        kOutputBitDepth10 = 2,
    };
    enum OutputVideoRGBRange : int {
        kOutputRangeAuto = 0,
        kOutputRangeSMPTE = 1,
        kOutputRangeFull = 2,
    };
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum InputAudioChannelSource : int { kAudioChannels1To8 = 0, kAudioChannels9To16 = 1 };
};

// The codes of the line's models with an HDR tab (the VOG-4K, VOG-4K-P and VOG-12G).
struct Vog4kHdrCodes {
    enum Output2K : int { kOutput2KAuto = 0, kOutput2KOff = 1, kOutput2KOn = 2 };
    enum Colorimetry : int {
        kColorimetryAuto = 0,
        kColorimetryNoData = 1,
        kColorimetryRec601 = 2,
        kColorimetryRec709 = 3,
        kColorimetryBt2020NonCL = 4,
        kColorimetryBt2020CL = 5,
    };
    // 4 to 7 are reserved codes.
    enum EOTF : int { kEotfSdr = 0, kEotfHdr = 1, kEotfPQ = 2, kEotfHLG = 3 };
};

// The codes of the quad-link models (the VOG-4K, VOG-4K-P and PAVOR) beside the line's.
struct Vog4kFamilyCodes : Vog4kLineCodes {
    enum VideoSource4K : int {
        kVideoSourceAuto = 0,
        kVideoSource4xSdi4K = 1,
        kVideoSource2xSdi4K = 2,
        kVideoSource2xSdiDualLink = 3,
        kVideoSourceSdi1 = 4,
        kVideoSourceSdi2 = 5,
        kVideoSourceSdi3 = 6,
        kVideoSourceSdi4 = 7,
    };
    enum InputRGBRange : int { kInputRangeSMPTE = 0, kInputRangeFull = 1 };
    // The panels' items skip 3: item i is mode i up to 2, then i + 1.
    enum InputLinkMode : int {
        kLinkModeAuto = 0,
        kLinkModeLevelBDL = 1,
        kLinkModeLevelBDS = 2,
        kLinkModeBDSLink1 = 4,
        kLinkModeBDSLink2 = 5,
    };
    enum InputMapping : int { kMappingAuto = 0, kMapping2SI = 1, kMappingQuadrant = 2 };
    enum OutputVideoFormat : int {
        kOutputFormatAuto = 0,
        kOutputFormat422YCbCr = 1,
        kOutputFormat444RGB = 2,
        kOutputFormat444YCbCr = 3,
    };
    // SDI input 1 to 4.
    enum InputAudioSDISource : int {
        kAudioSdi1 = 0,
        kAudioSdi2 = 1,
        kAudioSdi3 = 2,
        kAudioSdi4 = 3
    };
    enum OutputAudioChannels : int {
        kOutputAudioAuto = 0,
        kOutputAudio2Of8 = 1,
        kOutputAudio8 = 2,
    };
};
