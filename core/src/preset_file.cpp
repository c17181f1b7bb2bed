// Preset files: reading a group, its preview and load, and the whole-or-nothing write.
#include "preset_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace preset_file {

namespace {

// Uses the translation context of user_file.cpp, "UserFile", so both files' messages are looked up
// in one place.
QString Tr(const char* text) {
    return QCoreApplication::translate("UserFile", text);
}

} // namespace

// The result stays at its default, kCannotOpen, on every early return, with error set; settings is
// made only once the file has opened.
Read ReadPreset(const QString& path, const QString& group) {
    Read read;
    read.error = user_file::NotRegular(path);
    if (read.error.isEmpty()) {
        read.error = user_file::TooLarge(path, kPresetFileMax, Tr("a preset file"));
    }
    if (!read.error.isEmpty()) {
        return read;
    }
    QFile file(path);
    // This trial open is for the system's reason: QSettings reports a failure only as a status,
    // without text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        read.error = file.errorString();
        return read;
    }
    file.close();
    read.settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    // childGroups lists top-level groups that hold keys, so a bare section header counts as
    // kNoGroup.
    read.result = read.settings->status() == QSettings::NoError &&
                          read.settings->childGroups().contains(group)
                      ? Read::kRead
                      : Read::kNoGroup;
    return read;
}

CConfigBlockIF::PresetKeys Preview(const CConfigBlockIF& model, QSettings& settings,
                                   const QString& group) {
    // Ended again below, so that a later Load on the same settings starts at the root and does not
    // look for the group inside itself.
    settings.beginGroup(group);
    const CConfigBlockIF::PresetKeys keys = model.PreviewLoad(settings);
    settings.endGroup();
    return keys;
}

CConfigBlockIF::PresetKeys Load(CConfigBlockIF& model, QSettings& settings, const QString& group) {
    settings.beginGroup(group);
    model.Load(settings);
    settings.endGroup();
    // Read after Load, since it reports on the model's latest load.
    return model.LastLoadKeys();
}

user_file::Replaced WritePreset(const CConfigBlockIF& model, const QString& group,
                                const QString& path) {
    // Only the group is in it.
    return user_file::ReplaceSettings(path, QByteArray(), [&model, &group](QSettings& settings) {
        // Puts the group's name before every key the model saves, where ReadPreset looks for it.
        settings.beginGroup(group);
        model.Save(settings);
        settings.endGroup();
    });
}

} // namespace preset_file
