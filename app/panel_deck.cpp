// The window's panels: made when first needed, the page switch, the status poll and close-down
// of the panel shown, the panels' timers and the output delay limits.
#include "panel_deck.h"

#include "panel.h"
#include "panel_host.h"
#include "panel_registry.h"
#include "region_limits.h"
#include "ui_MainWindowUi.h"

#include <QLabel>
#include <QTimer>

#include <utility>

PanelDeck::PanelDeck(QObject& timerParent, PanelHost& host, Ui_MainWindowUi& form, Window window)
    : mTimerParent(timerParent)
    , mHost(host)
    , mForm(form)
    , mWindow(std::move(window)) {}

PanelDeck::~PanelDeck() {
    for (QTimer* timer : mPanelTimers) {
        delete timer;
    }
}

Panel& PanelDeck::PanelFor(int type) const {
    const PanelRow& row = PanelRegistry::Row(type);
    const PanelRow& shown = row.HasPanel() ? row : PanelRegistry::Row(kModuleUnknown);
    std::unique_ptr<Panel>& panel = mPanels[shown.type];
    // A panel is made, and its form built, when the window first needs it (the callers that
    // only read a panel hold a const deck).
    if (panel == nullptr) {
        panel = shown.create(mHost, shown.type, mForm.*(shown.page));
    }
    panel->BuildForm();
    return *panel;
}

bool PanelDeck::FormBuilt(int type) const {
    const PanelRow& row = PanelRegistry::Row(type);
    const Panel* panel = row.HasPanel() ? mPanels[row.type].get() : mPanels[kModuleUnknown].get();
    return panel != nullptr && panel->FormBuilt();
}

void PanelDeck::SelectDeviceUi(int type) {
    if (type == mCurrentDeviceUi) {
        return;
    }
    QWidget* shown = PanelFor(type).Page();
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Rows()[t];
        if (row.page != nullptr) {
            QWidget* page = mForm.*(row.page);
            if (page != shown) {
                page->setVisible(false);
            }
        }
    }
    shown->setVisible(true);

    mWindow.showLutMenus(type == kModuleKavelo);

    // The previous panel's timers and register image belong to the type that is leaving.
    StopPanelTimers();
    mWindow.forgetStatus();
    mCurrentDeviceUi = type;
    // The update pane's text (a failed update's, say) goes with the window, not the panel.
    if (QLabel* label = PanelFor(type).Widgets().updateMessage) {
        label->setText(mWindow.updateMessage());
    }
}

void PanelDeck::UpdateStatusUi() {
    mWindow.readStatus();
}

void PanelDeck::TerminateUi() {
    ShownPanel().Terminate();
    StopPanelTimers();
}

unsigned char PanelDeck::ReadRegister(unsigned char reg, unsigned char mask,
                                      unsigned char shift) const {
    return ::ReadRegister(mHost.Registers(), reg, mask, shift);
}

QTimer* PanelDeck::CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                    std::function<void()> onTimeout) {
    auto* timer = new QTimer(&mTimerParent);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    QObject::connect(timer, &QTimer::timeout, [this, type, timer, fn = std::move(onTimeout)] {
        if (mWindow.searching() && mHost.IsConnected() && mCurrentDeviceUi == type) {
            // A search holds the port for a moment, the connected module's page still shows:
            // its waiting write or re-read follows the search.
            timer->start();
        } else if (!PanelMayWrite(type)) {
            timer->stop();
        } else {
            fn();
        }
    });
    mPanelTimers.push_back(timer);
    return timer;
}

void PanelDeck::StopPanelTimers() {
    for (QTimer* timer : mPanelTimers) {
        timer->stop();
    }
}

bool PanelDeck::PanelMayWrite(int type) const {
    // A search, or a connection, uses the port as a chain does; the module's type is asked
    // only when neither runs on the link.
    return mHost.IsConnected() && mCurrentDeviceUi == type && !mWindow.searching() &&
           !mHost.EngineBusy() && mWindow.connectedType() == type;
}

void PanelDeck::DelayMaxima(int& hMax, int& vMax) const {
    hMax = -1;
    vMax = -1;
    if (!ShownPanel().GetHVDelayMax(hMax, vMax)) {
        hMax = -1;
        vMax = -1;
    }
}

int PanelDeck::ValidateVDelay(int requested) const {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(hMax, vMax);
    return LimitDelay(requested, vMax);
}

int PanelDeck::ValidateHDelay(int requested) const {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(hMax, vMax);
    return LimitDelay(requested, hMax);
}
