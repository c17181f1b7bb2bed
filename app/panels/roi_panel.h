// Region panel core: what every region-of-interest converter's panel does the same way, on its
// form and model. The input and output views, their spin boxes and buttons, the output fit, the
// configuration timer and the deferred refresh, the live reads of the input, the output format,
// the delays and genlock, the matte colour and the HDMI-input audio controls. A member (the
// ZUN panel, the TYV panels' template) adds its constraint menus, refresh and status.
#pragma once

#include "panel.h"
#include "roi_shared.h"
#include "screen_proxy.h"

#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QColor;
class QLabel;
class QStringList;

// The status registers a region converter reads live, one byte each.
struct RoiLiveRegisters {
    unsigned char formatMatch; // bit 6: the input matches the stored format
    unsigned char connected;   // bit 7: a source is connected
    unsigned char widthHigh;   // bits 3-0
    unsigned char widthLow;
    unsigned char heightLow;
    unsigned char heightHigh; // bits 7-4
    unsigned char signal;     // bits 5-4: the genlock state
};

// What differs between the members of the family in what the core does.
template <class Ui>
struct RoiPanelRow {
    const char* name;          // "Zun", "TyvHdmi": the preference keys' stem
    const char* constraintKey; // the remembered constraint index's key after the stem
    // A remembered index outside its menu becomes this; -1 takes it as stored.
    int constraintFallback;
    int fitFallback;
    const char* leaveAutoMode; // the mode the question to leave Auto names, and enters
    int leaveAutoIndex;        // that mode's constraint menu index
    const QStringList& (*fitTooltips)();
    QLabel* Ui::*inRoi; // the picture's "Sel:" label
    RoiLiveRegisters live;
    const char* inputKind;  // the genlock menu's input source: "HDMI"
    bool rasterFormatNames; // the output format menu names whole rasters: "1920x1080i25"
    int shortWaitMs;        // the timer after a press on the input view, and a deferred refresh
    bool locksToInput;      // the genlock may follow the input: Auto keeps the delays usable
    bool hDelayInTens; // the horizontal delay slider moves in tens; a typed delay rounds to ten
    bool delaysClampToLimit;     // a narrower range holds a delay beyond it at the limit (a write)
    bool outHintAlways;          // the output view's precision hint shows in every scaling mode
    bool oversizeOutShowsRaster; // an output region beyond the raster, or the input in Auto,
                                 // shows the whole raster
};

// Whether a form has the HDMI-input converters' controls: the SMPTE range, the screen picker,
// the audio input menu with its conversion choice.
template <class Ui, class = void>
struct HasRoiInputControls : std::false_type {};
template <class Ui>
struct HasRoiInputControls<Ui, std::void_t<decltype(&Ui::mAudioHDMIConvRadio1)>> : std::true_type {
};
template <class Ui>
constexpr bool kRoiInputControls = HasRoiInputControls<Ui>::value;

// Whether a form has the region edge filtering switch.
template <class Ui, class = void>
struct HasRoiEdgeFiltering : std::false_type {};
template <class Ui>
struct HasRoiEdgeFiltering<Ui, std::void_t<decltype(&Ui::mRoiEdgeCheckBox)>> : std::true_type {};
template <class Ui>
constexpr bool kRoiEdgeFiltering = HasRoiEdgeFiltering<Ui>::value;

template <class Ui, class Model>
class RoiPanel : public Panel {
    static constexpr int kConfigWaitMs = 2000;
    static constexpr int kDelayStep = 10;

public:
    RoiPanel(PanelHost& host, int type, QWidget* page, const RoiPanelRow<Ui>& row);
    ~RoiPanel() override;

    bool GetHVDelayMax(int& hMax, int& vMax) override;
    bool RegistersRead(const StatusRead& read) override;

    // The form, views and timers, for tests; null before Init.
    const Ui* Form() const { return mUi.get(); }
    ScreenProxy* InView() const { return mInView; }
    ScreenProxy* OutView() const { return mOutView; }
    ScreenProxy* PictureInView() const { return mPictureInView; }
    ScreenProxy* PictureOutView() const { return mPictureOutView; }
    QTimer* ConfigTimer() const { return mConfigTimer; }
    QTimer* RetryTimer() const { return mRetryTimer; }
    const RoiLiveRegisters& LiveRegisters() const { return mCore.live; }

