// What the window tells of the preferences store: a store the window's read pass finds refused,
// or that it will not be able to write, and every write refused or failed later, whoever made
// it (the close, a region panel's remembered choice). Each problem is told whole in a box once,
// and from then on the status line adds a short note to what the connection says.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class PreferencesStore;
class WindowDialogs;

class PreferencesNotice : public QObject {
    Q_OBJECT
public:
    PreferencesNotice(WindowDialogs& dialogs, QObject* parent);

    // The window's read pass opened the store: what it cannot do is told on the terminal at
    // once, and in a box once the window shows (Shown).
    void Opened(const PreferencesStore& store);
    // The window shows after a search: what the start found is told, the first time.
    void Shown();
    // The window's write pass at the close ended; failed: "<file>: <reason>", empty when it was
    // written. A failure is told on the terminal, and in a box unless it was told before.
    void Closed(const QString& failed);

    // The short note the status line adds to what the connection says; empty while the store
    // is read and written.
    const QString& Note() const { return mNote; }

private:
    // A write refused or failed during the run (PreferencesFailures).
    void Failed(const QString& problem);
    void Tell(const QString& text);

    WindowDialogs& mDialogs;
    QString mStart; // what the start found, as a sentence; empty when nothing
    bool mStartTold = false;
    QStringList mTold; // the problems told or about to be, "<file>: <reason>"
    QString mNote;
};
