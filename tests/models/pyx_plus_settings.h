// The PYX-PLUS, PYX-FIBR and JV-R-SDI settings as rows of integers, for data-driven tests, and
// what the shared model checks know of them.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "pyx_plus.h"

#include <QSettings>
#include <QTemporaryDir>

// The ten settings in declaration order: embed 9-16, channel map, analog selected, rate
// conversion bypass, suppression, input mute, mute all, PsF, 3G level, RGB range.
const Values kPyxFactory(10, 0);

// The 13-byte block with bytes 3 and 4 as given, every other byte 0.
inline QString PyxBlock(int byte3, int byte4) {
    QByteArray block(13, '\0');
    block[3] = char(byte3);
    block[4] = char(byte4);
    return Hex(block);
}

// Settings without a getter read from their bits.
inline int SuppressBit(const CPyxFamily& m) {
    return (m.GetConfigByte(6) >> 2) & 1;
}

inline Values Read(const CPyxPlus& m) {
    return {int(m.GetAudioEmbedG3G4()), m.GetAudioChannelMap(), int(m.GetAudioSelectAnalog()),
            int(m.GetAudioSrcBypass()), SuppressBit(m),         int(m.GetAudioMuteHdmi()),
            int(m.GetAudioMuteAll()),   m.GetPtoPsF(),          m.Get3GMode(),
            m.GetSmpteRange()};
}

inline Values Read(const CJvRSdi& m) {
    return {int(m.GetAudioEmbedG3G4()),
            (m.GetConfigByte(6) >> 5) & 3,
            (m.GetConfigByte(6) >> 4) & 1,
            int(m.GetAudioSrcBypass()),
            SuppressBit(m),
            int(m.GetAudioMuteHdBaseT()),
            int(m.GetAudioMuteAll()),
            m.GetPtoPsF(),
            m.Get3GMode(),
            m.GetSmpteRange()};
}

// The suppression flag (and on the JV-R-SDI the analog selection) has no setter: a preset
// holding it goes first, then the setters, none of which writes.
inline void LoadKeys(CPyxFamily& m, const QVariantMap& keys) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("keys.ini"), QSettings::IniFormat);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings.setValue(it.key(), it.value());
    m.Load(settings);
}

inline void ApplyCommon(CPyxFamily& m, const Values& v) {
    m.SetAudioEmbedG3G4(v[0] != 0, false);
    m.SetAudioChannelMap(static_cast<unsigned char>(v[1]), false);
    m.SetAudioSrcBypass(v[3] != 0, false);
    m.SetAudioMuteAll(v[6] != 0, false);
    m.SetPtoPsF(CPyxFamily::kPtoPsF(v[7]), false);
    m.Set3GMode(CPyxFamily::k3GMode(v[8]), false);
    m.SetSmpteRange(CPyxFamily::RGBRange(v[9]), false);
}

inline void Apply(CPyxPlus& m, const Values& v) {
    LoadKeys(m, {{"_swSwSuppressEmb", v[4]}});
    m.SetAudioSelectAnalog(v[2] != 0, false);
    m.SetAudioMuteHdmi(v[5] != 0, false);
    ApplyCommon(m, v);
}

inline void Apply(CJvRSdi& m, const Values& v) {
    LoadKeys(m, {{"_swSwSuppressEmb", v[4]}, {"_swSourceSelect", v[2]}});
    m.SetAudioMuteHdBaseT(v[5] != 0, false);
    ApplyCommon(m, v);
}

inline QStringList PyxPresetKeys(const QString& muteKey) {
    return {"_swEmbedG3G4", "_swChPair10", "_swSourceSelect", "_swSrcBypass", "_swSwSuppressEmb",
            muteKey,        "_swMuteAll",  "_enablePtoPsF",   "_3GMode",      "_rgbRange"};
}

const ModelFacts<CPyxPlus> kPyxPlus{kModulePyxPlus, "PYX-PLUS", kPyxFactory, PyxBlock(0, 0),
                                    PyxPresetKeys("_swMuteHdmi")};
const ModelFacts<CJvRSdi> kJvRSdi{kModuleJvRSdi, "JV-R-SDI", kPyxFactory, PyxBlock(0, 0),
                                  PyxPresetKeys("_swMuteHdBaseT")};
