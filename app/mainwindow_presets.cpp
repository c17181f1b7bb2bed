// Preset files (Open, Save, Revert), the About box and the converter manuals.
#include "mainwindow.h"

#include "app_if.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "panel.h"
#include "panel_registry.h"
#include "run_mode.h"
#include "user_dialogs.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// The preset group: the catalogue name of the engine's module type.
QString PresetGroup(const CCmdEngine& engine) {
    return CModuleType::GetModuleTypeIDName(engine.GetModuleTypeID());
}

// "_a, _b, _c, _d and 3 more": the first few keys, then how many are left.
QString KeyList(const QStringList& keys) {
    constexpr int kShown = 4;
    if (keys.size() <= kShown)
        return keys.join(QLatin1String(", "));
    return MainWindow::tr("%1 and %2 more")
        .arg(keys.mid(0, kShown).join(QLatin1String(", ")))
        .arg(keys.size() - kShown);
}

// What a preset load did not take, for the status line; empty when it took every key. A file
// of which no key would be taken is not loaded, and says so.
QString LoadReport(const CConfigBlockIF::PresetKeys& keys) {
    QStringList parts;
    if (keys.refused.size() == 1)
        parts << MainWindow::tr("1 key out of range (%1)").arg(keys.refused.front());
    else if (!keys.refused.isEmpty())
        parts << MainWindow::tr("%1 keys out of range (%2)")
                     .arg(keys.refused.size())
                     .arg(KeyList(keys.refused));
    if (!keys.missing.isEmpty())
        parts << MainWindow::tr("%1 missing (%2)")
                     .arg(keys.missing.size())
                     .arg(KeyList(keys.missing));
    if (keys.tookNoKey)
        return MainWindow::tr("Preset not loaded, no key could be used: %1")
            .arg(parts.join(QLatin1String(", ")));
    return parts.isEmpty() ? QString()
                           : MainWindow::tr("Preset: %1").arg(parts.join(QLatin1String(", ")));
}

} // namespace

bool MainWindow::PresetsAvailable() const {
    return mCmdEngine != nullptr && mCmdEngine->IsConnected() && ConfigBlock() != nullptr;
}

void MainWindow::UpdatePresetActions() {
    const bool available = PresetsAvailable();
    for (QAction* action : {mOpenAct, mSaveAct, mRevertAct}) {
        if (action != nullptr) {
            action->setEnabled(available);
        }
    }
}

void MainWindow::Open() {
    // Refused before the dialog, so that no file is chosen for nothing.
    if (!PresetsAvailable()) {
        PostAppStatusMessage(tr("No converter with settings connected"));
        return;
    }
    if (EngineBusy()) {
        PostAppStatusMessage(tr("Presets cannot be opened while a transfer runs"));
        return;
    }
    const QString path = mDialogs->OpenFileName("Select Setup File", QString(), QString());
    if (!path.isEmpty()) {
        OpenPreset(path);
    }
}

bool MainWindow::OpenPreset(const QString& path) {
    if (!PresetsAvailable()) {
        PostAppStatusMessage(tr("No converter with settings connected"));
        return false;
    }
    // A running chain writes the module through the same link.
    if (EngineBusy()) {
        PostAppStatusMessage(tr("Presets cannot be opened while a transfer runs"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                              tr("Cannot open file %1:\n%2.").arg(path, file.errorString()));
        return false;
    }
    file.close();

    const QString group = PresetGroup(*mCmdEngine);
    // Read now: the file as chosen is what loads, however long the models are away.
    auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    // A file for another module type would load nothing but the factory defaults.
    if (settings->status() != QSettings::NoError || !settings->childGroups().contains(group)) {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                              tr("The file %1 holds no settings for a %2 converter; nothing was "
                                 "changed.")
                                  .arg(path, group));
        return false;
    }
    LoadPreset(settings, group);
    return true;
}

const CConfigBlockIF* MainWindow::PresetModel(const QString& group, const QString& otherModule) {
    // The module or the link may have gone while the changes queued before were written.
    const CConfigBlockIF* model = ConfigBlock();
    if (model == nullptr || !IsConnected()) {
        PostAppStatusMessage(tr("No converter with settings connected"));
        return nullptr;
    }
    if (PresetGroup(*mCmdEngine) != group) {
        PostAppStatusMessage(otherModule);
        return nullptr;
    }
    return model;
}

void MainWindow::LoadPreset(std::shared_ptr<QSettings> settings, const QString& group) {
    const QString otherModule =
        tr("Another converter was connected meanwhile; the preset was not opened");
    const CConfigBlockIF* shown = PresetModel(group, otherModule);
    if (shown == nullptr) {
        return;
    }
    // A file that gives nothing the model takes is not loaded: it would bring factory values
    // the user did not choose, and writing the block would clear the bits no setting covers.
    settings->beginGroup(group);
    const CConfigBlockIF::PresetKeys preview = shown->PreviewLoad(*settings);
    settings->endGroup();
    if (preview.tookNoKey) {
        PostAppStatusMessage(LoadReport(preview));
        return;
    }
    // Loaded on the link after the changes queued before it; a model replaced meanwhile (another
    // connection) takes nothing.
    auto keys = std::make_shared<std::optional<CConfigBlockIF::PresetKeys>>();
    mWriter->Post(
        [settings, group, keys](CConfigBlockIF* model) {
            if (model == nullptr) {
                return;
            }
            settings->beginGroup(group);
            model->Load(*settings);
            settings->endGroup();
            *keys = model->LastLoadKeys();
        },
        [this, keys, group, otherModule] {
            if (!keys->has_value() || PresetModel(group, otherModule) == nullptr) {
                if (!keys->has_value() && IsConnected()) {
                    PostAppStatusMessage(otherModule);
                }
                return;
            }
            // Values a setting cannot hold were refused (the setting kept its value), missing
            // keys took their factory values: both are named once.
            const QString report = LoadReport(**keys);
            // A panel may take over the write (the HDR panels select their custom gamut and
            // write through their configuration timer); otherwise the block goes out and is
            // read back.
            if (PanelFor(mCurrentDeviceUi).PresetLoaded()) {
                if (!report.isEmpty()) {
                    PostAppStatusMessage(report);
                }
                return;
            }
            // A failed write says so instead; the status line holds one message.
            QueueModelWrite([](CConfigBlockIF& model) { return model.Flush(); },
                            [this, report](bool written) {
                                if (written && !report.isEmpty()) {
                                    PostAppStatusMessage(report);
                                }
                            },
                            tr("The settings could not be written to the converter"));
        });
}

