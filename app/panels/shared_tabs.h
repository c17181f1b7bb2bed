// The Update and Info tabs every panel form repeats, found by their shared widget names
// (mGroupBox, mUpdate..., mInfo..., mImageSerialNumberLabel).
#pragma once

#include "form_setup.h"
#include "panel.h"

template <typename Form>
SharedTabs SharedTabsOf(Form& ui) {
    SharedTabs t;
    t.tabs = ui.mGroupBox;
    t.installed = ui.mUpdateCurrVersionLineEdit;
    t.desired = ui.mUpdateNewVersionLineEdit;
    t.update = ui.mUpdatePushButton;
    t.progress = ui.mUpdateProgressProgressBar;
    t.updateMessage = ui.mUpdateProgressMessageLabel;
    t.info[0] = ui.mInfoNameLineEdit;
    t.info[1] = ui.mInfoTypeLineEdit;
    t.info[2] = ui.mInfoAssemblyLineEdit;
    t.info[3] = ui.mInfoSnLineEdit;
    t.infoSet[0] = ui.mInfoSetNamePushButton;
    t.infoSet[1] = ui.mInfoSetTypePushButton;
    t.infoSet[2] = ui.mInfoSetAssemblyPushButton;
    t.infoSet[3] = ui.mInfoSetSnPushButton;
    t.infoRecall[0] = ui.mInfoRecallNamePushButton;
    t.infoRecall[1] = ui.mInfoRecallTypePushButton;
    t.infoRecall[2] = ui.mInfoRecallAssemblyPushButton;
    t.infoRecall[3] = ui.mInfoRecallSnPushButton;
    t.caption = ui.mImageSerialNumberLabel;
    t.tabStops = FormTabStops(ui);
    return t;
}