    // Output fit and the views.
    void SelectRoiFit(int fit, bool fromUser);
    void SelectRoiFitSlot(int index) {
        mRoiEdited = true;
        SelectRoiFit(index, true);
    }
    void UpdateInProxy(int x, int y, int w, int h);
    void UpdateInProxy() {
        const QRect r = StoredIn();
        UpdateInProxy(r.x(), r.y(), r.width(), r.height());
    }
    void UpdateOutProxy(int x, int y, int w, int h);
    void UpdateOutProxy();
    void StartConfigTimer() { mConfigTimer->start(kConfigWaitMs); }
    void StartConfigTimerMinTime() { mConfigTimer->start(mCore.shortWaitMs); }
    void StartCustomTimer(int ms) { mConfigTimer->start(ms); }
    void UpdateConfig();

    // Region editing.
    void InScreenProxyMouseDown();
    void InScreenProxyRoiChanged(const QRect& rect);
    void InScreenProxyMouseUp();
    // A block write is asked for and not queued on the link yet, or region actions wait for
    // the models (for tests).
    bool BlockWritePosted() const { return mBlockWritePosted || mConfigWritePosted; }
    bool ActionsDeferred() const { return !mDeferred.empty(); }
    // A refresh waits for the first status poll since the panel showed.
    bool RefreshWaitsForThePoll() const { return mRefreshAfterPoll; }
    void OutScreenProxyMouseDown();
    void OutScreenProxyRoiChanged(const QRect& rect);
    void OutScreenProxyMouseUp();
    void SelectInXOffset(int v);
    void SelectInYOffset(int v);
    void SelectInWidth(int v) { SpinInSize(v, true); }
    void SelectInHeight(int v) { SpinInSize(v, false); }
    // Defined beside SpinOut, a member template that only roi_panel.cpp instantiates.
    void SelectOutXOffset(int v);
    void SelectOutYOffset(int v);
    void SelectOutWidth(int v);
    void SelectOutHeight(int v);
    void SelectAllRoiButtonChanged();
    void CenterRoiButtonChanged();
    void CenterOutputButtonChanged();
    void PickScreenButtonChanged();

    // Output, genlock, delays, matte and the HDMI input's controls.
    void SelectSdiOutFormat(int index);
    void SelectSmpteRange(int index) {
        if constexpr (kRoiInputControls<Ui>) {
            if (Model* m = UserModel()) {
                m->SetSmpteRange(index == 1, false);
                QueueBlockWrite();
                StartConfigTimer();
            }
        }
    }
    // Raster edge filtering on is sharp blanking off.
    void CheckSharpBlanking(int state) {
        if (Model* m = UserModel()) {
            mUi->mSharpBlankingCheckBox->setText(SwitchText(state != Qt::Unchecked));
            m->SetSharpBlanking(state == Qt::Unchecked, false);
            QueueBlockWrite();
            StartConfigTimer();
        }
    }
    void CheckFlickerFiltering(int state) {
        if (Model* m = UserModel()) {
            mUi->mFlickerFilteringCheckBox->setText(SwitchText(state != Qt::Unchecked));
            m->SetFlickerFiltering(state != Qt::Unchecked, false);
            QueueBlockWrite();
            StartConfigTimer();
        }
    }
    void SelectGenlock(int index) {
        // An index outside the menu names no source: the genlock stays as it is.
        if (index < 0 || index >= mUi->mOutGenlockComboBox->count())
            return;
        if (Model* m = UserModel()) {
            m->SetGenLockSelect(
                static_cast<unsigned char>(mUi->mOutGenlockComboBox->itemData(index).toInt()),
                false);
            QueueBlockWrite();
            TryHVDelayEnable();
            StartConfigTimer();
        }
    }
    void TryHVDelayEnable();
    void SelectOutHDelay(int v);
    // The slider of a panel whose horizontal delay moves in tens.
    void SlideOutHDelay(int v) { SelectOutHDelay(mCore.hDelayInTens ? v * kDelayStep : v); }
    void SelectOutVDelay(int v);
    void SelectAnalogMap(int index) {
        if constexpr (kRoiInputControls<Ui>) {
            if (Model* m = UserModel()) {
                m->SetAudioChannelMap(static_cast<unsigned char>(index), false);
                QueueBlockWrite();
                StartConfigTimer();
            }
        }
    }
    void HdmiAudioConversion(bool checked) {
        if constexpr (kRoiInputControls<Ui>) {
            if (!checked)
                return;
            if (Model* m = UserModel()) {
                m->SetAudioSourceBypass(!mUi->mAudioHDMIConvRadio1->isChecked(), false);
                QueueBlockWrite();
                StartConfigTimer();
            }
        }
    }
    void OpenColorPicker();
    void ColorPickerChanged(const QColor& color);
    void StoreMatte(const QColor& color);

protected:
    // The user's choice of a constraint menu item, as its slot takes it.
    virtual void SelectConstraintSlot(int index) = 0;
    // Applies the constraint the menus show now, with index as the selection menu's item.
    virtual void ApplyConstraint(int index, bool fromUser) = 0;
    // Applies the constraint the model holds.
    virtual void ApplyModelConstraint(Model& m) = 0;
    // Whether a reference is present, for the delays' status text.
    virtual bool ReferencePresent() const { return true; }

