// Preset files: Open, Save and Revert.
#include "preset_files.h"

#include "panel_deck.h"
#include "panel_refresh.h"
#include "session_state.h"

#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "panel.h"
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
    // A whole number the setting cannot hold is out of range; a word or a fraction is none.
    QStringList outOfRange;
    for (const QString& key : keys.refused)
        if (!keys.notNumbers.contains(key))
            outOfRange << key;
    if (outOfRange.size() == 1)
        parts << PresetFiles::tr("1 key out of range (%1)").arg(outOfRange.front());
    else if (!outOfRange.isEmpty())
        parts << PresetFiles::tr("%1 keys out of range (%2)")
                     .arg(outOfRange.size())
                     .arg(KeyList(outOfRange));
    if (keys.notNumbers.size() == 1)
        parts << PresetFiles::tr("1 key not a whole number (%1)").arg(keys.notNumbers.front());
    else if (!keys.notNumbers.isEmpty())
        parts << PresetFiles::tr("%1 keys not a whole number (%2)")
                     .arg(keys.notNumbers.size())
                     .arg(KeyList(keys.notNumbers));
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

PresetFiles::PresetFiles(CCmdEngine& engine, SettingWriter& writer, UserDialogs& dialogs,
                         const SessionState& state, QList<QAction*> commands, QObject* parent)
    : QObject(parent)
    , mEngine(engine)
    , mWriter(writer)
    , mDialogs(dialogs)
    , mState(state)
    , mCommands(std::move(commands)) {}

void PresetFiles::Wire(const PanelDeck& deck, PanelRefresh& refresh) {
    mDeck = &deck;
    mRefresh = &refresh;
}

bool PresetFiles::PresetsAvailable() const {
    return mEngine.IsConnected() && mWriter.Shown() != nullptr;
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
        emit Say(tr("No converter with settings connected"));
        return true;
    }
    // A running chain writes the module through the same link.
    if (load && mState.EngineBusy()) {
        emit Say(tr("Presets cannot be opened while a transfer runs"));
        return true;
    }
    return false;
}

void PresetFiles::Open() {
    // Refused before the dialog, so that no file is chosen for nothing.
    if (Refused(true)) {
        return;
    }
    const QString path = mDialogs.OpenFileName("Select Setup File", QString(), QString());
    if (!path.isEmpty()) {
        OpenPreset(path);
    }
}

// The file is loaded after the changes queued before it are written; a failed block write is
// said in the status line. A file that is not a regular file (a FIFO, a device) is not opened.
bool PresetFiles::OpenPreset(const QString& path) {
    if (Refused(true)) {
        return false;
    }
    const QString group = PresetGroup(mEngine);
    // Read now: the file as chosen is what loads, however long the models are away. A FIFO or
    // a device is not opened: it would hold the window for good.
    const preset_file::Read read = preset_file::ReadPreset(path, group);
    if (read.result == preset_file::Read::kCannotOpen) {
        mDialogs.ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                             tr("Cannot open file %1:\n%2.").arg(path, read.error));
        return false;
    }
    // A file for another module type would load nothing but the factory defaults.
    if (read.result == preset_file::Read::kNoGroup) {
        mDialogs.ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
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
    const CConfigBlockIF* model = mWriter.Shown();
    if (model == nullptr || !mEngine.IsConnected()) {
        emit Say(tr("No converter with settings connected"));
        return nullptr;
    }
    if (PresetGroup(mEngine) != group) {
        emit Say(otherModule);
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
        Report(LoadReport(preview));
        return;
    }
    // The preset replaces what the panel has not saved yet: none of it goes out after the file.
    mDeck->ShownPanel().SettingsReplaced();
    // Loaded on the link after the changes queued before it; a model replaced meanwhile (another
    // connection) takes nothing. What the model keeps besides its block is kept for a write the
    // converter refuses, with the count of refused writes before the load.
    auto keys = std::make_shared<std::optional<CConfigBlockIF::PresetKeys>>();
    auto before = std::make_shared<Before>();
    mWriter.Post(
        [settings, group, keys, before, engine = &mEngine](CConfigBlockIF* model) {
            if (model == nullptr) {
                return;
            }
            before->kept = model->KeptBesidesBlock();
            before->failedWrites = engine->FailedBlockWrites();
            *keys = preset_file::Load(*model, *settings, group);
        },
        [this, keys, group, otherModule, before] {
            if (!keys->has_value() || PresetModel(group, otherModule) == nullptr) {
                if (!keys->has_value() && mEngine.IsConnected()) {
                    emit Say(otherModule);
                }
                return;
            }
            // Values a setting cannot hold were refused (the setting kept its value), missing
            // keys took their factory values: both are named once.
            const QString report = LoadReport(**keys);
            const QString notWritten = tr("The settings could not be written to the converter");
            // A panel may take over the write (the HDR panels select their custom gamut and
            // write through their configuration timer); otherwise the block goes out and is
            // read back.
            Panel& panel = mDeck->ShownPanel();
            switch (panel.PresetLoaded()) {
            case Panel::PresetWrite::kByPanel:
                // After the panel's writes.
                PutBackIfRefused(*before, false);
                Report(report);
                return;
            case Panel::PresetWrite::kNotWritten:
                // As after a block write that failed: said, and the module's settings read
                // back into the model, which took the preset.
                PutBackIfRefused(*before, true);
                mRefresh->TellNotWritten(panel, notWritten);
                mRefresh->UpdateUi();
                return;
            case Panel::PresetWrite::kByWindow:
                break;
            }
            // A failed write says so instead; the status line holds one message.
            mRefresh->QueueModelWrite([](CConfigBlockIF& model) { return model.Flush(); },
                                      [this, report](bool written) {
                                          if (written) {
                                              Report(report);
                                          }
                                      },
                                      notWritten);
            PutBackIfRefused(*before, false);
        });
}

