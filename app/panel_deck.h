// The window's panels: one per module type that has its own and the generic one for the rest,
// each made and its form built when first needed; the page shown and the type it shows, the
// status poll and the close-down of the panel shown, the panels' timers and whether a panel may
// write, and the output delay limits of the region converters, which the panel shown knows.
#pragma once

#include "module_ids.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Panel;
class PanelHost;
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
    // Connected, the type shown, the module of that type, the link not owned by a search or a
    // chain.
    bool PanelMayWrite(int type) const;
    void StopPanelTimers();

    // Output delay limited to the shown converter's largest delay; 0 when none is known.
    int ValidateVDelay(int requested) const;
    int ValidateHDelay(int requested) const;

private:
    // The shown converter's largest output delays, -1 where none is known.
    void DelayMaxima(int& hMax, int& vMax) const;

    QObject& mTimerParent;
    PanelHost& mHost;
    Ui_MainWindowUi& mForm;
    Window mWindow;
    // The panels by module type, each made when first shown (PanelFor); a type without its own
    // panel has none (the generic one shows).
    mutable std::array<std::unique_ptr<Panel>, kModuleTypeCount> mPanels;
    int mCurrentDeviceUi = kNoModuleType;
    std::vector<QTimer*> mPanelTimers;
};
