// Preset files: Open, Save and Revert of the File menu. A preset is an INI file with one group,
// named after the connected module's type, that the module's model saves and loads.
//
// The presets ask the deck (whether the panel shown writes a loaded preset itself) and write
// through the refresh, given once all are built (Wire); whether a chain holds the link they
// read in the session's facts.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class CCmdEngine;
class CConfigBlockIF;
class PanelDeck;
class PanelRefresh;
class QAction;
class QSettings;
class SessionState;
class SettingWriter;
class UserDialogs;

class PresetFiles : public QObject {
    Q_OBJECT
public:
    // commands: Open, Save and Revert of the File menu, enabled while presets are available.
    // state: who holds the link.
    PresetFiles(CCmdEngine& engine, SettingWriter& writer, UserDialogs& dialogs,
                const SessionState& state, QList<QAction*> commands, QObject* parent);
    // The owners the presets ask; given once, before anything runs.
    void Wire(const PanelDeck& deck, PanelRefresh& refresh);

    // A connected module whose type has a configuration-block model.
    bool PresetsAvailable() const;
    // Enables Open, Save and Revert only while PresetsAvailable().
    void UpdatePresetActions();

    // Asks for a preset file and opens it.
    void Open();
    // Asks for a file and saves the settings into it; false when refused, cancelled or the file
    // could not be written.
    bool Save();
    // Restores the connected module's factory settings; always true.
    bool Revert();

    // The work of Open and Save after the file dialog, after the changes queued before; false
    // when refused at once, or for a save written at once, not written (the reason is told).
    bool OpenPreset(const QString& path);
    bool SavePreset(const QString& path);

signals:
    void Say(QString text);
    // A text said before no longer holds (a later load took every key): it goes from the
    // status line, where nothing has replaced it since.
    void Withdraw(QString text);
    // The factory settings are about to be written: the panel shown ends its work.
    void Reverting();

private:
    // What the model kept besides its block before a load, and the count of block writes the
    // converter had refused.
    struct Before {
        QVariantMap kept;
        unsigned int failedWrites = 0;
    };
    // Queued after the writes of a loaded preset: where the converter refused one of them (or
    // refused, the preset was not written), the model takes back what it kept besides its block.
    void PutBackIfRefused(const Before& before, bool refused);
    // Says why presets cannot be used now (for a load, a chain owning the link too).
    bool Refused(bool load);
    // The shown model when a preset of group fits it; null, with a status text, when none does.
    const CConfigBlockIF* PresetModel(const QString& group, const QString& otherModule);
    // Queues the load of a preset file's group into the model and its write.
    void LoadPreset(std::shared_ptr<QSettings> settings, const QString& group);
    // Replaces the preset file with the shown model's settings; false, told, when not written.
    bool WritePreset(const QString& path, const QString& group);
    // What a load did not take, said; a load that took every key withdraws the last report.
    void Report(const QString& report);

    CCmdEngine& mEngine;
    SettingWriter& mWriter;
    UserDialogs& mDialogs;
    const SessionState& mState;
    const PanelDeck* mDeck = nullptr;
    PanelRefresh* mRefresh = nullptr;
    QList<QAction*> mCommands;
    // The last load's report of keys not taken; empty once a load took every key.
    QString mReport;
};
