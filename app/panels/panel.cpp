// The panel base: the shared Update and Info tabs, the guard of every setting, the hooks.
#include "panel.h"

#include "fpga_gate_panel.h"
#include "module_type.h"
#include "region_limits.h"
#include "run_mode.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// A requested output delay limited to the panel's largest one; 0 when none is known.
int LimitedDelay(Panel& panel, int requested, bool horizontal) {
    int hMax = -1;
    int vMax = -1;
    if (!panel.GetHVDelayMax(hMax, vMax)) {
        return LimitDelay(requested, -1);
    }
    return LimitDelay(requested, horizontal ? hMax : vMax);
}

} // namespace

Panel::Panel(PanelHost& host, int type, QWidget* page)
    : mHost(host)
    , mType(type)
    , mPage(page) {}

Panel::~Panel() = default;

void Panel::BuildForm() {
    if (mFormBuilt) {
        return;
    }
    mFormBuilt = true;
    // Widgets made on a page that is shown would stay hidden; they show with the page.
    const bool shown = mPage->isVisible();
    if (shown) {
        mPage->hide();
    }
    Init();
    if (shown) {
        mPage->show();
    }
}

bool Panel::RegistersRead(const StatusRead& read) {
    return read.plan.readable && read.ok;
}

bool Panel::ShowsOwnReadings() const {
    return false;
}

bool Panel::GetHVDelayMax(int&, int&) {
    return false;
}

int Panel::ValidateHDelay(int requested) {
    return LimitedDelay(*this, requested, true);
}

int Panel::ValidateVDelay(int requested) {
    return LimitedDelay(*this, requested, false);
}

QString Panel::ModelName() const {
    return CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(Type()));
}

Panel::PresetWrite Panel::PresetLoaded() {
    return PresetWrite::kByWindow;
}

void Panel::SettingsReplaced() {}

void Panel::RemoteCtrlStatus(bool) {}

void Panel::TransferLutSlot(const LutSlotTransfer&) {}

QString Panel::WriteRefusalReason() const {
    return FpgaWriteRefusal(Host());
}

void Panel::UpdateChainStarted() {}

void Panel::LutFlashErased() {}

bool Panel::ShowsModule() const {
    return mHost.IsConnected() && mHost.ConfigValid() && mHost.CurrentDeviceUi() == mType;
}

bool Panel::SettingChangeQueueable() {
    // Without a good read the model does not hold the module's settings: writing its whole
    // block would overwrite the others with stale values.
    if (!ShowsModule()) {
        return false;
    }
    // The panels are disabled for a firmware update; this covers a control reached anyway.
    if (mHost.EngineBusy()) {
        mHost.PostAppStatusMessage(tr("Settings cannot be changed while a transfer runs"));
        return false;
    }
    return true;
}

void Panel::InitSharedTabs(const SharedTabs& tabs, bool followTabs) {
    mTabs = tabs;
    if (followTabs) {
        connect(mTabs.tabs, &QTabWidget::currentChanged, this, &Panel::GroupBoxChanged);
    }
    connect(mTabs.update, &QPushButton::clicked, this, &Panel::UpdatePushButtonChanged);
    for (InfoField field :
         {InfoField::kName, InfoField::kType, InfoField::kAssembly, InfoField::kSerial}) {
        const int i = static_cast<int>(field);
        connect(mTabs.infoSet[i], &QPushButton::clicked, this,
                [this, field] { InfoSetPushButtonChanged(field); });
        connect(mTabs.infoRecall[i], &QPushButton::clicked, this,
                [this, field] { InfoRecallPushButtonChanged(field); });
    }
    mTabs.updateMessage->setText(QString());
    FitUpdateMessage();
    mTabs.tabs->setCurrentIndex(mHost.SharedTabs().CurrentTabIndex());

    // The Info buttons are 32 pixels high on a pitch of 30: a margin above and below keeps
    // their frames from touching; the geometry stays.
    for (int i = 0; i < 4; ++i) {
        for (QPushButton* button : {mTabs.infoSet[i], mTabs.infoRecall[i]}) {
            const QString sheet = button->styleSheet().trimmed();
            if (!sheet.contains('{')) {
                button->setStyleSheet(sheet + (sheet.isEmpty() || sheet.endsWith(';') ? "" : ";") +
                                      " margin: 2px 0px;");
            }
        }
    }
    // The name can always be set; the other fields, and every recall, in manufacturing only.
    const bool manufacturing = IsManufactureMode();
    for (int i = 0; i < 4; ++i) {
        mTabs.infoRecall[i]->setVisible(manufacturing);
        if (i != static_cast<int>(InfoField::kName)) {
            mTabs.infoSet[i]->setVisible(manufacturing);
            mTabs.info[i]->setReadOnly(!manufacturing);
        }
    }
}

