// The VOG-PLUS and VOG-FIBR settings as rows of integers, for data-driven tests, and what the
// shared model checks know of the model.
#pragma once

#include "module_ids.h"
#include "vog_plus.h"
#include "vog_plus_line_settings.h"

using VogPlus = Probe<CVogPlus>;

// The 25 settings in Save order: input format, bit depth, colour, RGB range, link mode; output
// format, bit depth, RGB range, mode; video source; 2K crop, dither; audio offset, channel
// group, SDI source, output channels, analog pair; delayed pairs 1-4; pairs 1-4.
enum : int { kLinkMode = 4, kVideoSource = 9, kDither = 11, kDelay = 12, kPairs = 17 };
const Values kVogPlusFactory = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 2, 0, 0, 1, 2, 3, 0, 1, 2, 3};

// The block as hex text: the factory block (byte 7 = 80, bytes 27 and 28 = E4) with the given
// bytes changed.
inline QString VogPlusBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    return SingleSdiBlock({}, bytes);
}

template <class M>
Values Read(const Probe<M>& m) {
    Values v = {m.GetInputVideoFormat(),    m.GetInputBitDepth(),
                m.GetInputColor(),          m.GetInputRGBRange(),
                m.GetInputLinkMode(),       m.GetOutputVideoFormat(),
                m.GetOutputBitDepth(),      m.GetOutputRGBRange(),
                m.GetOutputVideoMode(),     m.Value(kVideoSource),
                m.GetOutputVideo2K(),       int(m.GetOutputVideoDitherMode()),
                m.GetOutputAudioDelay(),    m.GetInputAudioChannelSource(),
                m.GetInputAudioSDISource(), m.GetOutputAudioChannels(),
                m.GetAnalogAudioSelect()};
    for (int i = kPairs; i < kPairs + 8; ++i)
        v << m.Value(i);
    return v;
}

const ModelFacts<VogPlus> kVogPlus{kModuleVogPlus, "VOG-PLUS", kVogPlusFactory, VogPlusBlock(),
                                   kSingleSdiKeys + QStringList{"_analogAudioSelect"} +
                                       kSingleSdiPairKeys};
