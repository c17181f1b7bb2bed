// The Update pane every panel shares, the picture caption, and the Info pane and the shared
// tabs wired to the window.
#include "mainwindow.h"

#include "app_if.h"
#include "assemblies.h"
#include "assembly.h"
#include "cmd_engine.h"
#include "info_pane.h"
#include "module_connection.h"
#include "module_type.h"
#include "release_facts.h"
#include "run_mode.h"
#include "ui_MainWindowUi.h"
#include "version.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// A module name that starts with a 0xFF byte has not been named since its first load. The
// name field is read as UTF-8, where a lone 0xFF byte becomes U+FFFD; U+00FF is accepted too.
bool HasUnsetName(const QString& name) {
    return !name.isEmpty() && (name.at(0) == QChar(0xFF) || name.at(0) == QChar(0xFFFD));
}

QString ResourcePathOf(const CAppIF* app) {
    return app != nullptr ? app->GetResourcePath() : QString();
}

void SetIfDifferent(QLineEdit* field, const QString& text) {
    if (field->text() != text) {
        field->setText(text);
    }
}

} // namespace

void MainWindow::UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired) {
    SetIfDifferent(desired, mAssembly != nullptr ? mAssembly->GetReleaseVersion()->GetVersionStr()
                                                 : tr("Unknown"));
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected()) {
        installed->setText(QString());
        return;
    }
    const auto description = mCmdEngine->ModuleSnapshot();
    const CModuleType& module = *description;
    const CVersion release = mAssemblies->ValidateReleaseVersion(module);
    SetIfDifferent(installed, release.IsNullVersion() ? tr("Unknown") : release.GetVersionStr());
    // The field is narrow: why the release is unknown, where the catalogue is the reason, is
    // its tool tip.
    const QString why =
        release.IsNullVersion()
            ? release_facts::UnknownReleaseReason(*mAssemblies, module, ResourcePathOf(mMacIF))
            : QString();
    if (installed->toolTip() != why) {
        installed->setToolTip(why);
    }

    if (!IsManufactureMode()) {
        return;
    }
    if (!module.GetCNCAppVersion()->IsSet()) {
        if (mUpdate.mManufacturingStep == 1) {
            PostUpdateProgressMessage(tr("Manufacturing - Power Cycle"), 0);
        } else {
            PostUpdateProgressMessage(tr("Manufacturing - First Birthday Update"), 0);
            mUpdate.mManufacturingStep = 0;
        }
        return;
    }
    const bool unnamed = HasUnsetName(module.GetModuleName());
    if (mUpdate.mManufacturingStep == 3) {
        return;
    }
    if (mUpdate.mManufacturingStep == 2) {
        if (!unnamed) {
            PostUpdateProgressMessage(tr("Manufacturing - FPGA Update"), 0);
        }
    } else if (unnamed) {
        PostUpdateProgressMessage(tr("Manufacturing - Set Info"), 0);
        mUpdate.mManufacturingStep = 2;
    }
}

void MainWindow::UpdateImageSummaryString(QLabel* caption) {
    QString text = "Unknown Device";
    QString why;
    if (mCmdEngine != nullptr && mCmdEngine->IsConnected() && !mUpdateInProgress) {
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
        QString version = release.IsNullVersion() ? tr("Unknown") : release.GetVersionStr();
        why = release.IsNullVersion() ? release_facts::UnknownReleaseReason(*mAssemblies, module,
                                                                            ResourcePathOf(mMacIF))
                                      : QString();
        if (!why.isEmpty()) {
            version = tr("Unknown (reports %1; the catalogue names no versions)")
                          .arg(module.GetReleaseVersion()->GetVersionStr());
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

void MainWindow::InitInfoPane() {
    InfoPane::Window window;
    window.engine = [this] { return mCmdEngine; };
    window.writer = [this] { return mWriter; };
    window.release = [this] { return mAssembly; };
    window.deviceSelector = [this] { return mMainWindowUi->mGlobalDeviceComboBox; };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.refresh = [this] { UpdateUi(); };
    window.rediscover = [this] { Refresh(); };
    mInfo = new InfoPane(std::move(window), this);

    WindowSharedTabs::UpdatePanes update;
    update.updateUpdatePane = [this](QLineEdit* installed, QLineEdit* desired) {
        UpdateUpdatePane(installed, desired);
    };
    update.updateImageSummaryString = [this](QLabel* caption) {
        UpdateImageSummaryString(caption);
    };
    update.updatePushButtonChanged = [this](QLineEdit* installed, QLineEdit* desired,
                                            unsigned short packetLength) {
        UpdatePushButtonChanged(installed, desired, packetLength);
    };
    mSharedTabs = std::make_unique<WindowSharedTabs>(*mInfo, std::move(update));
}
