// The window's dialogs: the user's files, boxes and questions until the program ends; from then
// on (a termination signal, or the window closed for good) nothing opens and nothing waits for
// a user who asked the program to end.
#pragma once

#include "user_dialogs.h"

#include <memory>

class WindowDialogs : public UserDialogs {
public:
    explicit WindowDialogs(std::unique_ptr<UserDialogs> shown)
        : mShown(std::move(shown)) {}

    // From now on: a file request and a question are answered as cancelled (the rejecting
    // answer, the default of every question), the colour dialog too, and a message goes to the
    // log, which the terminal shows, instead of a box.
    void End() { mEnded = true; }
    bool Ended() const { return mEnded; }
    // The dialogs that show what is asked until the end (Qt's, or a test's).
    UserDialogs& Shown() const { return *mShown; }

    QString OpenFileName(const QString& caption, const QString& folder,
                         const QString& filters) override;
    QString SaveFileName(const QString& caption, const QString& proposal, const QString& filters,
                         QString* selectedFilter) override;
    void ShowMessage(MessageKind kind, const QString& title, const QString& text,
                     const QString& informative = QString()) override;
    bool Ask(const Question& question) override;
    bool PickColor(const QColor& start, const std::function<void(const QColor&)>& preview) override;

private:
    std::unique_ptr<UserDialogs> mShown;
    bool mEnded = false;
};
