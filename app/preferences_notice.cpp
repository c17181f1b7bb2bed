// The window's word on the preferences store: at the start, and for every write that failed.
#include "preferences_notice.h"

#include "log_categories.h"
#include "preferences_failures.h"
#include "preferences_store.h"
#include "window_dialogs.h"

#include <QMetaObject>

PreferencesNotice::PreferencesNotice(WindowDialogs& dialogs, QObject* parent)
    : QObject(parent)
    , mDialogs(dialogs) {
    // Queued: a pass fails inside its writer's work (a region panel's refresh), which a box
    // must not enter.
    connect(&PreferencesFailures::Instance(), &PreferencesFailures::NotSaved, this,
            &PreferencesNotice::Failed, Qt::QueuedConnection);
}

void PreferencesNotice::Opened(const PreferencesStore& store) {
    // A store refused (a file of it not a regular file, too large, unreadable) starts the
    // window with the defaults; one that cannot be written (read-only, in a folder that takes
    // no new file or cannot be made, on a full disk) is read.
    const QString saveRefusal = store.SaveRefusal();
    if (!store.Refusal().isEmpty()) {
        mStart = tr("The preferences were not read and will not be saved: %1").arg(store.Refusal());
        mNote = tr("Preferences neither read nor saved");
    } else if (!saveRefusal.isEmpty()) {
        mStart = tr("The preferences will not be saved: %1").arg(saveRefusal);
        mNote = tr("Preferences not saved");
    }
    if (!mStart.isEmpty()) {
        mTold << saveRefusal;
        qCWarning(lcWindow).noquote() << mStart;
    }
}

void PreferencesNotice::Shown() {
    if (mStart.isEmpty() || mStartTold) {
        return;
    }
    mStartTold = true;
    Tell(mStart);
}

void PreferencesNotice::Closed(const QString& failed) {
    if (failed.isEmpty()) {
        return;
    }
    // The window is going: the terminal is told whatever the box says.
    const QString text = tr("The preferences were not saved: %1").arg(failed);
    qCWarning(lcWindow).noquote() << text;
    if (!mTold.contains(failed)) {
        mTold << failed;
        // A termination signal opens no box: the terminal has it.
        if (!mDialogs.Ended()) {
            mDialogs.ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"), text);
        }
    }
}

void PreferencesNotice::Failed(const QString& problem) {
    if (mTold.contains(problem)) {
        return;
    }
    mTold << problem;
    if (mNote.isEmpty()) {
        mNote = tr("Preferences not saved");
    }
    const QString text = tr("The preferences were not saved: %1").arg(problem);
    qCWarning(lcWindow).noquote() << text;
    Tell(text);
}

// The whole sentence, with its file and reason, is longer than the status line holds: a box,
// which a program ending on a signal leaves to the terminal line already written.
void PreferencesNotice::Tell(const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (!mDialogs.Ended()) {
                mDialogs.ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"), text);
            }
        },
        Qt::QueuedConnection);
}
