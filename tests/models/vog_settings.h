// The VOG-3G and VOG-3D settings as rows of integers, for data-driven tests, and what the
// shared model checks know of both.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "vog.h"
#include "vog3d.h"

// VOG-3G: the fourteen settings in declaration order (centre cut: 1 on, 0 off).
const Values kVogFactory = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};

inline Values Read(const CVog& m) {
    return {m.GetInputVideoFormat(),  m.GetInputBitDepth(),  m.GetInputColor(),
            m.GetInputColorRange(),   m.GetInputMode(),      m.GetForceSingleLink(),
            m.GetOutputVideoFormat(), m.GetOutputBitDepth(), m.GetOutputColorRange(),
            m.GetOutputVideoMode(),   m.Get2xHDChannel(),    int(m.Is2KCenterCutOn()),
            m.GetHDMIAudio(),         m.GetAnalogAudio()};
}

inline void Apply(CVog& m, const Values& v) {
    m.SetInputVideoFormat(CVog::InputVideoFormat(v[0]));
    m.SetInputBitDepth(CVog::InputVideoBitDepth(v[1]));
    m.SetInputColor(CVog::InputVideoColor(v[2]));
    m.SetInputColorRange(CVog::InputVideoColorRange(v[3]));
    m.SetInputMode(CVog::Input3G_BMode(v[4]));
    m.SetForceSingleLink(CVog::InputForceSingleLink(v[5]));
    m.SetOutputVideoFormat(CVog::OutputVideoFormat(v[6]));
    m.SetOutputBitDepth(CVog::OutputVideoBitDepth(v[7]));
    m.SetOutputColorRange(CVog::OutputVideoColorRange(v[8]));
    m.SetOutputVideoMode(CVog::OutputMode(v[9]));
    m.Set2xHDChannel(CVog::Output2xHDChannel(v[10]));
    m.Set2KCenterCut(v[11] != 0);
    m.SetHDMIAudio(CVog::OutputHDMIAudioChannels(v[12]));
    m.SetAnalogAudio(CVog::OutputAnalogAudio(v[13]));
}

const ModelFacts<CVog> kVog{kModuleVog3G,
                            "VOG-3G",
                            kVogFactory,
                            "00 00 00 00",
                            {"_inputVideoFormat", "_inputVideoBitDepth", "_inputVideoColor",
                             "_inputVideoColorRange", "_input3G_BMode", "_inputForceSingleLink",
                             "_outputVideoFormat", "_outputVideoBitDepth", "_outputVideoColorRange",
                             "_outputVideoMode", "_output2xHDChannel", "_output2KCenterCutIsOn",
                             "_outputHDMIAudioChannels", "_outputAnalogAudio"}};

// VOG-3D: the twelve settings in declaration order: 3D mode, left flip, right flip, protocol,
// swap, toggle switch 8, colour space, colour range, input select, synchroniser, analog pair,
// HDMI audio.
const Values kVog3dFactory(12, 0);

// Toggle switch 8 has no getter: it is read from its block bit.
inline Values Read(const CVog3d& m) {
    return {m.GetHdmi3dMode(),     m.GetLeftFlip(),    m.GetRightFlip(),
            m.GetProtocol(),       m.GetSwapInputs(),  (m.GetConfigByte(2) >> 2) & 1,
            m.GetColorSpace(),     m.GetColorRange(),  m.GetHdmiVideoSelect(),
            m.GetLRSynchronizer(), m.GetAnalogAudio(), m.GetHDMIAudio()};
}

inline void Apply(CVog3d& m, const Values& v) {
    m.SetHdmi3dMode(CVog3d::Hdmi3dMode(v[0]));
    m.SetLeftFlip(CVog3d::InputFlip(v[1]));
    m.SetRightFlip(CVog3d::InputFlip(v[2]));
    m.SetProtocol(CVog3d::HdmiProtocol(v[3]));
    m.SetSwapInputs(CVog3d::SwapInputs(v[4]));
    m.SetToggle8(CVog3d::ToggleSwitch8(v[5]));
    m.SetColorSpace(CVog3d::HdmiColorSpace(v[6]));
    m.SetColorRange(CVog3d::HdmiColorRange(v[7]));
    m.SetHdmiVideoSelect(CVog3d::HdmiVideoSelect(v[8]));
    m.SetLRSynchronizer(CVog3d::LRSynchronizer(v[9]));
    m.SetAnalogAudio(CVog3d::AnalogAudioOut(v[10]));
    m.SetHDMIAudio(CVog3d::HdmiAudioOut(v[11]));
}

const ModelFacts<CVog3d> kVog3d{kModuleVog3D,
                                "VOG-3D",
                                kVog3dFactory,
                                "00 00 00",
                                {"_hdmi3dMode", "_inputFlipLeft", "_inputFlipRight", "_protocol",
                                 "_swapInputs", "_toggleSwitch8", "_colorSpace", "_colorRange",
                                 "_hdmiVideoSelect", "_lrSynchronizer", "_analogAudioOut",
                                 "_hdmiAudioOut"}};
