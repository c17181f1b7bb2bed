// Preset files: reading a group, its preview and load, and the whole-or-nothing write.
#include "preset_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryFile>

namespace preset_file {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("UserFile", text);
}

// Every key of settings with its value as text, as a preset file gives them back.
QMap<QString, QString> Texts(const QSettings& settings) {
    QMap<QString, QString> texts;
    for (const QString& key : settings.allKeys()) {
        texts.insert(key, settings.value(key).toString());
    }
    return texts;
}

} // namespace

Read ReadPreset(const QString& path, const QString& group) {
    Read read;
    read.error = user_file::NotRegular(path);
    if (!read.error.isEmpty()) {
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        read.error = file.errorString();
        return read;
    }
    file.close();
    read.settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    read.result = read.settings->status() == QSettings::NoError &&
                          read.settings->childGroups().contains(group)
                      ? Read::kRead
                      : Read::kNoGroup;
    return read;
}

CConfigBlockIF::PresetKeys Preview(const CConfigBlockIF& model, QSettings& settings,
                                   const QString& group) {
    settings.beginGroup(group);
    const CConfigBlockIF::PresetKeys keys = model.PreviewLoad(settings);
    settings.endGroup();
    return keys;
}

CConfigBlockIF::PresetKeys Load(CConfigBlockIF& model, QSettings& settings, const QString& group) {
    settings.beginGroup(group);
    model.Load(settings);
    settings.endGroup();
    return model.LastLoadKeys();
}

user_file::Replaced WritePreset(const CConfigBlockIF& model, const QString& group,
                                const QString& path) {
    user_file::Replaced written;
    written.error = user_file::NotRegular(path);
    if (!written.error.isEmpty()) {
        return written;
    }
    // QSettings merges into the file it is given: it writes a fresh file beside the preset,
    // whose bytes then replace the preset. Only the group is in it.
    QTemporaryFile scratch(path + ".XXXXXX");
    if (!scratch.open()) {
        return user_file::TemporaryNotMade(path, scratch.errorString());
    }
    scratch.close();
    written.opened = true;
    QMap<QString, QString> saved;
    {
        QSettings settings(scratch.fileName(), QSettings::IniFormat);
        settings.beginGroup(group);
        model.Save(settings);
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            written.error = Tr("The settings could not be written to a temporary file beside it");
            return written;
        }
        saved = Texts(settings);
    }
    // QSettings takes a last write that the disk cut short for a whole one: the file must read
    // back as it was saved. Its cache trusts a file of the size and time it wrote, so the time
    // is changed first.
    QFile file(scratch.fileName());
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::fromMSecsSinceEpoch(0), QFileDevice::FileModificationTime)) {
        written.error = file.errorString();
        return written;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QSettings check(scratch.fileName(), QSettings::IniFormat);
    if (check.status() != QSettings::NoError || Texts(check) != saved) {
        written.error = Tr("The settings could not be written whole to a temporary file beside it");
        return written;
    }
    return user_file::Replace(path, bytes);
}

} // namespace preset_file
