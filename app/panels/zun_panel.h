// ZUN panel: the region-of-interest scan converter's form wired to the model CZun: the input
// and output regions (menus, spin boxes, views, picker), output, genlock, delays, audio, matte
// colour, and the status registers shown over its picture.
#pragma once

#include "panel.h"

#include <QColor>
#include <QMutex>
#include <QRect>
#include <QStringList>

#include <memory>

class CZun;
class QTimer;
class RoiShared;
class ScreenProxy;
class Ui_ZunUi;

class ZunPanel : public Panel {
    Q_OBJECT
public:
    ZunPanel(PanelHost& host, int type, QWidget* page);
    ~ZunPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    bool LoadRegisters() override;
    void Terminate() override;
    void SetEnableState(bool enable, bool showStatus) override;
    bool GetHVDelayMax(int& hMax, int& vMax) override;

    // The form and views, for tests; null before Init.
    const Ui_ZunUi* Form() const { return mUi.get(); }
    ScreenProxy* InView() const { return mZunInView; }
    ScreenProxy* OutView() const { return mZunOutView; }
    ScreenProxy* PictureInView() const { return mZunPictureInView; }
    ScreenProxy* PictureOutView() const { return mZunPictureOutView; }
    QTimer* ConfigTimer() const { return mZunConfigTimer; }

    // Region of interest.
    void ZunSelectRoiConstraints(int index, bool fromUser);
    void ZunSelectRoiFit(int fit, bool fromUser);
    void ZunSelectRoiConstraintSlot(int index);
    void ZunSelectRoiFitSlot(int index);
    void UpdateInZunProxy(int x, int y, int w, int h);
    void UpdateInZunProxy();
    void UpdateOutZunProxy(int x, int y, int w, int h);
    void UpdateOutZunProxy();
    void SetZunInputControlsEnable(bool enable);
    void SetZunOutputControlsEnable(bool enable);
    void StartConfigTimerZun();
    void StartConfigTimerMinTimeZun();
    void ZunUpdateConfig();

    // Region editing.
    void ZunInScreenProxyMouseDown();
    void ZunInScreenProxyRoiChanged(const QRect& rect);
    void ZunInScreenProxyMouseUp();
    void ZunOutScreenProxyMouseDown();
    void ZunOutScreenProxyRoiChanged(const QRect& rect);
    void ZunOutScreenProxyMouseUp();
    void ZunSelectInXOffset(int v);
    void ZunSelectInYOffset(int v);
    void ZunSelectInWidth(int v);
    void ZunSelectInHeight(int v);
    void ZunSelectOutXOffset(int v);
    void ZunSelectOutYOffset(int v);
    void ZunSelectOutWidth(int v);
    void ZunSelectOutHeight(int v);
    void ZunSelectAllRoiButtonChanged();
    void ZunCenterRoiButtonChanged();
    void ZunCenterOutputButtonChanged();
    void ZunPickScreenButtonChanged();

    // Controls.
    void ZunSelectSmpteRange(int index);
    void ZunCheckSharpBlanking(int state);
    void ZunCheckFlickerFiltering(int state);
    void ZunSelectGenlock(int index);
    void ZunSelectOutHDelay(int v);
    void ZunSelectOutVDelay(int v);
    void ZunSelectAudio(int index);
    void ZunSelectAnalogMap(int index);
    void ZunHdmiAudioConversion(bool checked);
    void ZunSelectSdiOutFormat(int index);
    void ZunOpenColorPicker();
    void ZunColorPickerChanged(const QColor& color);

private:
    CZun* Model() const;
    // The model when the engine is connected (the handlers' test).
    CZun* ConnectedModel() const;
    // The same for a user's change, which a model lent to the link refuses with a status text.
    CZun* UserModel();
    QWidget* Window() const;

    // Live converter reads (registers read one by one); false or unchanged on a failed read.
    void GetZunOutputVideo(int& w, int& h) const;
    void GetZunCurrentInputVideo(int& w, int& h) const;
    bool GetZunFormatMatches() const;
    bool GetZunInConnected() const;
    bool GetZunInConnectedAndFormatMatches() const;
    bool ReadLive(unsigned char address, unsigned char& value) const;

    QRect StoredIn() const;
    QRect StoredOut() const;
    void StoreIn(const QRect& r, bool flush);
    void StoreOut(const QRect& r, bool flush);
    void SetBothIn(void (ScreenProxy::*apply)(int, int, int, int), const QRect& r);
    void SetBothOut(void (ScreenProxy::*apply)(int, int, int, int), const QRect& r);
    void SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w, int h);
    void RunFit(int fit, bool fromUser);
    bool StoreSpun(void (CZun::*set)(unsigned short, bool), const ScreenProxy& view,
                   int (ScreenProxy::*validate)(int) const, int v);
    bool LeaveAuto();

    void UpdateZunAudioTab();
    void UpdateZunGenlockTab();
    void ZunTryHVDelayEnable();
    void UpdateZunHDelay(int v);
    void UpdateZunVDelay(int v);
    void SetButtonIconColorZun(const QColor& color);
    QColor MatteColor() const;
    void InvalidIoRetry();

    std::unique_ptr<Ui_ZunUi> mUi;
    RoiShared* mRoi = nullptr;
    ScreenProxy* mZunInView = nullptr;
    ScreenProxy* mZunOutView = nullptr;
    ScreenProxy* mZunPictureInView = nullptr;
    ScreenProxy* mZunPictureOutView = nullptr;
    QTimer* mZunConfigTimer = nullptr;
    QTimer* mInvalidIoTimer = nullptr;
    QMutex mZunConstraintsMutex;
    QMutex mZunFitMutex;
    QStringList mZunRoiTooltips;
    QStringList mZunFitTooltips;
    bool mZunRoiEdited = false;
    int mZunFirstUpdateDone = 0;
    int mZunInvalidIoRetries = 2;
    int mZunDebugTabIndex = -1;
};
