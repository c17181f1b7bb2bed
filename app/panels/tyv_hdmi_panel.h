// TYV panels: the HDMI region-of-interest scan converter's form wired to its model CTyvHdmi:
// the input region (three selection menus, spin boxes, views, screen picker, monitor matrix),
// the output region and scaling, rotation and flips, output format, genlock and delays, audio,
// EDID and matte colour, and the status registers shown over its picture. A twin panel of the
// family is this class template on its own form and model with its own row of differences.
#pragma once

#include "panel.h"
#include "tyv_hdmi_status.h"

#include <QList>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class CTyvHdmi;
class CTyvSdi;
class MatrixScreenProxy;
class QLabel;
class QTimer;
class RoiShared;
class ScreenProxy;
class Ui_TyvHdmiUi;
class Ui_TyvSdiUi;

// The status registers a twin reads live, one byte each.
struct TyvLiveRegisters {
    unsigned char connected; // bit 7: a source is connected
    unsigned char widthHigh; // bits 3-0
    unsigned char widthLow;
    unsigned char heightLow;
    unsigned char heightHigh; // bits 7-4
    unsigned char signal;     // bits 5-4: the genlock state
};

// What differs between the panels of the family.
template <class Ui>
struct TyvPanelRow {
    const char* name;        // "TyvHdmi": the preference keys' and log texts' stem
    const char* sizeWarning; // the fixed-size warning: %1x%2 the input, %3x%4 the size
    // The picture labels whose names carry the input kind.
    QLabel* Ui::*inEnabled;
    QLabel* Ui::*inSize;
    QLabel* Ui::*inRoi;
    QLabel* Ui::*inAudio;
    QLabel* Ui::*outEnabled;
    QWidget* Ui::*debugTab;
    TyvHdmiStatus (*decode)(const RegisterImage& image);
    bool saveRoiSends;  // the refresh's Auto Bypass step writes the block on the direct path
    bool outHintAlways; // the output view's precision hint shows in every scaling mode
    // The genlock may follow the input ("Auto", "HDMI"): the menu offers those, and a lock to
    // the input rules the delays out as free running does.
    bool locksToInput;
    bool hDelayInTens;  // the horizontal delay slider moves in tens; a typed delay rounds to ten
    int audioNoneIndex; // the audio menu's "None" item; the other items keep the shared order
    QString (*sdiOutAudioText)(int audioMenuIndex); // the picture's SDI audio caption
    bool edidFollowsEnable; // the EDID tab's menus are enabled and disabled with the panel
    TyvLiveRegisters live;
    int shortWaitMs;            // the timer after a press on the input view, and a deferred refresh
    int saveRoiWaitMs;          // the timer after the Auto Bypass box
    const char* inputKind;      // the genlock menu's input source: "HDMI"
    bool rasterFormatNames;     // the output format menu names whole rasters: "1920x1080i25"
    bool storesFormatOnRefresh; // a refresh ends by storing the detected input format (a write)
    bool oversizeOutShowsRaster; // an output region beyond the raster, or the input in Auto,
                                 // shows the whole raster
    // A narrower delay range holds a stored delay beyond it at the new limit (and writes it);
    // otherwise such a delay goes back to 0.
    bool delaysClampToLimit = false;
};

template <class Ui, class Model>
class TyvPanel : public Panel {
public:
    TyvPanel(PanelHost& host, int type, QWidget* page, const TyvPanelRow<Ui>& row);
    ~TyvPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    bool LoadRegisters() override;
    // Forgets the first refresh and the retries, and stops the configuration timer.
    void Terminate() override;
    void SetEnableState(bool enable, bool showStatus) override;
    bool GetHVDelayMax(int& hMax, int& vMax) override;

    // The form, views and state, for tests; null before Init.
    const Ui* Form() const { return mUi.get(); }
    ScreenProxy* InView() const { return mInView; }
    ScreenProxy* OutView() const { return mOutView; }
    ScreenProxy* PictureInView() const { return mPictureInView; }
    ScreenProxy* PictureOutView() const { return mPictureOutView; }
    MatrixScreenProxy* MatrixView() const { return mMatrixView; }
    QTimer* ConfigTimer() const { return mConfigTimer; }
    QTimer* RetryTimer() const { return mRetryTimer; }
    int UpdateCount() const { return mUpdateCount; }
    int RetryCount() const { return mRetryCount; }

    // Region selection and output fit.
    void SelectRoiConstraints(int constraint, int aspect, int size, bool fromUser);
    void SelectRoiFit(int fit, bool fromUser);
    void SelectRoiConstraintSlot(int index);
    void SelectRoiFixedAspectSlot(int index);
    void SelectRoiFixedSizeSlot(int index);
    void SelectRoiFitSlot(int index);
    void CheckSaveRoi(int on);
    void SetSaveRoi(int state);
    void UpdateInProxy(int x, int y, int w, int h);
    void UpdateInProxy();
    void UpdateOutProxy(int x, int y, int w, int h);
    void UpdateOutProxy();
    void SetInputControlsEnable(bool enable);
    void SetOutputControlsEnable(bool enable);
    void StartConfigTimer();
    void StartConfigTimerMinTime();
    void StartCustomTimer(int ms);
    void UpdateConfig();

    // Region editing.
    void InScreenProxyMouseDown();
    void InScreenProxyRoiChanged(const QRect& rect);
    void InScreenProxyMouseUp();
    void OutScreenProxyMouseDown();
    void OutScreenProxyRoiChanged(const QRect& rect);
    void OutScreenProxyMouseUp();
    void SelectInXOffset(int v);
    void SelectInYOffset(int v);
    void SelectInWidth(int v);
    void SelectInHeight(int v);
    void SelectOutXOffset(int v);
    void SelectOutYOffset(int v);
    void SelectOutWidth(int v);
    void SelectOutHeight(int v);
    void SelectAllRoiButtonChanged();
    void CenterRoiButtonChanged();
    void CenterOutputButtonChanged();

