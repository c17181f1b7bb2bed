// The Update and Info tabs every panel form repeats, wired and refreshed once for any form
// whose widgets carry the shared names (mGroupBox, mUpdate..., mInfo..., mImageSerialNumberLabel).
#pragma once

#include "mainwindow.h"
#include "panel_registry.h"
#include "run_mode.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace panel_tabs {

// The panel's own slots for its tab widget (none for the generic panel) and its Update, Set
// and Recall buttons.
struct Slots {
    void (MainWindow::*groupBoxChanged)(int);
    void (MainWindow::*update)();
    void (MainWindow::*infoSet)();
    void (MainWindow::*infoRecall)();
};

// Connects the tab widget (when the panel follows it) and the buttons, clears the update message,
// opens the shared tab and offers the manufacturing fields only in manufacturing mode (the name can
// always be set). Cut, Copy and Paste reach these fields through the window's Edit menu, which acts
// on the focused field.
template <typename Form>
void Init(MainWindow& w, Form& ui, const Slots& panelSlots) {
    if (panelSlots.groupBoxChanged != nullptr) {
        QObject::connect(ui.mGroupBox, &QTabWidget::currentChanged, &w, panelSlots.groupBoxChanged);
    }
    QObject::connect(ui.mUpdatePushButton, &QPushButton::clicked, &w, panelSlots.update);
    for (QPushButton* set : {ui.mInfoSetNamePushButton, ui.mInfoSetTypePushButton,
                             ui.mInfoSetAssemblyPushButton, ui.mInfoSetSnPushButton}) {
        QObject::connect(set, &QPushButton::clicked, &w, panelSlots.infoSet);
    }
    for (QPushButton* recall : {ui.mInfoRecallNamePushButton, ui.mInfoRecallTypePushButton,
                                ui.mInfoRecallAssemblyPushButton, ui.mInfoRecallSnPushButton}) {
        QObject::connect(recall, &QPushButton::clicked, &w, panelSlots.infoRecall);
    }
    ui.mUpdateProgressMessageLabel->setText(QString());
    ui.mGroupBox->setCurrentIndex(w.mCurrentTabIndex);

    const bool manufacturing = IsManufactureMode();
    for (QPushButton* button :
         {ui.mInfoSetTypePushButton, ui.mInfoSetAssemblyPushButton, ui.mInfoSetSnPushButton,
          ui.mInfoRecallNamePushButton, ui.mInfoRecallTypePushButton,
          ui.mInfoRecallAssemblyPushButton, ui.mInfoRecallSnPushButton}) {
        button->setVisible(manufacturing);
    }
    for (QLineEdit* field : {ui.mInfoTypeLineEdit, ui.mInfoAssemblyLineEdit, ui.mInfoSnLineEdit}) {
        field->setReadOnly(!manufacturing);
    }
}

// The version fields, the Info fields and the picture caption.
template <typename Form>
void Refresh(MainWindow& w, Form& ui) {
    w.UpdateUpdatePane(ui.mUpdateCurrVersionLineEdit, ui.mUpdateNewVersionLineEdit);
    w.UpdateInfoPane(ui.mInfoTypeLineEdit, ui.mInfoNameLineEdit, ui.mInfoAssemblyLineEdit,
                     ui.mInfoSnLineEdit);
    w.UpdateImageSummaryString(ui.mImageSerialNumberLabel);
}

// Update button: the shared firmware update with the panel's version fields.
template <typename Form>
void Update(MainWindow& w, Form& ui) {
    w.UpdatePushButtonChanged(ui.mUpdateCurrVersionLineEdit, ui.mUpdateNewVersionLineEdit, 0);
}

// A Set button (the sender): writes its field to the module, then refreshes the window. Refused
// while a firmware update or another transfer owns the link. The shared setters refuse type,
// assembly and serial number outside manufacturing mode.
template <typename Form>
void InfoSet(MainWindow& w, Form& ui, const QObject* from) {
    if (w.EngineBusy()) {
        w.PostAppStatusMessage(
            MainWindow::tr("Changing Module data disabled during firmware update."));
        return;
    }
    if (from == ui.mInfoSetNamePushButton) {
        w.SetInfoModuleName(ui.mInfoNameLineEdit);
    } else if (from == ui.mInfoSetTypePushButton) {
        w.SetInfoModuleType(ui.mInfoTypeLineEdit);
    } else if (from == ui.mInfoSetAssemblyPushButton) {
        w.SetInfoAssemblyId(ui.mInfoAssemblyLineEdit);
    } else if (from == ui.mInfoSetSnPushButton) {
        w.SetInfoSn(ui.mInfoSnLineEdit);
    }
    w.UpdateUi();
}

// A Recall button (the sender): the remembered manufacturing value into its field only.
template <typename Form>
void InfoRecall(MainWindow& w, Form& ui, const QObject* from) {
    if (from == ui.mInfoRecallNamePushButton) {
        w.RecallInfoField(ui.mInfoNameLineEdit, w.mDeviceNamePref);
    } else if (from == ui.mInfoRecallTypePushButton) {
        w.RecallInfoField(ui.mInfoTypeLineEdit, w.mDeviceTypePref);
    } else if (from == ui.mInfoRecallAssemblyPushButton) {
        w.RecallInfoField(ui.mInfoAssemblyLineEdit, w.mDeviceAssemblyPref);
    } else if (from == ui.mInfoRecallSnPushButton) {
        w.RecallInfoField(ui.mInfoSnLineEdit, w.mDeviceSerialNumberPref);
    }
}

// The registry's view of the form's shared widgets.
template <typename Form>
PanelWidgets Widgets(Form& ui) {
    return {ui.mGroupBox, ui.mUpdateProgressMessageLabel, ui.mUpdateProgressProgressBar};
}

} // namespace panel_tabs