bool MainWindow::Save() {
    if (!PresetsAvailable()) {
        PostAppStatusMessage(tr("No converter with settings connected"));
        return false;
    }
    const QString suggested =
        QString("%1/%2 Setup").arg(QDir::homePath(), PresetGroup(*mCmdEngine));
    const QString path =
        mDialogs->SaveFileName("Save Device Settings to File", suggested, QString(), QString());
    if (path.isEmpty()) {
        return false;
    }
    return SavePreset(path);
}

bool MainWindow::SavePreset(const QString& path) {
    // Without settings to write the chosen file is left as it is.
    if (!PresetsAvailable()) {
        PostAppStatusMessage(tr("No converter with settings connected"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                              tr("Cannot open file %1:\n%2.").arg(path, file.errorString()));
        return false;
    }
    file.close();
    // The settings as the model holds them once the changes queued before are written: the
    // copy shown, when none is queued.
    const QString group = PresetGroup(*mCmdEngine);
    if (mWriter->Pending() == 0) {
        WritePreset(path, group);
    } else {
        mWriter->Post([](CConfigBlockIF*) {}, [this, path, group] { WritePreset(path, group); });
    }
    return true;
}

void MainWindow::WritePreset(const QString& path, const QString& group) {
    const CConfigBlockIF* model = PresetModel(
        group, tr("Another converter was connected meanwhile; the preset was not saved"));
    if (model == nullptr) {
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    model->Save(settings);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                              tr("Cannot write file %1.").arg(path));
    }
}

bool MainWindow::Revert() {
    if (!PresetsAvailable()) {
        return true;
    }
    if (EngineBusy()) {
        PostAppStatusMessage(tr("Factory settings cannot be restored while a transfer runs"));
        return true;
    }
    TerminateUi();
    QueueModelWrite(
        [](CConfigBlockIF& model) {
            model.ClearToFactoryDefaults();
            return model.Flush();
        },
        {}, tr("The settings could not be written to the converter"));
    return true;
}

QString MainWindow::AboutText() const {
    return QString("<b>QYR Dalvor") +
           QString(" %1</b><p>This application updates and controls QYR converter products. A "
                   "USB connection is required.")
               .arg(mAppVersion) +
           "<p><br>This program uses the "
           "<a href=\"https://code.qt.io/cgit/qt/qt5.git/\">Qt cross-platform library</a>"
           " which is licensed under "
           "<a href=\"https://doc.qt.io/qt-5/lgpl.html\">LGPLv3</a>.</p>" +
           QString("<p>Using Qt Version: %1</p>").arg(QString::fromLatin1(qVersion()));
}

bool MainWindow::About() {
    mAppVersion = "2.26.2";
    if (IsDeveloperMode()) {
        mAppVersion += " Build #4";
    }
    mDialogs->ShowMessage(MessageKind::kInformation, tr("About Dalvor"), AboutText());
    return true;
}

namespace {

// The manuals' folder inside the resource folder.
const char* const kManualFolder = "documentation";

} // namespace

QString MainWindow::ManualPath(int type) const {
    // The name comes from the type table only, never from the module or a file.
    const char* pattern = PanelRegistry::Row(type).manualFile;
    if (pattern == nullptr || mMacIF == nullptr) {
        return QString();
    }
    const QString prefix =
        QString("%1/%2/QYR").arg(mMacIF->GetResourcePath(), QLatin1String(kManualFolder));
    return QString::fromLatin1(pattern).arg(prefix);
}

bool MainWindow::Manual() {
    // Nothing to open is said, not left silent.
    if (!IsConnected()) {
        mDialogs->ShowMessage(MessageKind::kInformation, tr("QYR Dalvor"),
                              tr("No converter is connected: connect one to open its manual."));
        return true;
    }
    const QString path = ManualPath(mCmdEngine->GetModuleTypeID());
    if (path.isEmpty()) {
        mDialogs->ShowMessage(MessageKind::kInformation, tr("QYR Dalvor"),
                              tr("There is no manual for the connected converter."));
        return true;
    }
    // The file is named with its folder in the resource folder: the full path is where the
    // program was built or installed, which tells the user nothing.
    const QString file = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile()) {
        mDialogs->ShowMessage(
            MessageKind::kWarning, tr("QYR Dalvor"),
            tr("The manual of this converter is not installed: %1 was looked for in the "
               "folder \"%2\" of the resource folder.")
                .arg(file, QLatin1String(kManualFolder)));
        return true;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                              tr("Cannot open the manual %1.").arg(file));
    }
    return true;
}
