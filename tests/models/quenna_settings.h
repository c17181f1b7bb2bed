// The QUENNA settings as rows of integers, for data-driven tests, and what the shared model
// checks know of them.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "quenna.h"

#include <QSettings>
#include <QTemporaryDir>

// The eleven settings in table order: focus, graticule, 3:2 pull-down, video output standard,
// PAL-M, colour difference, pedestal, colour space, analog format, down-convert, aspect-convert.
// Three have no accessor, so the settings are read and set as a preset holds them.
const QStringList kQuennaKeys = {
    "_focus",           "_graticule",          "_pullDown3to2",      "_vidOutStd",
    "_analogOutPALM",   "_analogOutColorDiff", "_analogOutPedestal", "_analogOutColorSpace",
    "_analogOutFormat", "_downconvertMode",    "_aspectConvertMode"};
const Values kQuennaFactory = {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 5};

inline QString QuennaPresetFile() {
    static QTemporaryDir dir;
    return dir.filePath("quenna.ini");
}

inline Values Read(const CQuenna& m) {
    QSettings preset(QuennaPresetFile(), QSettings::IniFormat);
    preset.clear();
    m.Save(preset);
    Values v;
    for (const QString& key : kQuennaKeys)
        v << preset.value(key).toInt();
    return v;
}

// The model's store, for the settings that have no setter; rows in key order.
struct QuennaStore : CQuenna {
    using CQuenna::CQuenna;
    using CSettingsBlockBase::Store;
};

// Stores each value as it is (a preset would refuse one its setting cannot hold).
inline void Apply(CQuenna& m, const Values& v) {
    const auto store = &QuennaStore::Store;
    for (int i = 0; i < kQuennaKeys.size(); ++i)
        (m.*store)(std::size_t(i), v[i], false);
}

const ModelFacts<CQuenna> kQuenna{kModuleQuenna, "QUENNA", kQuennaFactory, "08 00 01 A0 00",
                                  kQuennaKeys};
