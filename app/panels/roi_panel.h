// Region panel core: what every region-of-interest converter's panel does the same way, on its
// form and model. The input and output views, their spin boxes and buttons, the output fit, the
// configuration timer and the deferred refresh, the live reads of the input, the output format,
// the delays and genlock, the matte colour and the HDMI-input audio controls. A member (the
// ZUN panel, the TYV panels' template) adds its constraint menus, refresh and status.
//
// The panel reads its model and never changes it: a user's change is an edit the panel keeps
// (the setting, its value and how the model takes it) and sends as a setting change queued on
// the link, where the edits are made in the live model in the order the user made them and the
// block goes out. Until the job that carries an edit has ended and the model shows it, the
// panel shows the edit over the model.
//
// The state all this reads and changes lives in one place, RoiState (roi_state.h): what the
// converter holds (the live registers of this connection's last good read, the values last
// seen in the model), what the user changed and has not saved (the edit queue, a save the
// converter did not take), the panel's own steps by name, and the connection's refresh phase.
// The parts below ask it (mState) and draw the page from its answers; they keep none of it.
//
// The members are defined by concern, and instantiated once for every member's form and model
// in roi_panel.cpp: the edits (roi_panel_edits.h, on the queue of roi_edit_queue.h), the region
// arithmetic (roi_panel_regions.h), the screen views and picker (roi_panel_views.h), the 2 s
// save (roi_panel_save.h), the output, genlock, delays, matte and input controls
// (roi_panel_settings.h); set-up and status in roi_panel.cpp.
#pragma once

#include "panel.h"
#include "roi_edit_queue.h"
#include "roi_shared.h"
#include "roi_state.h"
#include "screen_proxy.h"

#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QColor;
class QLabel;
class QStringList;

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

// The name of an edit among the names of the edits from first on, in their order; null for a
// key outside them.
template <std::size_t N>
const char* EditNameAmong(int key, int first, const char* const (&names)[N]) {
    return key >= first && key < first + int(N) ? names[key - first] : nullptr;
}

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
    void RegistersForgotten() override;
    // A preset loaded into the model is written to the converter's configuration and, once
    // stored there, into its registers on the direct path, then read back: the converter's
    // report that its input matches the stored format then speaks of the preset's format. A
    // converter that refuses the block keeps both as they were, and the page shows what it
    // holds. The refresh after those writes waits for a status read taken after the preset
    // reached the registers (the registers read before it would show a mismatch, both menus at
    // Auto and the region switched off).
    PresetWrite PresetLoaded() override;
    // A Revert or a preset replaces the edits not saved yet: they are void, and nothing of them
    // goes out after it, neither with the save nor with one kept across a search.
    void SettingsReplaced() override;

    // The form, views and timers, for tests; null before Init.
    const Ui* Form() const { return mUi.get(); }
    ScreenProxy* InView() const { return mInView; }
    ScreenProxy* OutView() const { return mOutView; }
    ScreenProxy* PictureInView() const { return mPictureInView; }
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
    // A refresh that keeps the constraint draws the input region again where the boxes show
    // another than the panel holds (the edit over the model): after a write that failed, or
    // another converter's region, they show what the converter holds. In Auto they show the
    // live input, as the constraint drew it.
    void RedrawInRegion();
    void StartConfigTimer() { StartSaveTimer(kConfigWaitMs); }
    void StartConfigTimerMinTime() { StartSaveTimer(mCore.shortWaitMs); }
    void StartCustomTimer(int ms) { StartSaveTimer(ms); }
    void UpdateConfig();

    // Region editing.
    void InScreenProxyMouseDown();
    void InScreenProxyRoiChanged(const QRect& rect);
    void InScreenProxyMouseUp();
    // An edit to send or a configuration write is asked for and not queued on the link yet;
    // edits are kept that the model does not show yet (for tests).
    bool BlockWritePosted() const { return Edits().OpenSends() || mConfigWritePosted; }
    bool EditsPending() const { return !Edits().Empty(); }
    // A refresh waits for a good status read of the connection; a refresh has decided from
    // this connection's registers (for tests).
    bool RefreshWaitsForRead() const {
        return mState.Phase().Waits() == RoiPhase::Waiting::kRefresh;
    }
    bool RefreshedInConnection() const { return mState.Phase().RefreshedInConnection(); }
    // The panel's state: which step made its writes, among the rest (for tests).
    const RoiState<Model>& State() const { return mState; }
    void OutScreenProxyMouseDown();
    void OutScreenProxyRoiChanged(const QRect& rect);
    void OutScreenProxyMouseUp();
    void SelectInXOffset(int v);
    void SelectInYOffset(int v);
    void SelectInWidth(int v) { SpinInSize(v, true); }
    void SelectInHeight(int v) { SpinInSize(v, false); }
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
    void SelectSmpteRange(int index);
    void CheckSharpBlanking(int state);
    void CheckFlickerFiltering(int state);
    void SelectGenlock(int index);
    void TryHVDelayEnable();
    void SelectOutHDelay(int v);
    // The slider of a panel whose horizontal delay moves in tens.
    void SlideOutHDelay(int v) { SelectOutHDelay(mCore.hDelayInTens ? v * kDelayStep : v); }
    void SelectOutVDelay(int v);
    void SelectAnalogMap(int index);
    void HdmiAudioConversion(bool checked);
    void OpenColorPicker();
    void ColorPickerChanged(const QColor& color);
    void StoreMatte(const QColor& color);

