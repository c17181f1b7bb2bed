// The JV-T-SDI settings as rows of integers, for data-driven tests of the model and its status
// display, and what the shared model checks know of the model.
#pragma once

#include "jv_t_sdi.h"
#include "module_ids.h"
#include "vog_plus_line_settings.h"

using JvTSdi = Probe<CJvTSdi>;

// The 24 settings in Save order: input format, bit depth, colour, RGB range, link mode; output
// format, bit depth, RGB range, video mode; video source; 2K crop, dither; audio offset,
// channel group, SDI source, output channels; delayed pairs 1-4; pairs 1-4.
enum : int { kJvLinkMode = 4, kJvVideoMode = 8, kJvVideoSource = 9, kJvDither = 11, kJvDelay = 12 };
enum : int { kJvPairs = 16 };
inline const Values kFactory = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                0, 0, 0, 2, 0, 1, 2, 3, 0, 1, 2, 3};

// The factory block (byte 3 = 01, byte 7 = 80, bytes 27 and 28 = E4) with the given bytes
// changed.
inline QString JvTSdiBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    return SingleSdiBlock({{3, 0x01}}, bytes);
}

inline const ModelFacts<JvTSdi> kJvTSdi{kModuleJvTSdi, "JV-T-SDI", kFactory, JvTSdiBlock(),
                                        kSingleSdiKeys + kSingleSdiPairKeys};

inline Values Read(const JvTSdi& m) {
    Values v = {m.GetInputVideoFormat(),    m.GetInputBitDepth(),
                m.GetInputColor(),          m.GetInputRGBRange(),
                m.GetInputLinkMode(),       m.GetOutputVideoFormat(),
                m.GetOutputBitDepth(),      m.GetOutputRGBRange(),
                m.Value(kJvVideoMode),      m.Value(kJvVideoSource),
                m.GetOutputVideo2K(),       int(m.GetOutputVideoDitherMode()),
                m.GetOutputAudioDelay(),    m.GetInputAudioChannelSource(),
                m.GetInputAudioSDISource(), m.GetOutputAudioChannels()};
    for (int i = kJvPairs; i < kJvPairs + 8; ++i)
        v << m.Value(i);
    return v;
}