    // Screen picker and monitor matrix.
    void PickScreenButtonChanged();
    void SelectMatrixRows(int index);
    void SelectMatrixCols(int index);
    void SelectMatrixBezel(int index);
    void MatixCellSelect();
    void ApplyMonitorMatrixButtonChanged();
    void UpdateMonitorMatrixValues();

    // Output controls.
    void SelectSdiOutFormat(int index);
    void SelectSmpteRange(int index);
    void SelectRotation(int index);
    void CheckFrameDelay(int state);
    void CheckHorizontalFlip(int state);
    void CheckVerticalFlip(int state);
    void CheckSharpBlanking(int state);
    void CheckFlickerFiltering(int state);
    void RoiEdgeFiltering(int state);
    void OpenColorPicker();
    void ColorPickerChanged(const QColor& color);

    // Genlock, delays, audio and EDID.
    void SelectGenlock(int index);
    void TryHVDelayEnable();
    void SelectOutHDelay(int v);
    void SlideOutHDelay(int v);
    void SelectOutVDelay(int v);
    void SelectAudio(int index);
    void SelectAnalogMap(int index);
    void HdmiAudioConversion(bool checked);
    void MuteDelay(int value);
    void MuteOnBlack(int index);
    void EDIDFormat(int index);
    void EDIDColorSpace(int index);
    void EDIDAudCh(int index);

protected:
    // What a twin's own controls add to set-up, refresh, enabling and status; the defaults do
    // nothing.
    virtual void InitOwnControls() {}
    virtual void UpdateOwnControls(Model& /*m*/, bool /*firstTime*/) {}
    virtual void EnableOwnControls(bool /*enable*/) {}
    virtual void ShowOwnStatus(bool /*show*/) {}
    virtual void UpdateOwnStatus(bool /*inputConnected*/) {}

    Ui& TheForm() const { return *mUi; }
    Model* TheModel() const;
    // The model when the engine is connected (the handlers' test).
    Model* ConnectedModel() const;
    // The same for a user's change, which a model lent to the link refuses with a status text.
    Model* UserModel();

private:
    // How a single-byte read of the converter went.
    enum class LiveRead { kOk, kFailed, kRemoved };

    QWidget* Window() const;
    QString Key(const char* what) const;
    // A row's label; null where the twin's form has none.
    QLabel* Label(QLabel* Ui::*label) const { return label != nullptr ? (*mUi).*label : nullptr; }
    void SetLabelText(QLabel* Ui::*label, const QString& text) const;
    // Every status label reads "??" in black.
    void ShowStatusUnknown();

    // Live converter reads. A removed converter stops the caller; a size read that failed
    // leaves the size as given.
    LiveRead ReadLive(unsigned char address, unsigned char& value) const;
    LiveRead GetCurrentInputVideo(int& w, int& h) const;
    LiveRead GetInConnectedAndFormatMatches(bool& matches) const;
    QSize LiveInputOr(QSize fallback) const;
    QSize OutputVideo() const;

    QRect StoredIn() const;
    QRect StoredOut() const;
    void StoreIn(const QRect& r, bool send);
    void StoreOut(const QRect& r, bool send);
    void SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w, int h);
    void ConformToAspect(QRect& r);
    template <class Setter>
    bool StoreSpun(Setter set, const ScreenProxy& view, int (ScreenProxy::*validate)(int) const,
                   int v);
    void SpinInSize(int v, bool width);
    template <class Setter>
    void SpinOut(Setter set, int (ScreenProxy::*validate)(int) const, int v);
    bool LeaveAuto();
    void ShowFixedChoices(int constraint);
    void RunFit(int fit, bool fromUser);

    void UpdateAudioTab();
    void UpdateGenlockTab();
    void UpdateHDelay(int v);
    void UpdateVDelay(int v);
    void UpdateAudioMuteDelay(int v);
    void ShowSwitch(QWidget* box, bool on);
    void SetButtonIconColor(const QColor& color);
    QColor MatteColor() const;
    void ShowOutputIndications(const Model& m);
    void InvalidIoRetry();

    const TyvPanelRow<Ui>& mRow;
    std::unique_ptr<Ui> mUi;
    RoiShared* mRoi = nullptr;
    ScreenProxy* mInView = nullptr;
    ScreenProxy* mOutView = nullptr;
    ScreenProxy* mPictureInView = nullptr;
    ScreenProxy* mPictureOutView = nullptr;
    MatrixScreenProxy* mMatrixView = nullptr;
    QTimer* mConfigTimer = nullptr;
    QTimer* mRetryTimer = nullptr;
    QMutex mConstraintsMutex;
    QMutex mFitMutex;
    bool mRoiEdited = false;
    int mUpdateCount = 0;
    int mRetryCount = 2;
    int mDebugTabIndex = -1;
    // The selection and fixed-aspect menu indices last conformed to, for the panel's life.
    int mPrevConstraintIndex = 0;
    int mPrevFixedAspectIndex = 0;
    // The input text of the last input change; empty while none is connected.
    QString mLastInputText;
};

extern template class TyvPanel<Ui_TyvHdmiUi, CTyvHdmi>;
extern template class TyvPanel<Ui_TyvSdiUi, CTyvSdi>;

class TyvHdmiPanel : public TyvPanel<Ui_TyvHdmiUi, CTyvHdmi> {
public:
    TyvHdmiPanel(PanelHost& host, int type, QWidget* page);
};