    // Set-up after the form is built: the views over their placeholders, the spin boxes, the
    // fit, output format and genlock menus, the timers and the connections of the core's
    // handlers.
    void InitRegionViews();
    // The refresh of the output format menu, views and the matte; the output raster.
    QSize ShowOutputFormat(const Model& m);
    // The refresh of the fit menu from a fit the model holds.
    void ShowFit(int fit, bool firstTime);
    // The refresh of the SMPTE range, the analogue map and the HDMI audio conversion.
    void ShowInputControls(const Model& m, bool firstTime);
    // The refresh of genlock, filtering switches and delays.
    void UpdateGenlockTab();
    // The status read's input change. An input that matches the stored format has the
    // converter's block read again, and the model's constraint and fit follow once it is back
    // (QueueInputReread, which the status refresh calls last: the link takes the model then);
    // any other input puts the menus back to Auto.
    void ApplyInputChange(bool matches);
    void QueueInputReread();
    // The Debug tab's FPGA version while that tab shows.
    void ShowFpgaVersion(const QString& version);
    void SetInputViewsEnable(bool enable) {
        SetRoiInputControlsEnable(*mUi, *mInView, *mPictureInView, enable);
    }
    void SetOutputControlsEnable(bool enable) {
        SetRoiOutputControlsEnable(*mUi, *mOutView, *mPictureOutView, enable);
    }

    Ui& TheForm() const { return *mUi; }
    Model* TheModel() const;
    // The model when the engine is connected (the handlers' test).
    Model* ConnectedModel() const;
    // The model a user's change is made in. A control's handler is connected through OnUser,
    // which runs it only while the model is the window's: null here means no converter to
    // change.
    Model* UserModel() { return ConnectedModel(); }
    // Connects a control's signal to a handler of the panel: it runs at once while the model is
    // the window's; while the model is lent to the link it waits, after the actions already
    // waiting, and runs in the order the user acted once the model is back.
    template <class Sender, class Signal, class Self, class... Args>
    void OnUser(Sender* sender, Signal signal, void (Self::*handler)(Args...)) {
        QObject::connect(sender, signal, this, [this, handler](Args... args) {
            ActOrWait(
                [self = static_cast<Self*>(this), handler, args...] { (self->*handler)(args...); });
        });
    }
    // Runs a user's action now, or keeps it until the model is back from the link.
    void ActOrWait(std::function<void()> action);
    // The refresh shows the model with the user's waiting actions made in it: it runs them
    // first (the model is the window's while the panel refreshes).
    void RunWaitingActions() {
        if (!mDeferred.empty() && !mRunningDeferred && !ModelsLent())
            RunDeferred();
    }
    QWidget* Window() const { return Page()->window(); }
    QString Key(const char* what) const { return QLatin1String(mCore.name) + QLatin1String(what); }
    QLabel* Label(QLabel* Ui::*label) const { return label != nullptr ? (*mUi).*label : nullptr; }
    void SetLabelText(QLabel* Ui::*label, const QString& text) const;
    // A remembered menu index, held to the menu as the row says.
    int PreferredIndex(const QString& key, int count, int fallback) const;

    // The live bytes come from the status poll's register image, which holds them all: none
    // is read on its own. Until a poll has read the image they are unknown, and a refresh of
    // the connected converter before the panel's first poll waits for it (true: RegistersRead
    // runs it then, with the image or, when that poll failed, without).
    bool RefreshWaitsForPoll(bool active);
    // Also forgets the region actions waiting for the models: they were the last converter's.
    void ForgetImage() {
        mImageRead = false;
        mPolled = false;
        mRefreshAfterPoll = false;
        mDeferred.clear();
    }
    bool ReadLive(unsigned char address, unsigned char& value) const;
    // The live input size; left as given while unknown.
    void GetCurrentInputVideo(int& w, int& h) const;
    // Whether an input is connected and matches the stored format; false while unknown.
    bool InputMatchesStored() const;
    QSize LiveInputOr(QSize fallback) const;
    QSize OutputVideo() const;

