// Preset files: Open, Save and Revert of the File menu. A preset is an INI file with one group,
// named after the connected module's type, that the module's model saves and loads.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CCmdEngine;
class CConfigBlockIF;
class QAction;
class QSettings;
class SettingWriter;
class UserDialogs;

class PresetFiles : public QObject {
    Q_OBJECT
public:
    // What the presets ask of the window.
    struct Window {
        // Null before the window has them.
        std::function<CCmdEngine*()> engine;
        std::function<SettingWriter*()> writer;
        std::function<UserDialogs&()> dialogs;
        // A thread chain (a firmware update, a LUT transfer) owns the link.
        std::function<bool()> chainOwnsLink;
        std::function<void(const QString&)> say;
        // The panel shown ends its work.
        std::function<void()> terminatePanel;
        // The panel shown takes a loaded preset over and writes it itself (true), or leaves the
        // write to the presets.
        std::function<bool()> panelTakesPreset;
        // Queues a write of the model on the link; the block is read back and the panel shown
        // again, failed said when the write fails.
        std::function<void(std::function<bool(CConfigBlockIF&)> write,
                           std::function<void(bool written)> ended, const QString& failed)>
            queueModelWrite;
    };

    // commands: Open, Save and Revert of the File menu, enabled while presets are available.
    PresetFiles(Window window, QList<QAction*> commands, QObject* parent);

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

    // The work of Open and Save after the file dialog; false when refused at once, or for a
    // save written at once, not written (the reason is shown to the user). The file is loaded
    // or saved after the changes queued before it are written; a failed block write is said
    // in the status line, a preset file that could not be written in a box (it is then as it
    // was). A file that is not a regular file (a FIFO, a device) is neither opened nor
    // written over.
    bool OpenPreset(const QString& path);
    bool SavePreset(const QString& path);

private:
    bool IsConnected() const;
    // Says why presets cannot be used now: no connected module with settings, or for a load a
    // chain that owns the link; false when nothing stands in the way.
    bool Refused(bool load);
    const CConfigBlockIF* ConfigBlock() const;
    // The shown model of the connected module when a preset of group fits it; null, with a
    // status text (otherModule when another type's module is connected now), when none does.
    const CConfigBlockIF* PresetModel(const QString& group, const QString& otherModule);
    // Queues the load of a preset file's group into the model and its write (or lets the panel
    // write it).
    void LoadPreset(std::shared_ptr<QSettings> settings, const QString& group);
    // Replaces the preset file with the shown model's settings in its group; false, told in a
    // box, when it was not written.
    bool WritePreset(const QString& path, const QString& group);

    Window mWindow;
    QList<QAction*> mCommands;
};