protected:
    // The user's choice of a constraint menu item, as its slot takes it.
    virtual void SelectConstraintSlot(int index) = 0;
    // Applies the constraint the menus show now, with index as the selection menu's item.
    virtual void ApplyConstraint(int index, bool fromUser) = 0;
    // Applies the constraint the model holds.
    virtual void ApplyModelConstraint(const Model& m) = 0;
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
    // A fit code is one of the fit menu's.
    bool FitInMenu(int fit) const { return fit >= 0 && fit < mUi->mOutFitComboBox->count(); }
    // While the region logic waits: the regions, the fit menu and the picture's captions show
    // what the converter holds (a fit code outside the menu as Auto); nothing is run. Without
    // an input the picture's selection reads as the status shows it, and the input change is
    // asked for the first status that sees an input. The member shows its constraint menus.
    void ShowHeldRegions();
    // The refresh of the SMPTE range, the analogue map and the HDMI audio conversion.
    void ShowInputControls(const Model& m, bool firstTime);
    // The refresh of genlock, filtering switches and delays.
    void UpdateGenlockTab();
    // The status read's input change. An input that matches the stored format has the
    // converter's block read again on the link, after the work queued before it, and the
    // constraint and fit of the model's copy follow once it is back (QueueInputReread, which
    // the status refresh calls last); any other input puts the menus back to Auto.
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
    // The copy of the connected converter's model the window shows; null while there is none.
    const Model* TheModel() const;
    // A user's change may be made: connected, no chain owning the link, and a model of this
    // type seen since the panel's work began. Whether the model shows just now does not
    // matter: the change is queued. While a search has the converter away, a change is kept
    // for it (AddEdit) as long as the panel still knows what it held.
    bool MayChange();
    // Connects a control's signal to a handler of the panel.
    template <class Sender, class Signal, class Self, class... Args>
    void OnUser(Sender* sender, Signal signal, void (Self::*handler)(Args...)) {
        QObject::connect(sender, signal, this, [this, handler](Args... args) {
            (static_cast<Self*>(this)->*handler)(args...);
        });
    }

    // --- Edits ---
    // The settings an edit may be shown by; a member's own start at kEditOwn. kEditNone: an
    // edit nothing shows (the stored input format).
    enum EditKey : int {
        kEditNone = -1,
        kEditIn,
        kEditOut,
        kEditInOn,
        kEditOutOn,
        kEditFit,
        kEditConstraint,
        kEditSdiOut,
        kEditMatte,
        kEditMatteOn,
        kEditGenlock,
        kEditSmpte,
        kEditSharp,
        kEditFlicker,
        kEditHDelay,
        kEditVDelay,
        kEditAudioMap,
        kEditBypass,
        kEditRoiEdge,
        kEditOwn
    };
    // How an edit goes out: kNow with the block written on the direct path at once, kHold
    // with the next write that goes (the configuration save at the latest). A direct write is
    // not read back: the model the link keeps holds what was written, and a read-back's refresh
    // would run the refresh's own writes once more. The configuration save is read back.
    enum class Send { kNow, kHold };
    // An edit: apply makes it in the live model on the link; value (or region) is what the
    // panel shows for key until the model shows it.
    void Change(int key, int value, std::function<void(Model&)> apply, Send send = Send::kNow);
    // A region edit, negative values as 0.
    void ChangeRegion(bool input, const QRect& r, Send send = Send::kNow);
    // The edit queue of the state.
    RoiEditQueue<Model>& Edits() { return mState.Unsaved().Edits(); }
    const RoiEditQueue<Model>& Edits() const { return mState.Unsaved().Edits(); }
    // What the panel shows for a setting: the edit not shown yet, else the model's value
    // (get), else while no model shows the value last seen.
    template <class Get>
    int Shown(int key, Get get) const {
        return mState.Shown(key, TheModel(), get);
    }
    int ShownFit() const {
        return Shown(kEditFit, [](const Model& m) { return m.GetOutFitIndex(); });
    }
    int ShownSdiOut() const {
        return Shown(kEditSdiOut, [](const Model& m) {
            return m.GetSdiOutStandard() * 16 + m.GetSdiOutFrameRate();
        });
    }
    int ShownStandard() const { return (ShownSdiOut() >> 4) & 7; }
    int ShownRate() const { return ShownSdiOut() & 15; }
    int ShownGenlock() const {
        return Shown(kEditGenlock, [](const Model& m) { return m.GetGenLockSelect(); });
    }
    bool ShownRoiInOn() const {
        return Shown(kEditInOn, [](const Model& m) { return m.GetRoiInputEnable(); }) != 0;
    }
    bool ShownRoiOutOn() const {
        return Shown(kEditOutOn, [](const Model& m) { return m.GetRoiOutputEnable(); }) != 0;
    }
    // Both region switches, with the send the caller's.
    void ChangeRoiOn(bool on, Send send) {
        Change(
            kEditInOn, on, [on](Model& m) { m.SetRoiInputEnable(on, false); }, send);
        Change(
            kEditOutOn, on, [on](Model& m) { m.SetRoiOutputEnable(on, false); }, send);
    }
    // The input timing this connection's last good status read measured stored as the input
    // format, on the link (a save kept across a search makes it again with that timing, not
    // with whatever the converter measures when it is found again). Where neither that read
    // nor the model's own live read measured a timing, the stored format stays as the
    // converter holds it: an empty one would never match a source again.
    void ChangeStoredFormat(Send send) {
        Change(
            kEditNone, 0,
            [image = mState.Held().Image()](Model& m) {
                if (image)
                    m.TakeLiveImage(*image);
                if (!m.InvalidIO())
                    m.StoreCurrentFormat(false);
            },
            send);
    }
    // The setting an edit changes, named for the user; null for an edit that follows another
    // (or the refresh's own). A member names its own edits and leaves the others to its base.
    virtual const char* EditName(int key) const;
    // The job that carried a batch of edits has ended: its edits go once the model shows.
    void BatchEnded(quint64 batch);
    // Reads what the handlers reckon from, while the model shows.
    void RememberShown() const;
    // Forgets the edits of ended jobs once the model shows them.
    void ForgetShownEdits();
    // Forgets every edit and what was seen: the converter is another, or gone.
    void ForgetEdits();

    QWidget* Window() const { return Page()->window(); }
    QString Key(const char* what) const { return QLatin1String(mCore.name) + QLatin1String(what); }
    QLabel* Label(QLabel* Ui::*label) const { return label != nullptr ? (*mUi).*label : nullptr; }
    void SetLabelText(QLabel* Ui::*label, const QString& text) const;
    // A remembered menu index, held to the menu as the row says.
    int PreferredIndex(const QString& key, int count, int fallback) const;

    // The refresh of the connected converter decides from the live registers of this
    // connection (mState.HoldRefresh): while it has no read, or its last read failed, it
    // decides nothing and waits, and the next good read runs it. A refresh whose region logic
    // is deferred (no input timing measured) shows what the connection read once this
    // connection's registers are read too (mState.HoldDeferred), which the region controls
    // follow: the next good read shows it as the same deferred refresh
    // (Phase().ShowingDeferred), counted once.
    // The status shows every good read at once. An input change it sees (Phase().InputChangeSeen)
    // applies the selection again (the block read again, or Auto), which may write: that step
    // waits until a refresh has decided from this connection's registers, so that it always
    // follows that refresh, whichever came first, and the first status after the refresh runs
    // it. A lost input (Phase().InputLost) drops a change still waiting.
    void RunInputChange(bool matches) {
        if (mState.Phase().TakeInputChange())
            ApplyInputChange(matches);
    }
    // The status sees no input connected: the change still waiting is dropped, and so are the
    // region edits of the panel's own steps not sent yet (held for the save): taken while the
    // input was there, they would be written without it. The user's edits stay. The page then
    // shows what the converter holds; the input change applies the region once an input
    // appears.
    void InputGone();
    // Also forgets the edits: they were the last converter's.
    void ForgetImage() {
        RegistersForgotten();
        mOutDrag.reset();
        ForgetEdits();
    }
    // The region controls live with the rest (enable) only while an input is connected: a
    // region reckoned without an input is none.
    bool RegionControlsLive(bool enable) const { return enable && mState.Held().InputConnected(); }
    // While the converter reports no input connected (Held().NoInputMeasured, known from this
    // connection's registers) the refresh shows the region the converter holds and writes
    // nothing of it (regions, switches, constraint, fit, stored input format): applied without
    // an input, the region logic would switch the region off and the save would store that.
    // The input change that follows once an input appears applies it (ShowHeldRegions).
    // The fit a region edit keeps: the menu's, or the code the converter holds where the menu
    // cannot show it (the fit operation then leaves it as it is).
    int EditFit() const {
        const int held = ShownFit();
        return FitInMenu(held) ? mUi->mOutFitComboBox->currentIndex() : held;
    }
    // The live input size, or fallback while unknown.
    QSize LiveInputOr(QSize fallback) const { return mState.Held().InputSizeOr(fallback); }
    QSize OutputVideo() const;

    // The regions as the panel shows them: the edits over the model, else the model's (kept
    // as last seen, which shows without a model).
    QRect StoredIn() const {
        return mState.ShownRegion(kEditIn, true, &StoredInRegion<Model>, TheModel());
    }
    QRect StoredOut() const {
        return mState.ShownRegion(kEditOut, false, &StoredOutRegion<Model>, TheModel());
    }
    // Stores a region as an edit; with send it goes out at once, else with the next write.
    void StoreIn(const QRect& r, bool send) {
        ChangeRegion(true, r, send ? Send::kNow : Send::kHold);
    }
    void StoreOut(const QRect& r, bool send) {
        ChangeRegion(false, r, send ? Send::kNow : Send::kHold);
    }
    // The edits asked for go to the link once the window's thread is back in its event loop:
    // every edit made before then goes out with that one job. A write that fails is said in
    // the status line, and the panel then shows what the converter holds.
    void QueueBlockWrite() {
        Edits().SendOpen();
        PostFlush();
    }
    // The edits asked for, queued now: before link work that reads the block back. While the
    // converter is away they wait: the save kept for it carries them (ResumeSave).
    void FlushBlockWrite();
    // The save's wait starts over; while the converter is away the save is kept for it.
    void StartSaveTimer(int ms) {
        if (!mState.Own().ShowOnly() && !Host().KeepSaveWhileAway(mConfigTimer))
            mConfigTimer->start(ms);
    }
    // Adds an edit (Change, ChangeRegion) and sends it as send says, or keeps it with the save
    // while the converter is away.
    void AddEdit(int key, int value, const QRect& region, std::function<void(Model&)> apply,
                 Send send);
    // The whole block written on the configuration-block path, queued as QueueBlockWrite is
    // and before its write; failText, when not empty, is said when the write did not go out.
    void QueueConfigBlockWrite(const QString& failText);
    void SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w, int h);
    bool LeaveAuto();
    QRect BeginConstraint(int mode, QSize itemSize, bool fromUser);
    void FollowConstraint(bool on, bool wasOn, bool resized, bool fromUser);
    // Warns that a fixed size does not fit the input (text: %1x%2 the input, %3x%4 the size)
    // and shows the selection menu's variable item with the views free.
    void WarnRegionClipped(const char* text, QSize screen, QSize size, int variableIndex);
    QColor MatteColor() const;
    // The matte as the panel shows it (Y, Cb, Cr in bits 23-16, 15-8, 7-0), and its edit.
    int ShownMatte() const;
    void ChangeMatte(int ycbcr);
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
    // What the converter holds, what the user changed and has not saved, the panel's own
    // steps and the connection's refresh phase. The edits the model does not show yet, and
    // those made since the last save was queued: a save kept across a disconnection makes them
    // again in the model read at the reconnection, which holds the converter's stored block
    // without them.
    RoiState<Model> mState;
    // A configuration write is asked for, what its failure says and which steps asked for it;
    // a flush of the edits is posted.
    bool mConfigWritePosted = false;
    QString mConfigWriteFailText;
    RoiEditSteps mConfigWriteSteps = 0;
    bool mFlushPosted = false;
    // The output view's drag step, from its first step to the release.
    std::optional<QRect> mOutDrag;

