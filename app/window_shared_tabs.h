// The window's side of the tabs every model panel shares (SharedTabsHost): the tab index they
// share, the Info pane, and the firmware update's panes, which the window forwards.
#pragma once

#include "info_pane.h"
#include "panel_host.h"

#include <functional>
#include <utility>

class QLabel;
class QLineEdit;

class WindowSharedTabs final : public SharedTabsHost {
public:
    // The firmware update's side of the shared tabs.
    struct UpdatePanes {
        std::function<void(QLineEdit* installed, QLineEdit* desired)> updateUpdatePane;
        std::function<void(QLabel* caption)> updateImageSummaryString;
        std::function<void(QLineEdit* installed, QLineEdit* desired, unsigned short packetLength)>
            updatePushButtonChanged;
    };

    WindowSharedTabs(InfoPane& info, UpdatePanes update)
        : mInfo(info)
        , mUpdate(std::move(update)) {}

    int CurrentTabIndex() const override { return mCurrentTabIndex; }
    void SetCurrentTabIndex(int index) override { mCurrentTabIndex = index; }
    void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired) override {
        mUpdate.updateUpdatePane(installed, desired);
    }
    void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                        QLineEdit* serial) override {
        mInfo.UpdateInfoPane(type, name, assembly, serial);
    }
    void UpdateImageSummaryString(QLabel* caption) override {
        mUpdate.updateImageSummaryString(caption);
    }
    void SetInfoField(InfoField field, QLineEdit* edit) override {
        mInfo.SetInfoField(field, edit);
    }
    void RecallInfoField(InfoField field, QLineEdit* edit) override {
        mInfo.RecallInfoField(field, edit);
    }
    void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                 unsigned short packetLength) override {
        mUpdate.updatePushButtonChanged(installed, desired, packetLength);
    }

private:
    InfoPane& mInfo;
    UpdatePanes mUpdate;
    int mCurrentTabIndex = 0;
};
