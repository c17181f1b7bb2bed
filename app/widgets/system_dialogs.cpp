// The program's dialogs as Qt shows them.
#include "system_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

QString SystemDialogs::OpenFileName(const QString& caption, const QString& folder,
                                    const QString& filters) {
    return QFileDialog::getOpenFileName(mParent, caption, folder, filters);
}

QString SystemDialogs::SaveFileName(const QString& caption, const QString& proposal,
                                    const QString& filters, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(mParent, caption, proposal, filters, selectedFilter);
}

void SystemDialogs::ShowMessage(MessageKind kind, const QString& title, const QString& text,
                                const QString& informative) {
    const QMessageBox::Icon icon = kind == MessageKind::kCritical  ? QMessageBox::Critical
                                   : kind == MessageKind::kWarning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    QMessageBox box(icon, title, text, QMessageBox::Ok, mParent);
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool SystemDialogs::Ask(const Question& question) {
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton,
                    mParent);
    if (!question.informative.isEmpty())
        box.setInformativeText(question.informative);
    if (question.acceptLabel.isEmpty()) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }
    // Named buttons guard a change the user may not have meant: Return keeps things as they are.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setButtonText(QMessageBox::Yes, question.acceptLabel);
    box.setButtonText(QMessageBox::No, question.rejectLabel);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool SystemDialogs::PickColor(const QColor& start,
                              const std::function<void(const QColor&)>& preview) {
    QColorDialog dialog(start, mParent);
    QObject::connect(&dialog, &QColorDialog::currentColorChanged, &dialog, preview);
    return dialog.exec() == QDialog::Accepted;
}
