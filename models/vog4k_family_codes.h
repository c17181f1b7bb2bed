// The setting codes the VOG-4K family's models share (the VOG-4K and the PAVOR): the values the
// blocks and the presets carry, which are the positions of the panels' combo items unless
// noted. Each model derives from the struct, so its codes read CVog4k::kLinkModeAuto,
// Cpavor::InputLinkMode.
#pragma once

struct Vog4kFamilyCodes {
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
    // SDI input 1 to 4.
    enum InputAudioSDISource : int {
        kAudioSdi1 = 0,
        kAudioSdi2 = 1,
        kAudioSdi3 = 2,
        kAudioSdi4 = 3
    };
    enum InputAudioChannelSource : int { kAudioChannels1To8 = 0, kAudioChannels9To16 = 1 };
    enum OutputAudioChannels : int {
        kOutputAudioAuto = 0,
        kOutputAudio2Of8 = 1,
        kOutputAudio8 = 2,
    };
};
