// The program's dialogs as Qt shows them: QFileDialog, QMessageBox and QColorDialog over a
// parent window.
#pragma once

#include "user_dialogs.h"

#include <QPointer>
#include <QWidget>

class SystemDialogs : public UserDialogs {
public:
    explicit SystemDialogs(QWidget* parent)
        : mParent(parent) {}

    QString OpenFileName(const QString& caption, const QString& folder,
                         const QString& filters) override;
    QString SaveFileName(const QString& caption, const QString& proposal, const QString& filters,
                         QString* selectedFilter) override;
    void ShowMessage(MessageKind kind, const QString& title, const QString& text,
                     const QString& informative) override;
    bool Ask(const Question& question) override;
    bool PickColor(const QColor& start, const std::function<void(const QColor&)>& preview) override;

private:
    QPointer<QWidget> mParent;
};
