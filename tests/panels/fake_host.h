// A small host for a panel under test: an engine connected to the simulated converter, the
// state a window would hold, and a record of what the panel asked of it.
#pragma once

#include "cmd_engine.h"
#include "model_rig.h"
#include "panel.h"
#include "protocol_codes.h"
#include "scripted_dialogs.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class FakeHost : public PanelHost, public SharedTabsHost, public LutSlotHost {
public:
    explicit FakeHost(SimRig& rig)
        : mRig(rig) {}

    // What the window would decide; a test sets it.
    bool busy = false;
    bool updateStarts = false; // the Update button starts a chain, which then owns the link
    int shownType = 0;
    Panel* panel = nullptr;
    // What the panel did.
    QStringList messages;
    int refreshes = 0;
    // The dialogs it showed, answered at once.
    ScriptedDialogs dialogs;

    CEngineLink* Link() const override { return mRig.engine.get(); }
    bool IsConnected() const override {
        return mRig.engine != nullptr && mRig.engine->IsConnected();
    }
    bool ConfigValid() const override { return configValid; }
    CConfigBlockIF* ConfigBlock() const override { return mRig.model(); }
    int CurrentDeviceUi() const override { return shownType; }
    bool EngineBusy() const override { return busy; }
    const RegisterImage& Registers() const override { return mImage; }
    void PostAppStatusMessage(QString text) override { messages << text; }
    SharedTabsHost& SharedTabs() override { return *this; }
    LutSlotHost& LutSlots() override { return *this; }
    UserDialogs& Dialogs() override { return dialogs; }
    // As the window: the configuration read back, the panel refreshed.
    void UpdateUi() override {
        ++refreshes;
        configValid = IsConnected() && mRig.engine->GetConfigData() == 0;
        if (panel != nullptr)
            panel->Update();
    }
    // As the window, at once (the engine here has no link): the write, the failure said with
    // the model's values shown again, the read back.
    bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                            std::function<void(bool)> ended, const QString& failText) override {
        CConfigBlockIF* model = mRig.model();
        if (model == nullptr || !IsConnected())
            return false;
        const bool written = write(*model);
        if (ended)
            ended(written);
        if (!written) {
            const QString reason = panel != nullptr ? panel->WriteRefusalReason() : QString();
            PostAppStatusMessage(!reason.isEmpty() ? reason
                                 : !failText.isEmpty()
                                     ? failText
                                     : QStringLiteral("The setting could not be "
                                                      "written to the converter"));
        }
        UpdateUi();
        return true;
    }
    // As the window, at once.
    bool QueueModelWork(ModelWork work, std::function<void()> done) override {
        CConfigBlockIF* model = mRig.model();
        if (model == nullptr || !IsConnected())
            return false;
        work(*model, LinkRegisters::Of(*mRig.engine));
        if (done)
            done();
        return true;
    }
    bool Refresh() override { return false; }
    void StartStatusTimer() override {}
    void StopStatusTimer() override {}
    void SetOfflineNoticeVisible(bool) override {}
    int ListedDevices() const override { return IsConnected() ? 1 : 0; }
    int CurrentTabIndex() const override { return mTab; }
    void SetCurrentTabIndex(int index) override { mTab = index; }
    void UpdateUpdatePane(QLineEdit*, QLineEdit*) override {}
    void UpdateInfoPane(QLineEdit*, QLineEdit*, QLineEdit*, QLineEdit*) override {}
    void UpdateImageSummaryString(QLabel*) override {}
    void SetInfoField(InfoField, QLineEdit*) override {}
    void RecallInfoField(InfoField, QLineEdit*) override {}
    void UpdatePushButtonChanged(QLineEdit*, QLineEdit*, unsigned short) override {
        busy = busy || updateStarts;
    }
    QTimer* CreatePanelTimer(int, int intervalMs, bool singleShot,
                             std::function<void()> onTimeout) override {
        auto* timer = new QTimer(panel);
        timer->setInterval(intervalMs);
        timer->setSingleShot(singleShot);
        QObject::connect(timer, &QTimer::timeout, std::move(onTimeout));
        return timer;
    }
    QTimer* CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                            PanelSave) override {
        return CreatePanelTimer(type, intervalMs, true, std::move(onTimeout));
    }
    bool PanelMayWrite(int type) const override {
        return IsConnected() && shownType == type && !busy;
    }
    bool ConverterAway() const override { return false; }
    bool KeepSaveWhileAway(QTimer*) override { return false; }
    // As the window, at once: the work with the link's registers, then done.
    bool QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                       std::function<void()> done) override {
        if (!IsConnected() || busy)
            return false;
        work(LinkRegisters::Of(*mRig.engine));
        if (done)
            done();
        return true;
    }
    bool WriteWorkFile(const QString&, const QString&) override { return false; }
    QString WorkFilePath(const QString& name) const override { return "/nonexistent/" + name; }
    QString RunLutSlotTransfer(int, bool, const QString&) override { return QString(); }
    void SetLutCommandsEnabled(bool) override {}

    bool configValid = false;

private:
    SimRig& mRig;
    RegisterImage mImage{};
    int mTab = 0;
};

// A Model on the simulated converter of a type holding a block, the host connected to it and a
// panel P shown, made with the host, the type, its page and the given arguments.
template <class Model, class P>
struct PanelBench {
    template <class... Args>
    PanelBench(int type, const QString& block, Args&&... args)
        : rig(type, block)
        , panel(host, type, &page, std::forward<Args>(args)...)
        , mType(type) {}

    // True when connected and the configuration was read; the record of requests starts here.
    bool Start() {
        if (rig.connect() != 0)
            return false;
        host.shownType = mType;
        host.panel = &panel;
        panel.Init();
        host.UpdateUi();
        rig.sim.clearRecord();
        host.refreshes = 0;
        return host.configValid;
    }
    // Block writes since Start.
    int Writes() const { return RequestCount(rig.sim, kWriteConfigDataCmd); }
    QString Block() const { return Hex(rig.sim.configBlock(0, 0)); }

    ModelSimRig<Model> rig;
    FakeHost host{rig};
    QWidget page;
    P panel;

private:
    int mType;
};
