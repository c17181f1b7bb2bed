// The window's side of the setting road: a refresh reads the connected module's blocks and name
// on the link and shows them on the panel that asked; a setting change is queued on the setting
// writer, and the panel shows the module once the last change queued has ended, not each copy on
// the way (a control being dragged would jump back meanwhile).
//
// The refresh tells when it has shown (its status is due then); it asks the deck for the panel
// shown, given once all are built (Wire), and reads the session's facts (whether the
// configuration is being read again).
#pragma once

#include "setting_writer.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CCmdEngine;
class CConfigBlockIF;
class Panel;
class PanelDeck;
class SessionState;
struct LinkRegisters;

class PanelRefresh : public QObject {
    Q_OBJECT
public:
    // state: the session's facts (whether the configuration is being read again).
    PanelRefresh(CCmdEngine& engine, SettingWriter& writer, const SessionState& state,
                 QObject* parent);
    // The owners the refresh asks; given once, before anything runs.
    void Wire(const PanelDeck& deck);

    // The last refresh read the configuration blocks.
    bool ConfigValid() const { return mConfigValid; }
    // Reads the module's configuration and name on the link, then shows the current panel from
    // its model, then its status.
    void UpdateUi();
    // A refresh after first, which runs on the link before the reads.
    void Reload(std::function<void()> first);
    // Queue a change of the model (written, read back and shown; a failed write said with
    // failText, else the window's words) or work on it; false, nothing queued, without a
    // connected module's model.
    bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                            std::function<void(bool written)> ended,
                            const QString& failText = QString());
    bool QueueModelWork(std::function<void(CConfigBlockIF&, const LinkRegisters&)> work,
                        std::function<void()> done);
    // QueueSettingChange with failed as the message of a failed write.
    void QueueModelWrite(std::function<bool(CConfigBlockIF&)> write,
                         std::function<void(bool written)> ended, const QString& failed);
    // Shows a refresh's reads on the panel that asked for them.
    void ShowRefresh(Panel& panel, bool valid);
    // A write of the panel's settings did not reach the module: why, when the panel knows
    // (its FPGA has not started), else failed.
    void TellNotWritten(const Panel& panel, const QString& failed);
    // The refresh's reads on the link, for a job that makes them itself (a connection's);
    // valid tells whether the blocks were read.
    std::function<void()> RefreshWork(std::shared_ptr<bool> valid) const;
    // The writer has no job left: a refresh held back meanwhile shows.
    void WriterIdle();
    // A job's block writes answered late, or not at all once sent whole: said as such, not as
    // a refusal.
    void TellLateWrites(unsigned long long job, const SettingWriter::BlockWrites& writes);

signals:
    void Say(QString text);
    // A refresh has shown: the status is due, and the preset commands follow what it read.
    void Shown();

private:
    // A refresh's reads, shown once no more work on the model is queued.
    void ShowWhenWritten(Panel& panel, bool valid);
    // A queued setting change has ended: the failure said, the panel shown by the last one.
    void SettingChangeEnded(Panel& panel, bool written, bool valid,
                            const std::function<void(bool)>& ended, const QString& failed);

    CCmdEngine& mEngine;
    SettingWriter& mWriter;
    const SessionState& mState;
    const PanelDeck* mDeck = nullptr;
    bool mConfigValid = false;
    // A setting change ended while more were queued: the validity its read found, shown once
    // the last one has.
    std::optional<bool> mShowWhenWritten;
    // The last refresh queued: a refresh asked for before it has begun joins it.
    struct QueuedRefresh {
        const Panel* panel = nullptr;
        unsigned long long post = 0;
        std::shared_ptr<std::atomic<bool>> begun = std::make_shared<std::atomic<bool>>(true);
    } mQueuedRefresh;
};
