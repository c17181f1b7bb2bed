// The window's side of the setting road: a refresh reads the connected module's blocks and name
// on the link and shows them on the panel that asked; a setting change is queued on the setting
// writer, and the panel shows the module once the last change queued has ended, not each copy on
// the way (a control being dragged would jump back meanwhile).
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CCmdEngine;
class CConfigBlockIF;
class Panel;
class SettingWriter;

class PanelRefresh {
    // Tests read and set the refresh's state through it.
    friend class WindowProbe;

public:
    // What the refresh asks of the window.
    struct Window {
        // The panel of the page shown now.
        std::function<Panel&()> shownPanel;
        std::function<bool()> connected;
        // A thread chain (a firmware update, a LUT transfer) owns the link.
        std::function<bool()> chainOwnsLink;
        std::function<void(const QString&)> say;
        // The status: read by a poll, or shown as last read.
        std::function<void()> pollStatus;
        std::function<void()> showStatus;
        // A refresh has shown (the preset commands follow what it read).
        std::function<void()> shown;
    };
    explicit PanelRefresh(Window window);

    // The engine and the writer (null while the window closes); rereading: the connection reads
    // again the configuration it could not read, and a refresh meanwhile reads nothing.
    void SetEngine(CCmdEngine* engine, SettingWriter* writer, const std::atomic<bool>* rereading);

    // The last refresh read the configuration blocks.
    bool ConfigValid() const { return mConfigValid; }
    // Reads the module's configuration and name on the link, then shows the current panel from
    // its model, then its status.
    void UpdateUi();
    // A refresh after first, which runs on the link before the reads.
    void Reload(std::function<void()> first);
    // Queue a change of the model (written, read back and shown) or work on it; false, nothing
    // queued, without a connected module's model.
    bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                            std::function<void(bool written)> ended);
    bool QueueModelWork(std::function<void(CConfigBlockIF&)> work, std::function<void()> done);
    // QueueSettingChange with failed as the message of a failed write.
    void QueueModelWrite(std::function<bool(CConfigBlockIF&)> write,
                         std::function<void(bool written)> ended, const QString& failed);
    // Shows a refresh's reads on the panel that asked for them; its status is read by a poll
    // (shown as last read while a chain owns the link).
    void ShowRefresh(Panel& panel, bool valid);
    // The writer has no job left: a refresh held back meanwhile shows.
    void WriterIdle();

private:
    // The refresh's reads on the link (the blocks and the name); valid tells whether the
    // blocks were read.
    std::function<void()> RefreshWork(std::shared_ptr<bool> valid) const;
    // A refresh's reads, shown once no more work on the model is queued (by the last one's end).
    void ShowWhenWritten(Panel& panel, bool valid);
    // A queued setting change has ended: the failure said, the panel shown by the last one.
    void SettingChangeEnded(Panel& panel, bool written, bool valid,
                            const std::function<void(bool)>& ended, const QString& failed);

    Window mWindow;
    CCmdEngine* mEngine = nullptr;
    SettingWriter* mWriter = nullptr;
    const std::atomic<bool>* mRereading = nullptr;
    bool mConfigValid = false;
    // A setting change ended while more were queued: the panel shows (with the validity of
    // that change's read) once the last one has.
    std::optional<bool> mShowWhenWritten;
    // The last refresh queued (UpdateUi): a refresh asked for while it is still the last job
    // queued and has not begun joins it.
    struct QueuedRefresh {
        const Panel* panel = nullptr;
        unsigned long long post = 0;
        std::shared_ptr<std::atomic<bool>> begun = std::make_shared<std::atomic<bool>>(true);
    } mQueuedRefresh;
};
