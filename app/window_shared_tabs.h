// The window's side of the tabs every model panel shares (SharedTabsHost): the tab index they
// share, the Info pane, and the firmware update's panes.
#pragma once

#include "firmware_update.h"
#include "info_pane.h"
#include "panel_host.h"

#include <functional>
#include <utility>

class QLabel;
class QLineEdit;

class WindowSharedTabs final : public SharedTabsHost {
public:
    // caption: the picture's caption, which the window fills.
    WindowSharedTabs(InfoPane& info, FirmwareUpdate& update,
                     std::function<void(QLabel* caption)> caption)
        : mInfo(info)
        , mUpdate(update)
        , mCaption(std::move(caption)) {}

    int CurrentTabIndex() const override { return mCurrentTabIndex; }
    void SetCurrentTabIndex(int index) override { mCurrentTabIndex = index; }
    void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired) override {
        mUpdate.UpdateUpdatePane(installed, desired);
    }
    void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                        QLineEdit* serial) override {
        mInfo.UpdateInfoPane(type, name, assembly, serial);
    }
    void UpdateImageSummaryString(QLabel* caption) override { mCaption(caption); }
    void SetInfoField(InfoField field, QLineEdit* edit) override {
        mInfo.SetInfoField(field, edit);
    }
    void RecallInfoField(InfoField field, QLineEdit* edit) override {
        mInfo.RecallInfoField(field, edit);
    }
    void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                 unsigned short packetLength) override {
        mUpdate.UpdatePushButtonChanged(installed, desired, packetLength);
    }

private:
    InfoPane& mInfo;
    FirmwareUpdate& mUpdate;
    std::function<void(QLabel* caption)> mCaption;
    int mCurrentTabIndex = 0;
};
