// The 12G embedder settings as rows of integers, for data-driven tests, and what the shared
// model checks know of the two models.
#pragma once

#include "embedder12g.h"
#include "model_check.h"
#include "module_ids.h"

// 12G-QXA: stream B, BNC input, embed group, disembed group, Ch 1/2, Ch 3/4, level, HANC pass.
const Values k12gQxAFactory = {0, 1, 0, 0, 1, 1, 0, 1};

// The braced list turns flags and enums into integers. Entry i must come from the same setting as
// v[i] in Apply and key i of k12gQxA, because the shared checks compare by position alone.
inline Values Read(const C12gQxA& m) {
    return {m.GetCtrlSetInLinkB(),     m.GetCtrlInSelectBncIn(),  m.GetAudioEmbedGroup(),
            m.GetAudioDisembedGroup(), m.GetCtrlAudioEmbedCh12(), m.GetCtrlAudioEmbedCh34(),
            m.GetAudLevel(),           m.GetAudioPassAnc()};
}

// Indexes v without checking its size, so a row needs all eight entries. The Verify templates find
// this overload by argument-dependent lookup on the model type.
inline void Apply(C12gQxA& m, const Values& v) {
    m.SetCtrlSetInLinkB(v[0] != 0, false);
    // Setter and getter name opposite inputs, yet the number passes through without negation: the
    // factory row's 1 goes in here and the checks expect 1 back from GetCtrlInSelectBncIn.
    m.SetCtrlInSelectSfpIn(v[1] != 0, false);
    m.SetAudioEmbedGroup(C12gQxA::AudioEmbedGroup(v[2]), false);
    m.SetAudioDisembedGroup(C12gQxA::AudioDisembedGroup(v[3]), false);
    m.SetCtrlAudioEmbedCh12(v[4] != 0, false);
    m.SetCtrlAudioEmbedCh34(v[5] != 0, false);
    m.SetAudLevel(C12gQxA::AudLevel(v[6]), false);
    m.SetAudioPassAnc(v[7] != 0, false);
}

// Copies k12gQxAFactory during initialization, which runs top to bottom within a source file, so
// the row must stay defined above. textKeys keeps its empty default, so VerifyPresetKeys accepts
// these eight keys and no more.
const ModelFacts<C12gQxA> k12gQxA{kModule12gQxA,
                                  "12G-QXA",
                                  k12gQxAFactory,
                                  "00 01 00 00 00 03 01 00 00 00 00 00 00",
                                  {"_ctrlSetInLinkB", "_ctrlInSelectSfpIn", "_ctrlAudioEmbedGroup",
                                   "_ctrlAudioDisembedGroup", "_ctrlAudioEmbedCh12",
                                   "_ctrlAudioEmbedCh34", "_ctrlAudioLevel", "_ctrlAudioPassAnc"}};

// 12G-QX: stream B, BNC input, embed pair, disembed pair, Ch 1/2, 3/4, 5/6, 7/8, level, HANC
// pass, rate converters of 1/2, 3/4, 5/6, 7/8 (0 Auto, 1 On, 2 Off).
const Values k12gQxFactory = {0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0};

inline Values Read(const C12gQx& m) {
    return {m.GetCtrlSetInLinkB(),
            m.GetCtrlInSelectBncIn(),
            m.GetAudioEmbedGroup(),
            m.GetAudioDisembedGroup(),
            m.GetCtrlAudioEmbedCh12(),
            m.GetCtrlAudioEmbedCh34(),
            m.GetCtrlAudioEmbedCh56(),
            m.GetCtrlAudioEmbedCh78(),
            m.GetAudLevel(),
            m.GetAudioPassAnc(),
            m.GetSrcCh12(),
            m.GetSrcCh34(),
            m.GetSrcCh56(),
            m.GetSrcCh78()};
}

inline void Apply(C12gQx& m, const Values& v) {
    m.SetCtrlSetInLinkB(v[0] != 0, false);
    m.SetCtrlInSelectSfpIn(v[1] != 0, false);
    m.SetAudioEmbedGroup(C12gQx::AudioEmbedGroup(v[2]), false);
    m.SetAudioDisembedGroup(C12gQx::AudioDisembedGroup(v[3]), false);
    m.SetCtrlAudioEmbedCh12(v[4] != 0, false);
    m.SetCtrlAudioEmbedCh34(v[5] != 0, false);
    m.SetCtrlAudioEmbedCh56(v[6] != 0, false);
    m.SetCtrlAudioEmbedCh78(v[7] != 0, false);
    // The two extra channel pairs push the level from index 6 in the 12G-QXA row to index 8 here.
    m.SetAudLevel(C12gQx::AudLevel(v[8]), false);
    m.SetAudioPassAnc(v[9] != 0, false);
    // The converters have three states, so they are cast rather than tested like the flags: != 0
    // would turn 2 (Off) into 1 (On).
    m.SetSrcCh12(C12gQx::Src(v[10]), false);
    m.SetSrcCh34(C12gQx::Src(v[11]), false);
    m.SetSrcCh56(C12gQx::Src(v[12]), false);
    m.SetSrcCh78(C12gQx::Src(v[13]), false);
}

// The block is compared as text with Hex(Packed(model)), so letter case and spacing matter as well
// as the 15 byte values.
const ModelFacts<C12gQx> k12gQx{
    kModule12gQx,
    "12G-QX",
    k12gQxFactory,
    "00 01 00 00 00 0F 01 FF 00 00 00 00 00 00 00",
    {"_ctrlSetInLinkB", "_ctrlInSelectSfpIn", "_ctrlAudioEmbedGroup", "_ctrlAudioDisembedGroup",
     "_ctrlAudioEmbedCh12", "_ctrlAudioEmbedCh34", "_ctrlAudioEmbedCh56", "_ctrlAudioEmbedCh78",
     "_ctrlAudioLevel", "_ctrlAudioPassAnc", "_srcCh12", "_srcCh34", "_srcCh56", "_srcCh78"}};