private:
    using Batch = typename RoiEditQueue<Model>::Batch;

    // The views over their placeholders; the configuration timer and the retry.
    void InitViews();
    void InitSaveTimers();
    void ConnectInView(ScreenProxy* view);
    void RunFit(int fit, bool fromUser);
    void ReleaseIn(std::optional<QRect> shown);
    void ReleaseOut(const QRect& shown);
    // Where a batch's block goes: the registers (the direct path), the configuration block,
    // or the configuration block and then the registers.
    enum class BlockPath { kDirect, kConfig, kConfigThenDirect };
    // Queues a batch: the edits made in the live model, then the block written on path; read
    // back when readBack (the window then says a failure), else failText is said (when empty,
    // for a direct write only, the window's words). ended(written) runs once it has ended.
    bool QueueBatch(std::shared_ptr<Batch> batch, bool readBack, BlockPath path,
                    const QString& failText = QString(),
                    std::function<void(bool written)> ended = {});
    // What a save that carries edits the user was told were not written says once it has
    // written them; nothing for any other.
    std::function<void(bool written)> TellKeptWritten();
    // The save kept across a disconnection (PanelSave), on the same converter again: the edits
    // since the last save made again and written to its configuration and its registers.
    bool ResumeSave();
    // The edits since the last save are not to be sent (another converter or none answered,
    // or the user replaced them): forgotten, and the page shows the model's region again.
    void DropUnsaved();
    // The settings of the user's edits since the last save, named; the panel's own (it applies
    // the converter's settings again) are not the user's to be told of.
    QStringList UnsavedSettings() const;
    // What a failed write of the panel's own edits alone says.
    static QString OwnSettingsNotWritten();
    // The configuration block written alone, carrying the edits of steps.
    void WriteConfigBlock(const QString& failText, RoiEditSteps steps);
    void PostFlush();
    // A region with one of its values (0 x, 1 y, 2 width, 3 height) replaced.
    static QRect WithPart(QRect r, int part, int value);
    bool StoreSpun(bool input, int part, const ScreenProxy& view,
                   int (ScreenProxy::*validate)(int) const, int v);
    void RefuseSpun(bool input, int part);
    void SpinOut(int part, int (ScreenProxy::*validate)(int) const, int v);
    void SpinInSize(int v, bool width);
    void StoreDelay(bool horizontal, int v);
    void UpdateHDelay(int v);
    void UpdateVDelay(int v) { SetSliderAndSpin(mUi->mOutVDelaySlider, mUi->mOutVDelaySpinner, v); }
};
