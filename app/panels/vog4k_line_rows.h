// The setting rows the panels of the VOG-4K line share: their forms share these widget names and
// their models these accessors (CVog4kLineModel, CVogPlusLineModel and the models' own).
#pragma once

#include "audio_offset_pair.h"
#include "qyr_combo_box.h"
#include "sdi_input_choices.h"
#include "setting_road.h"
#include "status_widgets.h"

#include <QLabel>

#include <cstddef>

// The rows of every panel of the line that holds these settings under these widget names
// (VOG-4K, VOG-4K-P, VOG-PLUS, VOG-FIBR, JV-T-SDI), in the order of the wiring; the first one
// decides the enable switch. Handler names are the panel's prefix and the row's name
// ("JvTSdi" + "SelectVideoInColor"); a panel adds its own rows after these.
template <class U, class M>
const ComboRow<U, M> kVog4kLineControls[] = {
    {"SelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&M::GetInputColor, M>, ModelSet<&M::SetInputColor, M>},
    {"SelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&M::GetInputBitDepth, M>, ModelSet<&M::SetInputBitDepth, M>},
    {"SelectVideoInRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange, M>, ModelSet<&M::SetInputRGBRange, M>},
    {"SelectVideoInFormat", &U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel,
     ModelGet<&M::GetInputVideoFormat, M>, ModelSet<&M::SetInputVideoFormat, M>},
    {"SelectOutputFormat", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&M::GetOutputVideoFormat, M>, ModelSet<&M::SetOutputVideoFormat, M>},
    {"SelectOutputBitDepth", &U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel,
     ModelGet<&M::GetOutputBitDepth, M>, ModelSet<&M::SetOutputBitDepth, M>},
    {"SelectOutputColorRange", &U::mOutputRGBRangeComboBox, &U::mOutputColorRangeStatusLabel,
     ModelGet<&M::GetOutputRGBRange, M>, ModelSet<&M::SetOutputRGBRange, M>},
    {"SelectOutputCenterCut", &U::mOutput2kCenterCutComboBox, &U::mOutput2kCenterCutStatusLabel,
     ModelGet<&M::GetOutputVideo2K, M>, ModelSet<&M::SetOutputVideo2K, M>},
    {"SelectOutputAudioChannels", &U::mOutputAudioChannelsComboBox,
     &U::mOutputAudioChannelsStatusLabel, ModelGet<&M::GetOutputAudioChannels, M>,
     ModelSet<&M::SetOutputAudioChannels, M>},
};

// The single-SDI-input panels' rows beside the line's: the link-mode box lists modes 0, 1, 4 and
// 5, one audio source item per channel group.
template <class U, class M>
const ComboRow<U, M> kVogPlusLineControls[] = {
    {"SelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     LinkModeIndex<M>, SetLinkModeIndex<M>},
    // Items "Off", "On".
    {"SelectOutputDitherMode", &U::mOutputColorDitherComboBox, &U::mOutputColorDitherStatusLabel,
     ModelGet<&M::GetOutputVideoDitherMode, M>, ModelSet<&M::SetOutputVideoDitherMode, M>},
    {"SelectInputAudioSource", &U::mInputAudioSourceComboBox, &U::mInputAudioSourceStatusLabel,
     AudioSourceIndex<M>, SetAudioSourceIndex<M>},
};

// The audio offset: 0 to 7 frames, stored at each edit and written once the edits settle.
template <class U, class M>
const AudioOffsetRow<U, M> kVogPlusLineOffset{&U::mOutputAudioDelaySlider,
                                              &U::mOutputAudioDelaySpinBox,
                                              ModelGet<&M::GetOutputAudioDelay, M>,
                                              [](M& m, int v) { m.SetOutputAudioDelay(v); },
                                              [](M& m) { m.FlushConfig(); },
                                              0,
                                              112};

// The single-SDI-input panels' status display around the decoded labels.

// A status label that repeats its combo box's choice, in black.
template <class U>
struct ChoiceEcho {
    QLabel* U::*label;
    QYRComboBox* U::*combo;
};
template <class U, std::size_t N>
void ShowChoiceEchoes(U& ui, const ChoiceEcho<U> (&echoes)[N]) {
    for (const ChoiceEcho<U>& echo : echoes) {
        QLabel* label = ui.*echo.label;
        label->setText((ui.*echo.combo)->currentText());
        SetStatusColor(label, true, false);
    }
}

// The picture captions and the status labels shown or hidden with the controls' enable switch;
// the first caption decides whether anything changes.
template <class U, std::size_t N>
void ShowVogPlusLineOverlay(U& ui, SettingControls& controls, QLabel* U::*const (&overlay)[N],
                            bool show) {
    if ((ui.*overlay[0])->isHidden() != show) {
        return;
    }
    for (QLabel* U::*label : overlay) {
        (ui.*label)->setVisible(show);
    }
    controls.SetStatusVisible(show);
}