void PresetFiles::PutBackIfRefused(const Before& before, bool refused) {
    // A block read back leaves what the model keeps besides it: that is put back as the load
    // found it.
    mRefresh->QueueModelWork(
        [before, refused, engine = &mEngine](CConfigBlockIF& model, const LinkRegisters&) {
            if (refused || engine->FailedBlockWrites() != before.failedWrites) {
                model.PutBackBesidesBlock(before.kept);
            }
        },
        {});
}

void PresetFiles::Report(const QString& report) {
    if (!report.isEmpty()) {
        mReport = report;
        emit Say(report);
    } else if (!mReport.isEmpty()) {
        emit Withdraw(std::exchange(mReport, QString()));
    }
}

bool PresetFiles::Save() {
    if (Refused(false)) {
        return false;
    }
    const QString suggested = QString("%1/%2 Setup").arg(QDir::homePath(), PresetGroup(mEngine));
    const QString path =
        mDialogs.SaveFileName("Save Device Settings to File", suggested, QString(), nullptr);
    if (path.isEmpty()) {
        return false;
    }
    return SavePreset(path);
}

// A preset file that could not be written is told in a box, and is then as it was; a file that
// is not a regular file is not written over.
bool PresetFiles::SavePreset(const QString& path) {
    if (Refused(false)) {
        return false;
    }
    // The settings as the model holds them once the changes queued before are written: the
    // copy shown, when none is queued.
    const QString group = PresetGroup(mEngine);
    if (mWriter.Pending() == 0) {
        return WritePreset(path, group);
    }
    mWriter.Post([](CConfigBlockIF*) {}, [this, path, group] { WritePreset(path, group); });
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
        mDialogs.ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                             user_file::FailureText(path, written));
    }
    return written.written;
}

bool PresetFiles::Revert() {
    if (!PresetsAvailable()) {
        return true;
    }
    if (mState.EngineBusy()) {
        emit Say(tr("Factory settings cannot be restored while a transfer runs"));
        return true;
    }
    // The factory block replaces what the panel has not saved yet, before the panel's work ends
    // (which would keep it for the next connection).
    mDeck->ShownPanel().SettingsReplaced();
    emit Reverting();
    mRefresh->QueueModelWrite(
        [](CConfigBlockIF& model) {
            // Refused, the block is read back, and what the model keeps besides it put back.
            const QVariantMap kept = model.KeptBesidesBlock();
            model.ClearToFactoryDefaults();
            if (model.Flush()) {
                return true;
            }
            model.PutBackBesidesBlock(kept);
            return false;
        },
        {}, tr("The settings could not be written to the converter"));
    return true;
}
