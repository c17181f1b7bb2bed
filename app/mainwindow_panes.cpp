// The picture caption, and the Info pane wired to the other owners and to the window.
#include "mainwindow.h"

#include "app_if.h"
#include "assemblies.h"
#include "assembly.h"
#include "cmd_engine.h"
#include "firmware_update.h"
#include "info_pane.h"
#include "module_connection.h"
#include "module_type.h"
#include "release_facts.h"
#include "run_mode.h"
#include "session_state.h"
#include "ui_MainWindowUi.h"
#include "version.h"

#include <QLabel>

void MainWindow::UpdateImageSummaryString(QLabel* caption) {
    QString text = "Unknown Device";
    QString why;
    if (mCmdEngine->IsConnected() && !mState->UpdateInProgress()) {
        const auto description = mCmdEngine->ModuleSnapshot();
        const CModuleType& module = *description;
        const CVersion release = mAssemblies->ValidateReleaseVersion(module);

        // A module that has just booted may report FPGA or LUT versions that match no release
        // yet: re-read them a second later, at most kSlowBootRereads times per connection. Each
        // re-read also reads the settings block again, so none runs when the catalogue names no
        // versions the module could come to match (the shipped catalogue names none).
        const bool unmatched = release.GetMajorVersion() == 255 || release.GetMinorVersion() == 255;
        if (unmatched && module.GetCNCAppVersion()->GetMinorVersion() != 255 &&
            module.GetZevaZadaVersion()->GetMinorVersion() != 255 &&
            module.GetModuleTypeID() != kModuleUnknown && mAssemblies->CanMatchRelease(module)) {
            mConnection->ScheduleSlowBootReread();
        }
        QString version = release.GetVersionStr();
        if (release.IsNullVersion()) {
            version = release_facts::UnknownReleaseCaption(*mAssemblies, module);
            why = release_facts::UnknownReleaseReason(*mAssemblies, module,
                                                      mMacIF->GetResourcePath());
        }
        text = QString("Version: %1  Sn: %2").arg(version, module.GetSerial());
    }
    if (caption->text() != text) {
        caption->setText(text);
    }
    if (caption->toolTip() != why) {
        caption->setToolTip(why);
    }
}

void MainWindow::WireInfoPane() {
    connect(mConnection, &ModuleConnection::ReleaseChosen, mInfo, &InfoPane::ReleaseChosen);
    connect(mInfo, &InfoPane::Say, this, &MainWindow::PostAppStatusMessage);
}
