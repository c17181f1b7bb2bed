// What the VOG-4K family's panels share (the VOG-4K and the PAVOR): the link-mode and
// audio-source items of their models, the picture's blocks of the four SDI inputs, and the
// HDMI output labels set flush with each other. The forms share the widget names.
#pragma once

#include "panel_status.h"
#include "status_codes.h"
#include "status_widgets.h"
#include "vog4k_family_status.h"

#include <QLabel>
#include <QPixmap>

// The 3G-B mode items skip mode 3: item i is mode i up to 2, then i + 1 (a module holding 3
// shows "B-DS Link 1").
template <class Model>
int LinkModeItem(const Model& m) {
    const int mode = m.GetInputLinkMode();
    return mode > 3 ? mode - 1 : mode;
}
template <class Model>
void SetLinkModeItem(Model& m, int item) {
    m.SetInputLinkMode(typename Model::InputLinkMode(item <= 2 ? item : item + 1));
}

// One audio source item per SDI input and channel group: the block is written once for each.
template <class Model>
int AudioSourceItem(const Model& m) {
    return GetInputAudioSDISrcVog4kDerivatives(m.GetInputAudioSDISource(),
                                               m.GetInputAudioChannelSource());
}
template <class Model>
void SetAudioSourceItem(Model& m, int item) {
    m.SetInputAudioSDISource(
        typename Model::InputAudioSDISource(GetAudioSDISrcVog4kDerivatives(item)));
    m.SetInputAudioChannelSource(
        typename Model::InputAudioChannelSource(GetAudioChannelSrcVog4kDerivatives(item)));
}

// The blocks after a failed register read: every label unknown ("??" in black), the lamps off.
SdiInputBlocks UnknownSdiInputBlocks();

// The picture's labels of one SDI input.
struct SdiInputLabels {
    QLabel* enabled;
    QLabel* format;
    QLabel* mapping;
    QLabel* lamp;
};

template <class Form>
std::array<SdiInputLabels, 4> SdiInputLabelsOf(Form& ui) {
    return {{{ui.mImageSdiIn1EnabledLabel, ui.mImageSdiIn1FormatLabel, ui.mImageSdiIn1MappingLabel,
              ui.mImageLed1IconLabel},
             {ui.mImageSdiIn2EnabledLabel, ui.mImageSdiIn2FormatLabel, ui.mImageSdiIn2MappingLabel,
              ui.mImageLed2IconLabel},
             {ui.mImageSdiIn3EnabledLabel, ui.mImageSdiIn3FormatLabel, ui.mImageSdiIn3MappingLabel,
              ui.mImageLed3IconLabel},
             {ui.mImageSdiIn4EnabledLabel, ui.mImageSdiIn4FormatLabel, ui.mImageSdiIn4MappingLabel,
              ui.mImageLed4IconLabel}}};
}

// Shows the blocks in their labels: texts in their status colours, the mappings shown or
// hidden, the lamp pictures.
void ShowSdiInputBlocks(const std::array<SdiInputLabels, 4>& labels, const SdiInputBlocks& blocks);

// Shows or hides the state, format and mapping labels of the four inputs (the lamps stay).
void SetSdiInputLabelsVisible(const std::array<SdiInputLabels, 4>& labels, bool visible);

// Shows or hides the status: the picture's overlay labels, the four inputs' labels and the
// status labels beside the controls; nothing when they already are so (the HDMI protocol label,
// in every overlay, tells).
template <class Form, class Controls, std::size_t N>
void ShowVog4kFamilyStatus(Form& ui, QLabel* Form::*const (&overlay)[N], Controls& controls,
                           bool show) {
    if (ui.mImageHdmiProtocolLabel->isHidden() != show) {
        return;
    }
    for (QLabel* Form::*label : overlay) {
        (ui.*label)->setVisible(show);
    }
    SetSdiInputLabelsVisible(SdiInputLabelsOf(ui), show);
    controls.SetStatusVisible(show);
}

