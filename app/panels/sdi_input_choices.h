// The SDI-input choices the VOG-4K family's single-input panels share, as getters and setters
// of their setting rows: the link-mode box (link modes 0, 1, 4 and 5) and the audio source box
// (SDI input and channel group in one index).
#pragma once

#include "status_codes.h"

// The link-mode box lists link modes 0, 1, 4 and 5; modes 2 and 3 show as items 2 and 1.
template <class M>
int LinkModeIndex(const M& m) {
    const int mode = m.GetInputLinkMode();
    return mode > 2 ? mode - 2 : mode;
}
template <class M>
void SetLinkModeIndex(M& m, int index) {
    m.SetInputLinkMode(typename M::InputLinkMode(index < 2 ? index : index + 2));
}

// The audio source box lists the channel groups of the SDI inputs; a choice sets input and
// group, each with its own block write.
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
