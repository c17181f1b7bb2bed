// The program's modal dialogs behind one interface: the files it asks for, the messages it
// shows, the questions it asks and the colour it lets the user pick. The window shows them with
// Qt's dialogs (SystemDialogs); a test answers them at once.
#pragma once

#include <QColor>
#include <QString>

#include <functional>

// The icon of a message box.
enum class MessageKind { kInformation, kWarning, kCritical };

// A question with two buttons: Ok and Cancel, or, with labels, buttons named so of which the
// rejecting one is the default.
struct Question {
    QString title;
    QString text;
    QString informative;
    QString acceptLabel;
    QString rejectLabel;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A file to read, starting in folder; filters as "Kind (*.a *.b);;All Files (*)", empty
    // for none. Empty when cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& folder,
                                 const QString& filters) = 0;
    // A file to write, starting at proposal (a folder or a path). *selectedFilter, when given,
    // is the filter shown first and takes the one the user chose. Empty when cancelled.
    virtual QString SaveFileName(const QString& caption, const QString& proposal,
                                 const QString& filters, QString* selectedFilter) = 0;
    // A message with an Ok button; returns once it is closed. The informative text, when
    // given, shows below the text.
    virtual void ShowMessage(MessageKind kind, const QString& title, const QString& text,
                             const QString& informative = QString()) = 0;
    // True when the question was accepted (Ok, or the accepting label).
    virtual bool Ask(const Question& question) = 0;
    // The colour dialog, starting at start: every colour the user moves over goes to preview
    // at once. True when a colour was accepted (the last one previewed), false when cancelled.
    virtual bool PickColor(const QColor& start,
                           const std::function<void(const QColor&)>& preview) = 0;
};