// The HDMI output lines of the picture set flush: the format left of the protocol, the colour
// space left of the bit depth, the range (shown for an RGB output only) left of the colour
// space, each 4 pixels from the text it follows.
template <class Form>
void PlaceHdmiOutputLabels(Form& ui, bool rangeVisible) {
    PositionToLeftOfText(ui.mImageHdmiProtocolLabel, ui.mImageHdmiOutFormatLabel, 4);
    PositionToLeftOfText(ui.mImageHdmiBitDepthLabel, ui.mImageHdmiOutColorSpaceLabel, 4);
    ui.mImageHdmiOutColorRangeLabel->setVisible(rangeVisible);
    PositionToLeftOfText(ui.mImageHdmiOutColorSpaceLabel, ui.mImageHdmiOutColorRangeLabel, 4);
}

// The status labels every form of the family has, and the decoded text each shows: the
// panels' status structs name these members alike.
template <class Form, class Status>
const panel_status::Coloured<Form, Status> kVog4kFamilyStatusLabels[] = {
    {&Form::mInputVideoSourceStatusLabel, &Status::inputVideoSource},
    {&Form::mInputColorSpaceStatusLabel, &Status::inputColorSpace},
    {&Form::mInputBitDepthStatusLabel, &Status::inputBitDepth},
    {&Form::mInputRGBRangeStatusLabel, &Status::inputRGBRange},
    {&Form::mInput3gbModeStatusLabel, &Status::input3gbMode},
    {&Form::mInputVideoFormatStatusLabel, &Status::inputVideoFormat},
    {&Form::mInputMappingStatusLabel, &Status::inputMapping},
    {&Form::mOutputColorSpaceStatusLabel, &Status::outputColorSpace},
    {&Form::mOutputBitDepthStatusLabel, &Status::outputBitDepth},
    {&Form::mOutputColorRangeStatusLabel, &Status::outputColorRange},
    {&Form::mOutputProtocolStatusLabel, &Status::outputProtocol},
    {&Form::mInputAudioSourceStatusLabel, &Status::inputAudioSource},
    {&Form::mOutputAudioChannelsStatusLabel, &Status::outputAudioChannels},
    {&Form::mImageHdmiProtocolLabel, &Status::imageHdmiProtocol},
    {&Form::mImageHdmiOutFormatLabel, &Status::imageHdmiOutFormat},
    {&Form::mImageHdmiBitDepthLabel, &Status::imageHdmiBitDepth},
    {&Form::mImageHdmiOutColorSpaceLabel, &Status::imageHdmiOutColorSpace},
    {&Form::mImageHdmiOutColorRangeLabel, &Status::imageHdmiOutColorRange},
    {&Form::mImageHdmiOutAudioChLabel, &Status::imageHdmiOutAudioCh},
};

// The status after a failed register read: the family's labels and the panel's own (coloured
// and plain) read "??" in black, the input blocks are unknown and their lamps off.
template <class Form, class Status, std::size_t N, std::size_t M>
Status UnknownVog4kFamilyStatus(const panel_status::Coloured<Form, Status> (&own)[N],
                                const panel_status::Plain<Form, Status> (&plain)[M]) {
    Status s;
    panel_status::MarkUnknown(s, kVog4kFamilyStatusLabels<Form, Status>);
    panel_status::MarkUnknown(s, own, plain);
    s.sdiInputs = UnknownSdiInputBlocks();
    return s;
}

// Shows a decoded status: the family's labels and the panel's own, the input blocks and the
// HDMI lines set flush.
template <class Form, class Status, std::size_t N, std::size_t M>
void ShowVog4kFamilyStatus(Form& ui, const Status& s,
                           const panel_status::Coloured<Form, Status> (&own)[N],
                           const panel_status::Plain<Form, Status> (&plain)[M]) {
    panel_status::Show(ui, s, kVog4kFamilyStatusLabels<Form, Status>);
    panel_status::Show(ui, s, own, plain);
    ShowSdiInputBlocks(SdiInputLabelsOf(ui), s.sdiInputs);
    PlaceHdmiOutputLabels(ui, s.imageHdmiOutColorRangeVisible);
}
