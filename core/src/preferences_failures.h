// Every write of the preferences store that was refused or failed, announced to whoever tells the
// user: the store is written by passes that live where their writer is (the window's close, a
// region panel's remembered choice), none of which can show a message.
#pragma once

#include <QObject>
#include <QString>

class PreferencesFailures : public QObject {
    Q_OBJECT
public:
    // The one announcer of the process.
    static PreferencesFailures& Instance();

signals:
    // problem: "<file>: <reason>", as PreferencesStore::Save gives it. Emitted on the writer's
    // thread.
    void NotSaved(const QString& problem);

private:
    PreferencesFailures() = default;
};
