// Preset files: INI files with one group, named after a module type, into which the type's model
// saves its settings and from which it loads them. The window's Open and Save and the preset
// fuzz target read and write them through these steps.
#pragma once

#include "config_block_if.h"
#include "user_file.h"

#include <QString>

#include <memory>

namespace preset_file {

// A preset read for one group.
struct Read {
    enum Result {
        kRead,       // settings holds the group
        kCannotOpen, // not a regular file, or it does not open: error says why
        kNoGroup,    // not an INI file, or none with the group
    };
    Result result = kCannotOpen;
    QString error;
    std::shared_ptr<QSettings> settings;
};

// The largest preset file read: a model writes a few kilobytes at most. A larger file cannot be a
// preset and is refused unread: reading one of hundreds of megabytes held the window for
// seconds only to find no settings in it.
constexpr qint64 kPresetFileMax = 1 << 20;

// Reads the preset file at path for group; a file that is not a regular file, or larger than
// kPresetFileMax, is refused unopened.
Read ReadPreset(const QString& path, const QString& group);

// What model would not take of the group, without loading it: a preset of which it would take
// no key is not loaded at all.
CConfigBlockIF::PresetKeys Preview(const CConfigBlockIF& model, QSettings& settings,
                                   const QString& group);
// Loads the group into model; what it did not take.
CConfigBlockIF::PresetKeys Load(CConfigBlockIF& model, QSettings& settings, const QString& group);

// Writes model's settings into a preset of group at path: made in a temporary file of path's
// folder, then replaced whole or not at all.
user_file::Replaced WritePreset(const CConfigBlockIF& model, const QString& group,
                                const QString& path);

} // namespace preset_file