    QRect StoredIn() const { return StoredInRegion(TheModel()); }
    QRect StoredOut() const { return StoredOutRegion(TheModel()); }
    // Stores a region; with send the block write is queued (QueueBlockWrite).
    void StoreIn(const QRect& r, bool send) {
        StoreInRegion(*TheModel(), r, false);
        if (send)
            QueueBlockWrite();
    }
    void StoreOut(const QRect& r, bool send) {
        StoreOutRegion(*TheModel(), r, false);
        if (send)
            QueueBlockWrite();
    }
    // The block as the model holds it goes to the converter on the direct path, with its
    // register-23 follow-up, as link work queued once the window's thread is back in its event
    // loop: every store made before then goes out with that one write, and the window waits
    // for none of it. A write that fails is said in the status line, and the panel then shows
    // what the converter holds.
    void QueueBlockWrite();
    // The write QueueBlockWrite asked for, queued now: before link work that reads the block
    // back, which would otherwise take the stores back.
    void FlushBlockWrite();
    // The whole block written on the configuration-block path, queued as QueueBlockWrite is
    // and before its write; failText, when not empty, is said when the write did not go out.
    void QueueConfigBlockWrite(const QString& failText);
    // While the models are lent to the link, keeps an action (of a drag or release, the latest
    // of its kind; every user action of a control) after the others waiting and runs it once
    // they are back; false when the models are free and the action is to run now, after the
    // actions still waiting: they are older, and none lands after it. region: what a drag
    // step's view shows meanwhile.
    enum DeferredKind {
        kDeferInDrag,
        kDeferInRelease,
        kDeferOutDrag,
        kDeferOutRelease,
        kDeferControl
    };
    bool DeferWhileLent(DeferredKind kind, std::function<void()> action,
                        std::optional<QRect> region = std::nullopt);
    // The region of the drag step of that kind waiting for the models.
    std::optional<QRect> WaitingRegion(DeferredKind kind) const;
    bool ModelsLent() const;
    void SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w, int h);
    bool LeaveAuto();
    QRect BeginConstraint(int mode, QSize itemSize, bool fromUser);
    void FollowConstraint(const Model& m, bool on, bool wasOn, bool resized, bool fromUser);
    // Warns that a fixed size does not fit the input (text: %1x%2 the input, %3x%4 the size)
    // and shows the selection menu's variable item with the views free.
    void WarnRegionClipped(const char* text, QSize screen, QSize size, int variableIndex);
    QColor MatteColor() const;
    void SetButtonIconColor(const QColor& color);
    void InvalidIoRetry();

    const RoiPanelRow<Ui> mCore;
    std::unique_ptr<Ui> mUi;
    RoiShared* mRoi = nullptr;
    ScreenProxy* mInView = nullptr;
    ScreenProxy* mOutView = nullptr;
    ScreenProxy* mPictureInView = nullptr;
    ScreenProxy* mPictureOutView = nullptr;
    QTimer* mConfigTimer = nullptr;
    QTimer* mRetryTimer = nullptr;
    QMutex mConstraintsMutex;
    QMutex mFitMutex;
    bool mRoiEdited = false;
    int mDebugTabIndex = -1;
    // The status poll's image holds the live bytes: the last load read them.
    bool mImageRead = false;
    bool mPolled = false;
    bool mRefreshAfterPoll = false;
    bool mInputRereadWanted = false;
    bool mBlockWritePosted = false;
    bool mConfigWritePosted = false;
    QString mConfigWriteFailText;
    bool mFlushPosted = false;
    struct DeferredAction {
        DeferredKind kind;
        std::function<void()> run;
        std::optional<QRect> region;
    };
    std::vector<DeferredAction> mDeferred; // in the order the user made them
    bool mRunningDeferred = false;
    QTimer* mDeferredTimer = nullptr;

private:
    void RunFit(int fit, bool fromUser);
    void ReleaseIn(std::optional<QRect> shown);
    void ReleaseOut(const QRect& shown);
    void RunDeferred();
    void WriteStoredBlock();
    void WriteConfigBlock(const QString& failText);
    void PostFlush();
    template <class Setter>
    bool StoreSpun(Setter set, const ScreenProxy& view, int (ScreenProxy::*validate)(int) const,
                   int v);
    template <class Setter>
    void SpinOut(Setter set, int (ScreenProxy::*validate)(int) const, int v);
    void SpinInSize(int v, bool width);
    void StoreDelay(bool horizontal, int v);
    void UpdateHDelay(int v);
    void UpdateVDelay(int v) { SetSliderAndSpin(mUi->mOutVDelaySlider, mUi->mOutVDelaySpinner, v); }
};
