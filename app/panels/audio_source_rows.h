// The audio source box of the VOG-4K family's relatives: one item per SDI input and channel
// group, standing for two settings of the model, each written with its own block write.
#pragma once

#include "status_codes.h"

template <class M>
int AudioSourceIndex(const M& m) {
    return GetInputAudioSDISrcVog4kDerivatives(m.GetInputAudioSDISource(),
                                               m.GetInputAudioChannelSource());
}

template <class M>
void SetAudioSourceIndex(M& m, int index) {
    m.SetInputAudioSDISource(
        typename M::InputAudioSDISource(GetAudioSDISrcVog4kDerivatives(index)));
    m.SetInputAudioChannelSource(
        typename M::InputAudioChannelSource(GetAudioChannelSrcVog4kDerivatives(index)));
}
