// Preset files: Open, Save and Revert.
#include "preset_files.h"

#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "setting_writer.h"
#include "user_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <optional>
#include <utility>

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
    return PresetFiles::tr("%1 and %2 more")
        .arg(keys.mid(0, kShown).join(QLatin1String(", ")))
        .arg(keys.size() - kShown);
}

// What a preset load did not take, for the status line; empty when it took every key. A file
// of which no key would be taken is not loaded, and says so.
QString LoadReport(const CConfigBlockIF::PresetKeys& keys) {
    QStringList parts;
    if (keys.refused.size() == 1)
        parts << PresetFiles::tr("1 key out of range (%1)").arg(keys.refused.front());
    else if (!keys.refused.isEmpty())
        parts << PresetFiles::tr("%1 keys out of range (%2)")
                     .arg(keys.refused.size())
                     .arg(KeyList(keys.refused));
    if (!keys.missing.isEmpty())
        parts << PresetFiles::tr("%1 missing (%2)")
                     .arg(keys.missing.size())
                     .arg(KeyList(keys.missing));
    if (keys.tookNoKey)
        return PresetFiles::tr("Preset not loaded, no key could be used: %1")
            .arg(parts.join(QLatin1String(", ")));
    return parts.isEmpty() ? QString()
                           : PresetFiles::tr("Preset: %1").arg(parts.join(QLatin1String(", ")));
}

} // namespace

PresetFiles::PresetFiles(Window window, QList<QAction*> commands, QObject* parent)
    : QObject(parent)
    , mWindow(std::move(window))
    , mCommands(std::move(commands)) {}

bool PresetFiles::IsConnected() const {
    const CCmdEngine* engine = mWindow.engine();
    return engine != nullptr && engine->IsConnected();
}

const CConfigBlockIF* PresetFiles::ConfigBlock() const {
    const SettingWriter* writer = mWindow.writer();
    return writer != nullptr ? writer->Shown() : nullptr;
}

bool PresetFiles::PresetsAvailable() const {
    return IsConnected() && ConfigBlock() != nullptr;
}

void PresetFiles::UpdatePresetActions() {
    const bool available = PresetsAvailable();
    for (QAction* action : mCommands) {
        if (action != nullptr) {
            action->setEnabled(available);
        }
    }
}

bool PresetFiles::Refused(bool load) {
    if (!PresetsAvailable()) {
        mWindow.say(tr("No converter with settings connected"));
        return true;
    }
    // A running chain writes the module through the same link.
    if (load && mWindow.chainOwnsLink()) {
        mWindow.say(tr("Presets cannot be opened while a transfer runs"));
        return true;
    }
    return false;
}

bool PresetFiles::FileOpens(const QString& path, QIODevice::OpenMode mode) {
    QFile file(path);
    if (!file.open(mode | QIODevice::Text)) {
        mWindow.dialogs().ShowMessage(
            MessageKind::kWarning, tr("QYR Dalvor"),
            tr("Cannot open file %1:\n%2.").arg(path, file.errorString()));
        return false;
    }
    return true;
}

void PresetFiles::Open() {
    // Refused before the dialog, so that no file is chosen for nothing.
    if (Refused(true)) {
        return;
    }
    const QString path = mWindow.dialogs().OpenFileName("Select Setup File", QString(), QString());
    if (!path.isEmpty()) {
        OpenPreset(path);
    }
}

bool PresetFiles::OpenPreset(const QString& path) {
    if (Refused(true) || !FileOpens(path, QIODevice::ReadOnly)) {
        return false;
    }
    const QString group = PresetGroup(*mWindow.engine());
    // Read now: the file as chosen is what loads, however long the models are away.
    auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    // A file for another module type would load nothing but the factory defaults.
    if (settings->status() != QSettings::NoError || !settings->childGroups().contains(group)) {
        mWindow.dialogs().ShowMessage(
            MessageKind::kWarning, tr("QYR Dalvor"),
            tr("The file %1 holds no settings for a %2 converter; nothing was "
               "changed.")
                .arg(path, group));
        return false;
    }
    LoadPreset(settings, group);
    return true;
}

const CConfigBlockIF* PresetFiles::PresetModel(const QString& group, const QString& otherModule) {
    // The module or the link may have gone while the changes queued before were written.
    const CConfigBlockIF* model = ConfigBlock();
    if (model == nullptr || !IsConnected()) {
        mWindow.say(tr("No converter with settings connected"));
        return nullptr;
    }
    if (PresetGroup(*mWindow.engine()) != group) {
        mWindow.say(otherModule);
        return nullptr;
    }
    return model;
}

void PresetFiles::LoadPreset(std::shared_ptr<QSettings> settings, const QString& group) {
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
        mWindow.say(LoadReport(preview));
        return;
    }
    // Loaded on the link after the changes queued before it; a model replaced meanwhile (another
    // connection) takes nothing.
    auto keys = std::make_shared<std::optional<CConfigBlockIF::PresetKeys>>();
    mWindow.writer()->Post(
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
                    mWindow.say(otherModule);
                }
                return;
            }
            // Values a setting cannot hold were refused (the setting kept its value), missing
            // keys took their factory values: both are named once.
            const QString report = LoadReport(**keys);
            // A panel may take over the write (the HDR panels select their custom gamut and
            // write through their configuration timer); otherwise the block goes out and is
            // read back.
            if (mWindow.panelTakesPreset()) {
                if (!report.isEmpty()) {
                    mWindow.say(report);
                }
                return;
            }
            // A failed write says so instead; the status line holds one message.
            mWindow.queueModelWrite([](CConfigBlockIF& model) { return model.Flush(); },
                                    [this, report](bool written) {
                                        if (written && !report.isEmpty()) {
                                            mWindow.say(report);
                                        }
                                    },
                                    tr("The settings could not be written to the converter"));
        });
}

bool PresetFiles::Save() {
    if (Refused(false)) {
        return false;
    }
    const QString suggested =
        QString("%1/%2 Setup").arg(QDir::homePath(), PresetGroup(*mWindow.engine()));
    const QString path = mWindow.dialogs().SaveFileName("Save Device Settings to File", suggested,
                                                        QString(), QString());
    if (path.isEmpty()) {
        return false;
    }
    return SavePreset(path);
}

bool PresetFiles::SavePreset(const QString& path) {
    // Without settings to write the chosen file is left as it is; opening it for writing
    // empties it.
    if (Refused(false) || !FileOpens(path, QIODevice::WriteOnly)) {
        return false;
    }
    // The settings as the model holds them once the changes queued before are written: the
    // copy shown, when none is queued.
    const QString group = PresetGroup(*mWindow.engine());
    if (mWindow.writer()->Pending() == 0) {
        WritePreset(path, group);
    } else {
        mWindow.writer()->Post([](CConfigBlockIF*) {},
                               [this, path, group] { WritePreset(path, group); });
    }
    return true;
}

void PresetFiles::WritePreset(const QString& path, const QString& group) {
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
        mWindow.dialogs().ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                                      tr("Cannot write file %1.").arg(path));
    }
}

bool PresetFiles::Revert() {
    if (!PresetsAvailable()) {
        return true;
    }
    if (mWindow.chainOwnsLink()) {
        mWindow.say(tr("Factory settings cannot be restored while a transfer runs"));
        return true;
    }
    mWindow.terminatePanel();
    mWindow.queueModelWrite(
        [](CConfigBlockIF& model) {
            model.ClearToFactoryDefaults();
            return model.Flush();
        },
        {}, tr("The settings could not be written to the converter"));
    return true;
}
