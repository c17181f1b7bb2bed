// The user's preferences store: the platform's native settings of the organisation "QYR" and the
// application "QYR Dalvor", in user scope.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// One pass of reads or writes of the store, open while the object lives; what was set is written
// when it goes. When a file of the store in the user's configuration folder exists and is not a
// regular file (a FIFO, which would hold the program for good at its first read, a folder, a
// device), the store is neither opened nor replaced: the pass reads the defaults given and
// writes nothing.
class PreferencesStore {
public:
    PreferencesStore();
    ~PreferencesStore();

    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // "<file>: Not a regular file" when the store was refused; empty when it is open.
    const QString& Refusal() const { return mRefusal; }

    // The stored value of key, else defaultValue (also when the store was refused).
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    // Stored when the pass ends; nothing when the store was refused.
    void setValue(const QString& key, const QVariant& value);

    // The files the store reads in the user's configuration folder (XDG_CONFIG_HOME, else
    // ~/.config): the application's, QYR/QYR Dalvor.conf, which it writes, and the
    // organisation's, QYR.conf.
    static QStringList UserFiles();

private:
    QString mRefusal;
    std::unique_ptr<QSettings> mSettings;
};
