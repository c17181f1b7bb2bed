// The window's dialogs, which open nothing once the program ends.
#include "window_dialogs.h"

#include "log_categories.h"

#include <QLoggingCategory>

QString WindowDialogs::OpenFileName(const QString& caption, const QString& folder,
                                    const QString& filters) {
    return mEnded ? QString() : mShown->OpenFileName(caption, folder, filters);
}

QString WindowDialogs::SaveFileName(const QString& caption, const QString& proposal,
                                    const QString& filters, QString* selectedFilter) {
    return mEnded ? QString() : mShown->SaveFileName(caption, proposal, filters, selectedFilter);
}

void WindowDialogs::ShowMessage(MessageKind kind, const QString& title, const QString& text,
                                const QString& informative) {
    if (!mEnded) {
        mShown->ShowMessage(kind, title, text, informative);
        return;
    }
    const QString told = informative.isEmpty() ? text : QString("%1 %2").arg(text, informative);
    qCWarning(lcWindow).noquote() << told;
}

bool WindowDialogs::Ask(const Question& question) {
    return !mEnded && mShown->Ask(question);
}

bool WindowDialogs::PickColor(const QColor& start,
                              const std::function<void(const QColor&)>& preview) {
    return !mEnded && mShown->PickColor(start, preview);
}
