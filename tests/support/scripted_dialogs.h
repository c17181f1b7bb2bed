// The window's dialogs in tests: each request is answered at once from the answers a test
// prepared and kept with what it asked, so that no test waits on a real modal dialog.
#pragma once

#include "user_dialogs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>

// One request of the program: what kind of dialog, and everything it was given.
struct DialogRequest {
    enum Kind { kOpenFile, kSaveFile, kInformation, kWarning, kCritical, kQuestion, kColor };
    Kind kind = kOpenFile;
    QString title; // a file dialog's caption, a box's title
    QString text;
    QString informative;
    QString folder; // a file dialog's start folder or proposed path
    QString filters;
    QString selectedFilter;
    QStringList buttons; // a question's button labels, empty for Ok and Cancel
    QColor color;        // the colour a colour dialog started at

    static DialogRequest Make(Kind kind, const QString& title = {}, const QString& text = {},
                              const QString& informative = {}) {
        DialogRequest request;
        request.kind = kind;
        request.title = title;
        request.text = text;
        request.informative = informative;
        return request;
    }
};

class ScriptedDialogs : public UserDialogs {
public:
    // Every request, in order.
    QList<DialogRequest> requests;

    // Answers, each taken by the next request of its kind. A request finding none is
    // cancelled: no file, the question declined, the colour dialog closed unchanged.
    // filter: the one the user chose in a save dialog; empty keeps the one shown first.
    void AnswerFile(const QString& path, const QString& filter = QString()) {
        mFiles.push_back({path, filter});
    }
    // meanwhile runs while the question is open, before it is answered.
    void AnswerQuestion(bool accept, std::function<void()> meanwhile = nullptr) {
        mQuestions.push_back({accept, std::move(meanwhile)});
    }
    // Runs while each message box is open, before it is closed: the program's events that
    // arrive meanwhile, as a user reading the box lets them.
    std::function<void()> whileMessageOpen;
    // The dialog shows color (the panel previews it), then is accepted or cancelled.
    void AnswerColor(const QColor& color, bool accept) { mColors.push_back({color, accept}); }

    // The titles and texts of the requests, in order.
    QStringList Titles() const {
        QStringList titles;
        for (const DialogRequest& request : requests)
            titles << request.title;
        return titles;
    }
    QStringList Texts() const {
        QStringList texts;
        for (const DialogRequest& request : requests)
            texts << request.text;
        return texts;
    }
    // The last warning box names what (a file the program could not write, say).
    bool LastWarningNames(const QString& what) const {
        const QList<DialogRequest> warnings = Of(DialogRequest::kWarning);
        return !warnings.isEmpty() && warnings.last().text.contains(what);
    }
    // The requests of one kind.
    QList<DialogRequest> Of(DialogRequest::Kind kind) const {
        QList<DialogRequest> found;
        for (const DialogRequest& request : requests)
            if (request.kind == kind)
                found << request;
        return found;
    }

    QString OpenFileName(const QString& caption, const QString& folder,
                         const QString& filters) override {
        DialogRequest request = DialogRequest::Make(DialogRequest::kOpenFile, caption);
        request.folder = folder;
        request.filters = filters;
        requests << request;
        return TakeFile();
    }
    QString SaveFileName(const QString& caption, const QString& proposal, const QString& filters,
                         QString* selectedFilter) override {
        DialogRequest request = DialogRequest::Make(DialogRequest::kSaveFile, caption);
        request.folder = proposal;
        request.filters = filters;
        if (selectedFilter != nullptr)
            request.selectedFilter = *selectedFilter;
        requests << request;
        return TakeFile(selectedFilter);
    }
    void ShowMessage(MessageKind kind, const QString& title, const QString& text,
                     const QString& informative) override {
        const DialogRequest::Kind shown = kind == MessageKind::kCritical ? DialogRequest::kCritical
                                          : kind == MessageKind::kWarning
                                              ? DialogRequest::kWarning
                                              : DialogRequest::kInformation;
        DialogRequest request = DialogRequest::Make(shown, title, text, informative);
        requests << request;
        if (whileMessageOpen)
            whileMessageOpen();
    }
    bool Ask(const Question& question) override {
        DialogRequest request = DialogRequest::Make(DialogRequest::kQuestion, question.title,
                                                    question.text, question.informative);
        if (!question.acceptLabel.isEmpty())
            request.buttons = QStringList{question.acceptLabel, question.rejectLabel};
        requests << request;
        if (mQuestions.empty())
            return false;
        const ScriptedQuestion answer = std::move(mQuestions.front());
        mQuestions.pop_front();
        if (answer.meanwhile)
            answer.meanwhile();
        return answer.accept;
    }
    bool PickColor(const QColor& start,
                   const std::function<void(const QColor&)>& preview) override {
        DialogRequest request = DialogRequest::Make(DialogRequest::kColor);
        request.color = start;
        requests << request;
        if (mColors.empty())
            return false;
        const ScriptedColor answer = mColors.front();
        mColors.pop_front();
        preview(answer.color);
        return answer.accept;
    }

private:
    struct ScriptedFile {
        QString path;
        QString filter;
    };
    struct ScriptedQuestion {
        bool accept;
        std::function<void()> meanwhile;
    };
    struct ScriptedColor {
        QColor color;
        bool accept;
    };

    QString TakeFile(QString* selectedFilter = nullptr) {
        if (mFiles.empty())
            return QString();
        const ScriptedFile answer = mFiles.front();
        mFiles.pop_front();
        if (selectedFilter != nullptr && !answer.filter.isEmpty())
            *selectedFilter = answer.filter;
        return answer.path;
    }

    std::deque<ScriptedFile> mFiles;
    std::deque<ScriptedQuestion> mQuestions;
    std::deque<ScriptedColor> mColors;
};