void Panel::FitUpdateMessage() {
    // The update messages (a file name, a reason) run longer than the one line the form gives
    // them: the label wraps and takes the free room below it, down to its tab page's bottom,
    // and right to the Update button's right edge above it.
    QLabel* message = mTabs.updateMessage;
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int frame = mTabs.tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int pageHeight =
        mTabs.tabs->height() - mTabs.tabs->tabBar()->sizeHint().height() - 2 * frame;
    const QRect button = mTabs.update->geometry();
    const int width = button.bottom() < message->y() && button.right() > message->geometry().right()
                          ? button.right() + 1 - message->x()
                          : message->width();
    message->resize(width, std::max(message->height(), pageHeight - message->y()));
}

void Panel::RefreshSharedTabs() {
    mTabs.update->setEnabled(!mHost.EngineBusy());
    mHost.SharedTabs().UpdateUpdatePane(mTabs.installed, mTabs.desired);
    const auto field = [this](InfoField f) { return mTabs.info[static_cast<int>(f)]; };
    mHost.SharedTabs().UpdateInfoPane(field(InfoField::kType), field(InfoField::kName),
                                      field(InfoField::kAssembly), field(InfoField::kSerial));
    mHost.SharedTabs().UpdateImageSummaryString(mTabs.caption);
}

int Panel::KeepDeveloperTab(QWidget* tab) {
    const int index = mTabs.tabs->indexOf(tab);
    if (IsDeveloperMode() || index < 0) {
        return index;
    }
    // The shared tab index may point at the tab that goes: it falls back to the first.
    if (mTabs.tabs->currentIndex() == index) {
        mHost.SharedTabs().SetCurrentTabIndex(0);
        mTabs.tabs->setCurrentIndex(0);
    }
    mTabs.tabs->removeTab(index);
    return -1;
}

void Panel::GroupBoxChanged(int index) {
    mHost.SharedTabs().SetCurrentTabIndex(index);
}

void Panel::CloseUpdateForChain() {
    if (mTabs.update != nullptr && mHost.EngineBusy()) {
        mTabs.update->setEnabled(false);
    }
}

void Panel::UpdatePushButtonChanged() {
    // The update may not start (busy, offline, no release, cancelled): only a chain that
    // now owns the link has started.
    const bool busyBefore = mHost.EngineBusy();
    mHost.SharedTabs().UpdatePushButtonChanged(mTabs.installed, mTabs.desired, 0);
    if (!busyBefore && mHost.EngineBusy()) {
        UpdateChainStarted();
    }
}

void Panel::InfoSetPushButtonChanged(InfoField field) {
    if (mHost.EngineBusy()) {
        mHost.PostAppStatusMessage(tr("Changing Module data disabled during firmware update."));
        return;
    }
    // The window refreshes once the field is written.
    mHost.SharedTabs().SetInfoField(field, mTabs.info[static_cast<int>(field)]);
}

void Panel::InfoRecallPushButtonChanged(InfoField field) {
    mHost.SharedTabs().RecallInfoField(field, mTabs.info[static_cast<int>(field)]);
}
