// The Info pane every panel shares and the picture caption.
#include "mainwindow.h"

#include "app_if.h"
#include "assemblies.h"
#include "assembly.h"
#include "cmd_engine.h"
#include "firmware_update.h"
#include "module_connection.h"
#include "module_type.h"
#include "release_facts.h"
#include "run_mode.h"
#include "ui_MainWindowUi.h"
#include "version.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

QString ResourcePathOf(const CAppIF* app) {
    return app != nullptr ? app->GetResourcePath() : QString();
}

void SetUnlessFocused(QLineEdit* field, const QString& text) {
    if (!field->hasFocus()) {
        field->setText(text);
    }
}

} // namespace

void MainWindow::UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                                QLineEdit* serial) {
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected()) {
        type->setText(QString());
        name->setText(QString());
        assembly->setText(QString());
        serial->setText(QString());
        return;
    }
    const auto description = mCmdEngine->ModuleSnapshot();
    const CModuleType& module = *description;
    SetUnlessFocused(type, CModuleType::GetModuleTypeIDName(module.GetModuleTypeID()));
    SetUnlessFocused(name, module.GetModuleName());
    SetUnlessFocused(assembly, module.GetBoardAssembly());
    SetUnlessFocused(serial, module.GetSerial());
}

void MainWindow::UpdateImageSummaryString(QLabel* caption) {
    QString text = "Unknown Device";
    QString why;
    if (mCmdEngine != nullptr && mCmdEngine->IsConnected() && !mFirmware->UpdateInProgress()) {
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

void MainWindow::SetInfoModuleName(QLineEdit* name) {
    const QString text = name->text();
    mDeviceNamePref = text;
    auto* selector = mMainWindowUi->mGlobalDeviceComboBox;
    const QVariant port = selector->currentData();
    // The selector names the module by its new name once it holds it.
    QueueIdentityWrite(
        [text](CCmdEngine& engine) { return int(engine.SetModuleName(text)); },
        [this, selector, port, text](int result) {
            if (result != 0) {
                PostAppStatusMessage(QString("Set Module Name failed with error %1").arg(result));
                return;
            }
            const int index = port.isValid() ? selector->findData(port) : -1;
            if (index >= 0) {
                selector->setItemText(index, QString("Port:%1 (%2)").arg(port.toInt()).arg(text));
            }
        });
}

void MainWindow::QueueIdentityWrite(std::function<int(CCmdEngine&)> write,
                                    std::function<void(int result)> written) {
    // Without a connection nothing is written; the refresh shows the module's fields.
    if (!IsConnected()) {
        written(0);
        UpdateUi();
        return;
    }
    auto result = std::make_shared<int>(CCmdEngine::kModuleTimedOut);
    CCmdEngine* engine = mCmdEngine;
    engine->Post([engine, result, write = std::move(write)] { *result = write(*engine); }, this,
                 [this, result, written = std::move(written)] {
                     written(*result);
                     UpdateUi();
                 });
}

int MainWindow::ParseModuleTypeText(const QString& text) {
    const QString upper = text.toUpper();
    for (int id = 1; id < kModuleTypeCount; ++id) {
        // Types 34 to 36 are chosen by number only.
        if (id == kModuleKv3gQxA || id == kModuleVoPyx12G || id == kModulePyx12GT2) {
            continue;
        }
        const QString name = CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(id));
        if (upper == QCoreApplication::translate("MainWindow", name.toUtf8().constData())) {
            return id;
        }
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok && number >= 0 && number < kModuleTypeCount) {
        return number;
    }
    return -1;
}

void MainWindow::SetInfoModuleType(QLineEdit* type) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString text = type->text();
    mDeviceTypePref = text;
    const int id = ParseModuleTypeText(text);
    if (id < 0) {
        // Never a silent type 0: a mistyped name is refused.
        PostAppStatusMessage(QString("Invalid value for module type ID (%1)").arg(text));
    } else if (mAssembly == nullptr) {
        PostAppStatusMessage(tr("No release assembly is available for the selected module type."));
    } else if (mCmdEngine != nullptr) {
        // The type write writes every block too; the search that follows it finds the module
        // as it is now.
        auto result = std::make_shared<int>(CCmdEngine::kModuleTimedOut);
        CCmdEngine* engine = mCmdEngine;
        const CVersion release = *mAssembly->GetReleaseVersion();
        mWriter->Post(
            [engine, result, id, release](CConfigBlockIF*) {
                *result = engine->SetModuleType(static_cast<ModuleTypeID>(id), release);
            },
            [this, result] {
                if (*result != 0) {
                    PostAppStatusMessage(
                        QString("Set Module Type ID command failed with error %1").arg(*result));
                }
                Refresh();
            });
        return;
    }
    Refresh();
}

void MainWindow::SetInfoAssemblyId(QLineEdit* assembly) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString text = assembly->text();
    mDeviceAssemblyPref = text;
    QueueIdentityWrite([text](CCmdEngine& engine) { return int(engine.SetBoardAssemblyID(text)); },
                       [this](int result) {
                           if (result != 0) {
                               PostAppStatusMessage(
                                   QString("Set Assembly ID failed with error %1").arg(result));
                           }
                       });
}

void MainWindow::SetInfoSn(QLineEdit* serial) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString text = serial->text();
    mDeviceSerialNumberPref = text;
    QueueIdentityWrite([text](CCmdEngine& engine) { return int(engine.SetSerialID(text)); },
                       [this](int result) {
                           if (result != 0) {
                               PostAppStatusMessage(
                                   QString("Set Serial ID failed with error %1").arg(result));
                           }
                       });
}

void MainWindow::SetInfoField(InfoField field, QLineEdit* edit) {
    switch (field) {
    case InfoField::kName:
        SetInfoModuleName(edit);
        break;
    case InfoField::kType:
        SetInfoModuleType(edit);
        break;
    case InfoField::kAssembly:
        SetInfoAssemblyId(edit);
        break;
    case InfoField::kSerial:
        SetInfoSn(edit);
        break;
    }
}

void MainWindow::RecallInfoField(InfoField field, QLineEdit* edit) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString* remembered[] = {&mDeviceNamePref, &mDeviceTypePref, &mDeviceAssemblyPref,
                                   &mDeviceSerialNumberPref};
    edit->setText(*remembered[static_cast<int>(field)]);
}
