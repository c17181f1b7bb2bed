// The window's panels: one per module type that has its own and the generic one for the rest,
// each made and its form built when first needed; the page shown and the type it shows, the
// status poll and the close-down of the panel shown, the panels' timers (the saves among them
// kept across a disconnection) and whether a panel may write, and the output delay limits of the
// region converters, which the panel shown knows.
#pragma once

#include "module_ids.h"
#include "panel_host.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Panel;
class QObject;
class QTimer;
class Ui_MainWindowUi;

class PanelDeck {
public:
    // What the deck asks of the window.
    struct Window {
        // A search, or the connection after it, holds the port.
        std::function<bool()> searching;
        // The type the connected module announced (asked only while connected).
        std::function<int()> connectedType;
        // The "1D-LUT" and "3D-LUT" menus show, or hide.
        std::function<void(bool shown)> showLutMenus;
        // The status of the panel shown: read on the link and shown when read.
        std::function<void()> readStatus;
        // The register image goes with the type that is leaving.
        std::function<void()> forgetStatus;
        // The firmware update's message, which goes with the window rather than a page.
        std::function<QString()> updateMessage;
        // The serial number of the converter connected last.
        std::function<QString()> connectedSerial;
    };

    // The panels see the window through host and are built on the pages of its form; their
    // timers are children of timerParent (the window), and go with the deck.
    PanelDeck(QObject& timerParent, PanelHost& host, Ui_MainWindowUi& form, Window window);
    // The timers go first, then the panels.
    ~PanelDeck();
    PanelDeck(const PanelDeck&) = delete;
    PanelDeck& operator=(const PanelDeck&) = delete;

    // The panel the window shows for a type: its own, or the generic one; its form is built
    // on this first call.
    Panel& PanelFor(int type) const;
    Panel& ShownPanel() const { return PanelFor(mCurrentDeviceUi); }
    // Whether the form of the panel of a type has been built.
    bool FormBuilt(int type) const;
    // The module type whose page is shown; kNoModuleType before the first is.
    int CurrentDeviceUi() const { return mCurrentDeviceUi; }

    // Shows the page of a type, hides all others, shows the LUT menus for the KAVELO only.
    void SelectDeviceUi(int type);
    // The status poll of the panel shown (StatusPoller::Update).
    void UpdateStatusUi();
    // The panel shown forgets its connection; its timers stop.
    void TerminateUi();
    // A field of the status register image: (byte AND mask) shifted right.
    unsigned char ReadRegister(unsigned char reg, unsigned char mask, unsigned char shift) const;

    // A timer whose time-out runs onTimeout only while PanelMayWrite(type) holds; it waits
    // for a search to end while the type's page shows. Stopped by StopPanelTimers.
    QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                             std::function<void()> onTimeout);
    // A save (PanelHost::CreateSaveTimer): it also waits while a chain owns the link.
    QTimer* CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                            PanelSave save);
    // Connected, the type shown, the module of that type, the link not owned by a search or a
    // chain.
    bool PanelMayWrite(int type) const;
    // Every panel timer stops; a save whose changes wait is kept for the next connection.
    void StopPanelTimers();
    // A connection after a disconnection: the saves kept go to the converter they were made on
    // (serial, its settings read) and are dropped otherwise, the user told which changes were
    // not saved. serial is empty when none answered.
    void SettleSaves(const QString& serial, bool settingsRead);
    // The saves whose wait is not over are written now (the window closes), and the link is
    // given at most waitMs to send them.
    void FlushSaves(int waitMs);
    // Saves kept for the next connection.
    int HeldSaves() const;
    // The timers of the saves.
    std::vector<QTimer*> SaveTimers() const;

    // Output delay limited to the shown converter's largest delay; 0 when none is known.
    int ValidateVDelay(int requested) const;
    int ValidateHDelay(int requested) const;

private:
    struct Save {
        QTimer* timer = nullptr;
        int type = kNoModuleType;
        std::function<void()> write;
        PanelSave save;
        // Kept across a disconnection, with the serial number of the converter it belongs to.
        bool held = false;
        QString serial;
    };

    // The shown converter's largest output delays, -1 where none is known.
    void DelayMaxima(int& hMax, int& vMax) const;
    QTimer* NewTimer(int intervalMs, bool singleShot);
    // A save's time-out: it writes, waits, is kept or is dropped.
    void SaveTimedOut(Save& save);
    // Stops a save's timer; its changes, if any, are kept for the next connection.
    void Hold(Save& save);
    // Tells the user, once the work under way has ended, which changes were not saved in the
    // converter with serial number serial, and why.
    void TellNotSaved(int type, const QString& serial, const QStringList& settings,
                      const QString& why);

    QObject& mTimerParent;
    PanelHost& mHost;
    Ui_MainWindowUi& mForm;
    Window mWindow;
    // The panels by module type, each made when first shown (PanelFor); a type without its own
    // panel has none (the generic one shows).
    mutable std::array<std::unique_ptr<Panel>, kModuleTypeCount> mPanels;
    int mCurrentDeviceUi = kNoModuleType;
    std::vector<QTimer*> mPanelTimers;
    std::vector<std::unique_ptr<Save>> mSaves;
};
