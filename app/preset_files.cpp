// Preset files: Open, Save and Revert.
#include "preset_files.h"

#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "preset_file.h"
#include "setting_writer.h"
#include "user_dialogs.h"

#include <QAction>
#include <QDir>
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
    if (Refused(true)) {
        return false;
    }
    const QString group = PresetGroup(*mWindow.engine());
    // Read now: the file as chosen is what loads, however long the models are away. A FIFO or
    // a device is not opened: it would hold the window for good.
    const preset_file::Read read = preset_file::ReadPreset(path, group);
    if (read.result == preset_file::Read::kCannotOpen) {
        mWindow.dialogs().ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                                      tr("Cannot open file %1:\n%2.").arg(path, read.error));
        return false;
    }
    // A file for another module type would load nothing but the factory defaults.
    if (read.result == preset_file::Read::kNoGroup) {
        mWindow.dialogs().ShowMessage(
            MessageKind::kWarning, tr("QYR Dalvor"),
            tr("The file %1 holds no settings for a %2 converter; nothing was "
               "changed.")
                .arg(path, group));
        return false;
    }
    LoadPreset(read.settings, group);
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
    const CConfigBlockIF::PresetKeys preview = preset_file::Preview(*shown, *settings, group);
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
            *keys = preset_file::Load(*model, *settings, group);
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
                                                        QString(), nullptr);
    if (path.isEmpty()) {
        return false;
    }
    return SavePreset(path);
}

bool PresetFiles::SavePreset(const QString& path) {
    if (Refused(false)) {
        return false;
    }
    // The settings as the model holds them once the changes queued before are written: the
    // copy shown, when none is queued.
    const QString group = PresetGroup(*mWindow.engine());
    if (mWindow.writer()->Pending() == 0) {
        return WritePreset(path, group);
    }
    mWindow.writer()->Post([](CConfigBlockIF*) {},
                           [this, path, group] { WritePreset(path, group); });
    return true;
}

bool PresetFiles::WritePreset(const QString& path, const QString& group) {
    const CConfigBlockIF* model = PresetModel(
        group, tr("Another converter was connected meanwhile; the preset was not saved"));
    if (model == nullptr) {
        return false;
    }
    const user_file::Replaced written = preset_file::WritePreset(*model, group, path);
    if (!written.written) {
        mWindow.dialogs().ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                                      user_file::FailureText(path, written));
    }
    return written.written;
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
