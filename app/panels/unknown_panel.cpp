// The generic panel: Update and Info tabs only, for a module of unrecognised type or none.
#include "unknown_panel.h"

#include "form_setup.h"
#include "shared_tabs.h"
#include "ui_UnknownUi.h"

#include <QLabel>
#include <QLineEdit>

UnknownPanel::UnknownPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

UnknownPanel::~UnknownPanel() = default;

void UnknownPanel::Init() {
    mUi = std::make_unique<Ui_UnknownUi>();
    SetUpForm(*mUi, Page());
    // The generic form's tabs do not follow the shared tab index.
    InitSharedTabs(SharedTabsOf(*mUi), false);
}

void UnknownPanel::Update() {
    Ui_UnknownUi& ui = *mUi;
    // Only a connected module is described; a listed one that failed to connect is not.
    if (Host().IsConnected() && Host().ListedDevices() > 0) {
        RefreshSharedTabs();
        ui.mImageUnknownNameLabel->setText(tr("Unknown"));
        Host().SetOfflineNoticeVisible(false);
        // A module the program refused (its port closed again) is listed but not connected:
        // neither "Connected" nor an update is offered for it; nor while a chain holds the link.
        const bool connected = Host().IsConnected();
        ui.mImageUnknownUSBStatusLabel->setVisible(connected);
        ui.mUpdatePushButton->setEnabled(connected && !Host().EngineBusy());
    } else {
        ui.mImageUnknownNameLabel->setText(tr("No Device"));
        ui.mImageSerialNumberLabel->setText(tr("No Device"));
        ui.mUpdateCurrVersionLineEdit->setText("0.0");
        ui.mUpdateNewVersionLineEdit->setText("0.0");
        for (QLineEdit* field : {ui.mInfoNameLineEdit, ui.mInfoTypeLineEdit,
                                 ui.mInfoAssemblyLineEdit, ui.mInfoSnLineEdit}) {
            field->setText(QString());
        }
        ui.mImageUnknownUSBStatusLabel->hide();
        ui.mUpdatePushButton->setEnabled(false);
    }
}
