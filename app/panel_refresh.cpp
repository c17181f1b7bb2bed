// The window's side of the setting road: refreshes and setting changes.
#include "panel_refresh.h"

#include "panel_deck.h"
#include "session_state.h"
#include "setting_writer.h"

#include "cmd_engine.h"
#include "link_registers.h"
#include "panel.h"

#include <utility>

PanelRefresh::PanelRefresh(CCmdEngine& engine, SettingWriter& writer, const SessionState& state,
                           QObject* parent)
    : QObject(parent)
    , mEngine(engine)
    , mWriter(writer)
    , mState(state) {
    // The changes queued meanwhile are written: the panel shows the module as they left it.
    connect(&writer, &SettingWriter::Idle, this, &PanelRefresh::WriterIdle);
    connect(&writer, &SettingWriter::JobEnded, this, &PanelRefresh::TellLateWrites);
}

void PanelRefresh::Wire(const PanelDeck& deck) {
    mDeck = &deck;
}

// A refresh of the page shown queued last and not begun yet reads what this one would: its end
// shows for both.
void PanelRefresh::UpdateUi() {
    Panel& panel = mDeck->ShownPanel();
    if (!mEngine.IsConnected()) {
        ShowRefresh(panel, false); // nothing read: no configuration, no status
        return;
    }
    // A refresh of this page queued last and not begun yet reads what this one would: its end
    // shows for both.
    if (mQueuedRefresh.panel == &panel && mQueuedRefresh.post == mWriter.Posted() &&
        !mQueuedRefresh.begun->load()) {
        return;
    }
    // Read on the link; the panel and then its status show when the read has ended.
    auto valid = std::make_shared<bool>(false);
    auto begun = std::make_shared<std::atomic<bool>>(false);
    mWriter.Post(
        [refresh = RefreshWork(valid), begun](CConfigBlockIF*) {
            *begun = true;
            refresh();
        },
        [this, &panel, valid] { ShowWhenWritten(panel, *valid); });
    mQueuedRefresh = {&panel, mWriter.Posted(), std::move(begun)};
}

void PanelRefresh::Reload(std::function<void()> first) {
    Panel& panel = mDeck->ShownPanel();
    auto valid = std::make_shared<bool>(false);
    mWriter.Post(
        [first = std::move(first), refresh = RefreshWork(valid)](CConfigBlockIF*) {
            first();
            refresh();
        },
        [this, &panel, valid] { ShowWhenWritten(panel, *valid); });
}

bool PanelRefresh::QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                                      std::function<void(bool written)> ended,
                                      const QString& failText) {
    if (mWriter.Shown() == nullptr || !mEngine.IsConnected()) {
        return false;
    }
    QueueModelWrite(std::move(write), std::move(ended),
                    !failText.isEmpty()
                        ? failText
                        : Panel::tr("The setting could not be written to the converter"));
    return true;
}

void PanelRefresh::QueueModelWrite(std::function<bool(CConfigBlockIF&)> write,
                                   std::function<void(bool written)> ended, const QString& failed) {
    Panel& panel = mDeck->ShownPanel();
    auto written = std::make_shared<bool>(true);
    auto valid = std::make_shared<bool>(false);
    // A model replaced since the change was asked for takes nothing of it.
    mWriter.Post(
        [write = std::move(write), refresh = RefreshWork(valid), written](CConfigBlockIF* model) {
            if (model != nullptr) {
                *written = write(*model);
            }
            refresh();
        },
        [this, &panel, written, valid, ended = std::move(ended), failed] {
            SettingChangeEnded(panel, *written, *valid, ended, failed);
        },
        SettingWriter::Effect::kWritesModule);
}

bool PanelRefresh::QueueModelWork(std::function<void(CConfigBlockIF&, const LinkRegisters&)> work,
                                  std::function<void()> done) {
    if (mWriter.Shown() == nullptr || !mEngine.IsConnected()) {
        return false;
    }
    CCmdEngine* engine = &mEngine;
    mWriter.Post(
        [engine, work = std::move(work)](CConfigBlockIF* model) {
            if (model != nullptr) {
                work(*model, LinkRegisters::Of(*engine));
            }
        },
        std::move(done));
    return true;
}

void PanelRefresh::SettingChangeEnded(Panel& panel, bool written, bool valid,
                                      const std::function<void(bool)>& ended,
                                      const QString& failed) {
    if (ended) {
        ended(written);
    }
    if (!written) {
        TellNotWritten(panel, failed);
    }
    ShowWhenWritten(panel, valid);
}

void PanelRefresh::TellLateWrites(unsigned long long, const SettingWriter::BlockWrites& writes) {
    // A write the module had whole and did not confirm in time was not refused: it may hold the
    // settings, and a confirmation that came later says that it does.
    if (writes.unconfirmed > 0) {
        emit Say(tr("The converter did not confirm the write in time: it may hold the new "
                    "settings, or those from before"));
    } else if (writes.late > 0 && writes.failed == 0) {
        emit Say(tr("The converter confirmed the write late (after more than 0.5 s): the "
                    "settings were stored"));
    }
}

void PanelRefresh::TellNotWritten(const Panel& panel, const QString& failed) {
    const QString reason = panel.WriteRefusalReason();
    emit Say(reason.isEmpty() ? failed : reason);
}

void PanelRefresh::ShowWhenWritten(Panel& panel, bool valid) {
    if (&panel != &mDeck->ShownPanel()) {
        return;
    }
    // The panel shows the module after the last change queued, not each copy on the way (a
    // control being dragged would jump back meanwhile).
    if (mWriter.Pending() > 0) {
        mShowWhenWritten = valid;
        return;
    }
    ShowRefresh(panel, valid);
}

void PanelRefresh::WriterIdle() {
    if (const std::optional<bool> valid = std::exchange(mShowWhenWritten, std::nullopt)) {
        ShowRefresh(mDeck->ShownPanel(), *valid);
    }
}

std::function<void()> PanelRefresh::RefreshWork(std::shared_ptr<bool> valid) const {
    // The configuration and the name, on the link.
    CCmdEngine* engine = &mEngine;
    const SessionState* state = &mState;
    return [engine, valid, state] {
        if (!engine->IsConnected()) {
            return;
        }
        // The blocks the connection could not read are read again once a second meanwhile:
        // what the last read found stands.
        *valid =
            state->RereadingConfig() ? engine->IsConfigHeaderValid() : engine->GetConfigData() == 0;
        engine->UpdateModuleName();
    };
}

void PanelRefresh::ShowRefresh(Panel& panel, bool valid) {
    // A refresh that ends after another type's page was shown belongs to no page.
    if (&panel != &mDeck->ShownPanel()) {
        return;
    }
    mShowWhenWritten.reset();
    mConfigValid = valid;
    // The panel refreshes from its model before its registers are read: its refresh may
    // decide what the read may do. Its status is read by a poll, or shown as last read while a
    // chain owns the link.
    panel.Update();
    emit Shown();
}
