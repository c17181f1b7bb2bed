// ZUN panel: the region-of-interest scan converter's form wired to the model CZun on the region
// panel core: its one constraint menu, the audio input, and the status registers shown over its
// picture. The handlers keep the ZUN's names; the region ones are the core's.
#pragma once

#include "roi_panel.h"

#include <QStringList>

class CZun;
class Ui_ZunUi;

class ZunPanel : public RoiPanel<Ui_ZunUi, CZun> {
    Q_OBJECT
public:
    ZunPanel(PanelHost& host, int type, QWidget* page);
    ~ZunPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    void Terminate() override;
    void SetEnableState(bool enable, bool showStatus) override;

    // Region of interest.
    void ZunSelectRoiConstraints(int index, bool fromUser);
    void ZunSelectRoiFit(int fit, bool fromUser) { SelectRoiFit(fit, fromUser); }
    void ZunSelectRoiConstraintSlot(int index);
    void ZunSelectRoiFitSlot(int index) { SelectRoiFitSlot(index); }
    void UpdateInZunProxy(int x, int y, int w, int h) { UpdateInProxy(x, y, w, h); }
    void UpdateInZunProxy();
    void UpdateOutZunProxy(int x, int y, int w, int h) { UpdateOutProxy(x, y, w, h); }
    void UpdateOutZunProxy() { UpdateOutProxy(); }
    void SetZunInputControlsEnable(bool enable);
    void SetZunOutputControlsEnable(bool enable);
    void StartConfigTimerZun() { StartConfigTimer(); }
    void StartConfigTimerMinTimeZun() { StartConfigTimerMinTime(); }
    void ZunUpdateConfig() { UpdateConfig(); }

    // Region editing.
    void ZunInScreenProxyMouseDown() { InScreenProxyMouseDown(); }
    void ZunInScreenProxyRoiChanged(const QRect& rect) { InScreenProxyRoiChanged(rect); }
    void ZunInScreenProxyMouseUp() { InScreenProxyMouseUp(); }
    void ZunOutScreenProxyMouseDown() { OutScreenProxyMouseDown(); }
    void ZunOutScreenProxyRoiChanged(const QRect& rect) { OutScreenProxyRoiChanged(rect); }
    void ZunOutScreenProxyMouseUp() { OutScreenProxyMouseUp(); }
    void ZunSelectInXOffset(int v) { SelectInXOffset(v); }
    void ZunSelectInYOffset(int v) { SelectInYOffset(v); }
    void ZunSelectInWidth(int v);
    void ZunSelectInHeight(int v);
    void ZunSelectOutXOffset(int v);
    void ZunSelectOutYOffset(int v);
    void ZunSelectOutWidth(int v);
    void ZunSelectOutHeight(int v);
    void ZunSelectAllRoiButtonChanged() { SelectAllRoiButtonChanged(); }
    void ZunCenterRoiButtonChanged() { CenterRoiButtonChanged(); }
    void ZunCenterOutputButtonChanged() { CenterOutputButtonChanged(); }
    void ZunPickScreenButtonChanged() { PickScreenButtonChanged(); }

    // Controls.
    void ZunSelectSmpteRange(int index);
    void ZunCheckSharpBlanking(int state);
    void ZunCheckFlickerFiltering(int state);
    void ZunSelectGenlock(int index);
    void ZunSelectOutHDelay(int v) { SelectOutHDelay(v); }
    void ZunSelectOutVDelay(int v) { SelectOutVDelay(v); }
    void ZunSelectAudio(int index);
    void ZunSelectAnalogMap(int index);
    void ZunHdmiAudioConversion(bool checked);
    void ZunSelectSdiOutFormat(int index) { SelectSdiOutFormat(index); }
    void ZunOpenColorPicker() { OpenColorPicker(); }
    void ZunColorPickerChanged(const QColor& color) { ColorPickerChanged(color); }

protected:
    void SelectConstraintSlot(int index) override { ZunSelectRoiConstraintSlot(index); }
    void ApplyConstraint(int index, bool fromUser) override;
    void ApplyModelConstraint(const CZun& m) override;
    const char* EditName(int key) const override;

private:
    // The audio input's edit.
    static constexpr int kEditAudioInput = kEditOwn;

    void UpdateZunAudioTab();

    QStringList mZunRoiTooltips;
    int mZunFirstUpdateDone = 0;
    int mZunInvalidIoRetries = 2;
};
