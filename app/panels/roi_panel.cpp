// Region panel core: the region handlers, views, timers and live reads of every region
// converter's panel, on each member's form and model.
//
// Settings go out twice: a handler keeps an edit (Change) and the edits go as one setting change
// queued on the link once the handler has returned: there they are made in the live model, the
// whole block goes into the FPGA's registers and the window reads it back. The handler also
// restarts the configuration timer; 2000 ms after the last edit the block is written on the
// configuration-block path and read back. The edits since the last save are kept for it: should
// a search take the converter away meanwhile, they are made again in its model read afresh
// once it is back, and written (PanelSave). Nothing here waits on the link, and nothing waits
// for the model: a change made while the link still writes an earlier one follows it. The region
// maths is models/roi_region; the throttles, the set-up flag, the picker and the matte dialog are
// the window's RoiShared.
#include "roi_panel.h"

#include "cmd_engine.h"
#include "color_matrix.h"
#include "log_categories.h"
#include "region_limits.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "run_mode.h"
#include "screen_proxy.h"
#include "setting_road.h"
#include "status_widgets.h"
#include "tyv_dp.h"
#include "tyv_dvi.h"
#include "tyv_hdmi.h"
#include "tyv_hdmi_status.h"
#include "tyv_sdi.h"
#include "ui_TyvDpUi.h"
#include "ui_TyvDviUi.h"
#include "ui_TyvHdmiUi.h"
#include "ui_TyvSdiUi.h"
#include "ui_ZunUi.h"
#include "user_dialogs.h"
#include "zun.h"

#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// The genlock choice that follows the input, and the live genlock states that rule the
// delays out.
constexpr int kGenlockAuto = 0;
constexpr int kLockedHdmi = 1;
constexpr int kFreeRunning = 3;

const char* const kNoReference = QT_TRANSLATE_NOOP("MainWindow", "No reference present");
const char* const kIncompatibleReference =
    QT_TRANSLATE_NOOP("MainWindow", "Reference is incompatible with the Output Format");

// The settings of the core's edits as the user knows them, in the order of their keys; null
// for an edit that follows another (the region switches follow a fit) or the refresh's own (the
// matte switch, the stored format).
const char* const kRoiEditNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "input region"),
    QT_TRANSLATE_NOOP("MainWindow", "output region"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("MainWindow", "ROI Out Scaling"),
    QT_TRANSLATE_NOOP("MainWindow", "ROI Selection"),
    QT_TRANSLATE_NOOP("MainWindow", "SDI Out Format"),
    QT_TRANSLATE_NOOP("MainWindow", "Matte"),
    nullptr,
    QT_TRANSLATE_NOOP("MainWindow", "Genlock"),
    QT_TRANSLATE_NOOP("MainWindow", "RGB Range"),
    QT_TRANSLATE_NOOP("MainWindow", "Edge Filtering"),
    QT_TRANSLATE_NOOP("MainWindow", "Flicker Filtering"),
    QT_TRANSLATE_NOOP("MainWindow", "H-Delay"),
    QT_TRANSLATE_NOOP("MainWindow", "V-Delay"),
    QT_TRANSLATE_NOOP("MainWindow", "Analog Out Map"),
    QT_TRANSLATE_NOOP("MainWindow", "audio conversion"),
    QT_TRANSLATE_NOOP("MainWindow", "ROI Edge Filtering"),
};

} // namespace

template <class Ui, class Model>
RoiPanel<Ui, Model>::RoiPanel(PanelHost& host, int type, QWidget* page, const RoiPanelRow<Ui>& row)
    : Panel(host, type, page)
    , mCore(row) {}

template <class Ui, class Model>
RoiPanel<Ui, Model>::~RoiPanel() = default;

template <class Ui, class Model>
const Model* RoiPanel<Ui, Model>::TheModel() const {
    return dynamic_cast<const Model*>(Host().ConfigBlock());
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::MayChange() {
    if (!Host().IsConnected() || Host().EngineBusy())
        return false;
    if (TheModel() != nullptr) {
        mSeenModel = true;
        RememberShown();
    }
    return mSeenModel;
}

// What a change reckons from while no model shows: the values last seen.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::RememberShown() const {
    if (TheModel() == nullptr)
        return;
    StoredIn();
    StoredOut();
    ShownRoiInOn();
    ShownRoiOutOn();
    ShownFit();
    ShownSdiOut();
    ShownGenlock();
    ShownMatte();
    Shown(kEditHDelay, [](const Model& m) { return m.GetHorizontalDelay(); });
    Shown(kEditVDelay, [](const Model& m) { return m.GetVerticalDelay(); });
}

// --- Edits ---

template <class Ui, class Model>
void RoiPanel<Ui, Model>::Change(int key, int value, std::function<void(Model&)> apply, Send send) {
    // A batch queued and not taken by the link yet takes the edit, after its own: the link
    // makes them in the order made, and a drag's steps go out as the latest of them.
    mUnsaved.push_back({key, apply});
    if (mOpen == nullptr && mQueued != nullptr) {
        QMutexLocker hold(&mQueued->lock);
        if (!mQueued->taken) {
            mQueued->applies.push_back(std::move(apply));
            mEdits.push_back({key, value, QRect(), mQueued->id});
            return;
        }
    }
    if (mOpen == nullptr) {
        mOpen = std::make_shared<EditBatch>();
        mOpen->id = ++mNextBatch;
    }
    mOpen->applies.push_back(std::move(apply));
    mEdits.push_back({key, value, QRect(), mOpen->id});
    if (send == Send::kHold)
        return;
    mOpenSends = true;
    PostFlush();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ChangeRegion(bool input, const QRect& r, Send send) {
    const QRect held(std::max(0, r.x()), std::max(0, r.y()), std::max(0, r.width()),
                     std::max(0, r.height()));
    if (input)
        Change(
            kEditIn, 0, [held](Model& m) { StoreInRegion(m, held, false); }, send);
    else
        Change(
            kEditOut, 0, [held](Model& m) { StoreOutRegion(m, held, false); }, send);
    mEdits.back().region = held;
}

template <class Ui, class Model>
std::optional<int> RoiPanel<Ui, Model>::Pending(int key) const {
    for (auto e = mEdits.rbegin(); e != mEdits.rend(); ++e)
        if (e->key == key)
            return e->value;
    return std::nullopt;
}

template <class Ui, class Model>
std::optional<QRect> RoiPanel<Ui, Model>::PendingRegion(int key) const {
    for (auto e = mEdits.rbegin(); e != mEdits.rend(); ++e)
        if (e->key == key)
            return e->region;
    return std::nullopt;
}

template <class Ui, class Model>
QRect RoiPanel<Ui, Model>::Stored(int key, QRect (*read)(const Model*), QRect& last) const {
    if (const std::optional<QRect> pending = PendingRegion(key))
        return *pending;
    if (const Model* m = TheModel())
        last = read(m);
    return last;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::BatchEnded(quint64 batch) {
    if (mQueued != nullptr && mQueued->id == batch)
        mQueued = nullptr;
    mEndedBatches.push_back(batch);
    ForgetShownEdits();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ForgetShownEdits() {
    // While the window still lends the model to the link the panel shows the values last seen
    // with the edits over them: those stay until the model shows them.
    if (TheModel() == nullptr)
        return;
    for (quint64 batch : std::exchange(mEndedBatches, {}))
        DropEdits(batch);
    RememberShown();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::DropEdits(quint64 batch) {
    mEdits.erase(std::remove_if(mEdits.begin(), mEdits.end(),
                                [batch](const PendingEdit& e) { return e.batch == batch; }),
                 mEdits.end());
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ForgetEdits() {
    mEdits.clear();
    mOpen = nullptr;
    mOpenSends = false;
    mQueued = nullptr;
    mEndedBatches.clear();
    mLastSeen.clear();
    mLastIn = QRect();
    mLastOut = QRect();
    mSeenModel = false;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SetLabelText(QLabel* Ui::*label, const QString& text) const {
    if (QLabel* shown = Label(label))
        shown->setText(text);
}

template <class Ui, class Model>
int RoiPanel<Ui, Model>::PreferredIndex(const QString& key, int count, int fallback) const {
    const int index = ReadRoiPreferenceIndex(key);
    if (fallback < 0)
        return index;
    return index >= 0 && index < count ? index : fallback;
}

// --- Set-up ---

template <class Ui, class Model>
void RoiPanel<Ui, Model>::InitRegionViews() {
    Ui& ui = *mUi;
    // The timers; the throttles are the window's, shared with the other region panels.
    mConfigTimer = Host().CreateSaveTimer(Type(), kConfigWaitMs, [this] { UpdateConfig(); },
                                          {[this] { return ResumeSave(); },
                                           [this] {
                                               // The input region is shown as the model holds
                                               // it again; the refresh shows the rest.
                                               mUnsaved.clear();
                                               UpdateInProxy();
                                           },
                                           [this] { return UnsavedSettings(); }});
    mRetryTimer =
        Host().CreatePanelTimer(Type(), mCore.shortWaitMs, true, [this] { InvalidIoRetry(); });
    mRoi = &RoiShared::Of(Window());
    mRoi->mRoiInitPending = true;
    ForgetImage();

    const QSize inScreen(1920, 1200);
    const QRect inRegion(440, 360, 720, 480);
    const QSize outScreen(1920, 1080);
    const QRect outRegion(240, 0, 1440, 1080);
    mInView = ReplaceRoiPlaceholder(ui.mInScreeProxy, inScreen, inRegion, kRoiInViewColors, true);
    ui.mInScreeProxyInfo->hide();
    mOutView =
        ReplaceRoiPlaceholder(ui.mOutScreeProxy, outScreen, outRegion, kRoiOutViewColors, true);
    ui.mOutScreeProxyInfo->hide();
    mPictureInView = ReplaceRoiPlaceholder(ui.mImageInScreeProxy, inScreen, inRegion,
                                           kRoiPictureInColors, false);
    mPictureOutView = ReplaceRoiPlaceholder(ui.mImageOutScreeProxy, outScreen, outRegion,
                                            kRoiPictureOutColors, false);
    // Above the picture and the labels created after the placeholders.
    mPictureInView->raise();
    mPictureOutView->raise();

    ui.mInXOffsetSpinner->setValue(inRegion.x());
    ui.mInYOffsetSpinner->setValue(inRegion.y());
    ui.mInWidthSpinner->setValue(inRegion.width());
    ui.mInHeightSpinner->setValue(inRegion.height());

    ui.mOutFitComboBox->clear();
    for (int fit = 0; fit < RoiFitItems().size(); ++fit)
        ui.mOutFitComboBox->addItem(TrStatus(RoiFitItems()[fit].text), fit);
    const QStringList& fitTips = mCore.fitTooltips();
    for (int i = 0; i < ui.mOutFitComboBox->count() && i < fitTips.size(); ++i)
        ui.mOutFitComboBox->setItemData(i, fitTips[i], Qt::ToolTipRole);
    FillSdiFormatMenu(*ui.mOutVideoFormatComboBox, mCore.rasterFormatNames);
    FillGenlockMenu(*ui.mOutGenlockComboBox, mCore.inputKind, mCore.locksToInput);

    using Self = RoiPanel<Ui, Model>;
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    const auto spun = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto on = [this](auto* sender, auto signal, auto handler) {
        OnUser(sender, signal, handler);
    };
    const auto onView = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, handler);
    };
    on(ui.mInAllButton, &QPushButton::clicked, &Self::SelectAllRoiButtonChanged);
    on(ui.mInCenterButton, &QPushButton::clicked, &Self::CenterRoiButtonChanged);
    on(ui.mInXOffsetSpinner, spun, &Self::SelectInXOffset);
    on(ui.mInYOffsetSpinner, spun, &Self::SelectInYOffset);
    on(ui.mInWidthSpinner, spun, &Self::SelectInWidth);
    on(ui.mInHeightSpinner, spun, &Self::SelectInHeight);
    onView(mInView, &ScreenProxy::MouseDown, &Self::InScreenProxyMouseDown);
    onView(mInView, &ScreenProxy::MouseUp, &Self::InScreenProxyMouseUp);
    onView(mInView, &ScreenProxy::RoiChanged, &Self::InScreenProxyRoiChanged);
    on(ui.mOutFitComboBox, activated, &Self::SelectRoiFitSlot);
    on(ui.mOutVideoFormatComboBox, activated, &Self::SelectSdiOutFormat);
    on(ui.mOutGenlockComboBox, activated, &Self::SelectGenlock);
    on(ui.mOutColorButton, &QPushButton::released, &Self::OpenColorPicker);
    on(ui.mOutCenterButton, &QPushButton::clicked, &Self::CenterOutputButtonChanged);
    on(ui.mOutXOffsetSpinner, spun, &Self::SelectOutXOffset);
    on(ui.mOutYOffsetSpinner, spun, &Self::SelectOutYOffset);
    on(ui.mOutWidthSpinner, spun, &Self::SelectOutWidth);
    on(ui.mOutHeightSpinner, spun, &Self::SelectOutHeight);
    on(ui.mOutHDelaySpinner, spun, &Self::SelectOutHDelay);
    on(ui.mOutHDelaySlider, &QSlider::valueChanged, &Self::SlideOutHDelay);
    on(ui.mOutVDelaySpinner, spun, &Self::SelectOutVDelay);
    on(ui.mOutVDelaySlider, &QSlider::valueChanged, &Self::SelectOutVDelay);
    on(ui.mSharpBlankingCheckBox, &QCheckBox::stateChanged, &Self::CheckSharpBlanking);
    on(ui.mFlickerFilteringCheckBox, &QCheckBox::stateChanged, &Self::CheckFlickerFiltering);
    onView(mOutView, &ScreenProxy::MouseDown, &Self::OutScreenProxyMouseDown);
    onView(mOutView, &ScreenProxy::MouseUp, &Self::OutScreenProxyMouseUp);
    onView(mOutView, &ScreenProxy::RoiChanged, &Self::OutScreenProxyRoiChanged);
    if constexpr (kRoiInputControls<Ui>) {
        on(ui.mSmpteRangeComboBox, activated, &Self::SelectSmpteRange);
        on(ui.mInScreenPickerButton, &QPushButton::clicked, &Self::PickScreenButtonChanged);
        on(ui.mAudioAnalogOutMapComboBox, activated, &Self::SelectAnalogMap);
        on(ui.mAudioHDMIConvRadio1, &QRadioButton::toggled, &Self::HdmiAudioConversion);
        on(ui.mAudioHDMIConvRadio2, &QRadioButton::toggled, &Self::HdmiAudioConversion);
    }
}

// --- Refresh ---

template <class Ui, class Model>
QSize RoiPanel<Ui, Model>::ShowOutputFormat(const Model& m) {
    Ui& ui = *mUi;
    (void)m; // shown with the edits over it
    const QSize raster = SdiRasterOfStandard(ShownStandard());
    const int format = ui.mOutVideoFormatComboBox->findData(
        QRect(ShownStandard(), ShownRate(), raster.width(), raster.height()));
    if (format >= 0) {
        if (format == ui.mOutVideoFormatComboBox->currentIndex())
            UpdateOutProxy();
        else
            ui.mOutVideoFormatComboBox->setCurrentIndex(format);
    }
    mOutView->SetScreenSize(raster.width(), raster.height());
    mPictureOutView->SetScreenSize(raster.width(), raster.height());
    return raster;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ShowFit(int fit, bool firstTime) {
    if (mUi->mOutFitComboBox->currentIndex() != fit || firstTime) {
        mUi->mOutFitComboBox->setCurrentIndex(fit);
        SelectRoiFit(fit, false);
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ShowInputControls(const Model& m, bool firstTime) {
    if constexpr (kRoiInputControls<Ui>) {
        Ui& ui = *mUi;
        (void)m; // shown with the edits over it
        const int range = Shown(kEditSmpte, [](const Model& s) { return s.GetSmpteRange(); });
        if (ui.mSmpteRangeComboBox->currentIndex() != range || firstTime)
            ui.mSmpteRangeComboBox->setCurrentIndex(range);
        const int map = Shown(kEditAudioMap, [](const Model& s) { return s.GetAudioChannelMap(); });
        if (ui.mAudioAnalogOutMapComboBox->currentIndex() != map)
            ui.mAudioAnalogOutMapComboBox->setCurrentIndex(map);
        const bool bypass =
            Shown(kEditBypass, [](const Model& s) { return s.GetAudioSourceBypass(); }) != 0;
        // Not blocked: the radio's handler stores the same value again.
        if (bypass != ui.mAudioHDMIConvRadio2->isChecked()) {
            if (bypass)
                ui.mAudioHDMIConvRadio2->setChecked(true);
            else
                ui.mAudioHDMIConvRadio1->setChecked(true);
        }
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateGenlockTab() {
    const Model* m = TheModel();
    if (m == nullptr)
        return;
    Ui& ui = *mUi;
    const int genlock = ui.mOutGenlockComboBox->findData(ShownGenlock());
    if (genlock != ui.mOutGenlockComboBox->currentIndex()) {
        const QSignalBlocker block(ui.mOutGenlockComboBox);
        ui.mOutGenlockComboBox->setCurrentIndex(genlock);
    }
    TryHVDelayEnable();
    // Edge filtering on is sharp blanking (or the region flag) off.
    ShowSwitch(ui.mSharpBlankingCheckBox,
               !Shown(kEditSharp, [](const Model& s) { return s.GetSharpBlanking(); }));
    if constexpr (kRoiEdgeFiltering<Ui>)
        ShowSwitch(ui.mRoiEdgeCheckBox,
                   !Shown(kEditRoiEdge, [](const Model& s) { return s.GetRoiEdgeFiltering(); }));
    ShowSwitch(ui.mFlickerFilteringCheckBox,
               Shown(kEditFlicker, [](const Model& s) { return s.GetFlickerFiltering(); }));

    int hMax = -1;
    int vMax = -1;
    const bool known = GetHVDelayMax(hMax, vMax);
    if (known) {
        // A narrower range clamps the widgets' values: stored at the limit where the row says
        // so, else not stored, and the stored delays are checked below.
        const bool block = !mCore.delaysClampToLimit;
        const QSignalBlocker blockHSlider(block ? ui.mOutHDelaySlider : nullptr);
        const QSignalBlocker blockHSpinner(block ? ui.mOutHDelaySpinner : nullptr);
        const QSignalBlocker blockVSlider(block ? ui.mOutVDelaySlider : nullptr);
        const QSignalBlocker blockVSpinner(block ? ui.mOutVDelaySpinner : nullptr);
        ui.mOutHDelaySlider->setMaximum(mCore.hDelayInTens ? hMax / kDelayStep : hMax);
        ui.mOutHDelaySpinner->setMaximum(hMax);
        ui.mOutVDelaySlider->setMaximum(vMax);
        ui.mOutVDelaySpinner->setMaximum(vMax);
    }
    // A stored delay beyond the format's limit goes back to 0.
    int h = Shown(kEditHDelay, [](const Model& s) { return s.GetHorizontalDelay(); });
    int v = Shown(kEditVDelay, [](const Model& s) { return s.GetVerticalDelay(); });
    if (known && (h > hMax || v > vMax)) {
        h = h > hMax ? 0 : h;
        v = v > vMax ? 0 : v;
        SelectOutHDelay(h);
        SelectOutVDelay(v);
    }
    UpdateHDelay(h);
    UpdateVDelay(v);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateHDelay(int v) {
    if (!mCore.hDelayInTens) {
        SetSliderAndSpin(mUi->mOutHDelaySlider, mUi->mOutHDelaySpinner, v);
        return;
    }
    if (mUi->mOutHDelaySlider->value() != v / kDelayStep) {
        const QSignalBlocker block(mUi->mOutHDelaySlider);
        mUi->mOutHDelaySlider->setValue(v / kDelayStep);
    }
    SetSpinIfDifferent(mUi->mOutHDelaySpinner, v);
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::GetHVDelayMax(int& hMax, int& vMax) {
    if (TheModel() == nullptr && !mSeenModel)
        return false;
    return mCore.hDelayInTens ? HVDelayMaxInTens(ShownStandard(), ShownRate(), hMax, vMax)
                              : HVDelayMax(ShownStandard(), ShownRate(), hMax, vMax);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::TryHVDelayEnable() {
    if (TheModel() == nullptr && !mSeenModel)
        return;
    const int genlock = ShownGenlock();
    bool usable =
        genlock == Model::kGenlockRefIn || (mCore.locksToInput && genlock == kGenlockAuto);
    const bool hidden = !usable;
    unsigned char signal = 0;
    if (ReadLive(mCore.live.signal, signal)) {
        const int lock = TyvHdmiLockState(signal);
        if ((mCore.locksToInput && lock == kLockedHdmi) || lock == kFreeRunning)
            usable = false;
    }
    const bool present = ReferencePresent();
    Ui& ui = *mUi;
    ui.mOutHVDelayStatusLabel->setText(!present  ? TrStatus(kNoReference)
                                       : !usable ? TrStatus(kIncompatibleReference)
                                                 : QString());
    ui.mOutHVDelayStatusLabel->setVisible(!hidden);
    SetStatusColor(ui.mOutHVDelayStatusLabel, false, true);
    QWidget* const controls[] = {ui.mOutHDelaySlider, ui.mOutHDelaySpinner, ui.mOutVDelaySlider,
                                 ui.mOutVDelaySpinner};
    for (QWidget* w : controls)
        w->setEnabled(usable);
    SetEnableColor(ui.mOutHDelayLabel, usable);
    SetEnableColor(ui.mOutVDelayLabel, usable);
    for (QWidget* w : controls)
        w->setVisible(!hidden);
    ui.mOutHDelayLabel->setVisible(!hidden);
    ui.mOutVDelayLabel->setVisible(!hidden);
}

// The deferred refresh while no input is measured: a refresh, never a write, and only of
// settings that were read.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::InvalidIoRetry() {
    FlushBlockWrite();
    if (Host().ConfigValid())
        Host().UpdateUi();
}

// --- Status ---

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::RegistersRead(const StatusRead& read) {
    mImageRead = Panel::RegistersRead(read);
    mPolled = true;
    if (std::exchange(mRefreshAfterPoll, false))
        Update();
    return mImageRead;
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::RefreshWaitsForPoll(bool active) {
    if (!active || mPolled)
        return false;
    mRefreshAfterPoll = true;
    return true;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ApplyInputChange(bool matches) {
    if (matches) {
        mInputRereadWanted = true;
        return;
    }
    Ui& ui = *mUi;
    qCDebug(lcPanel) << "Revert to auto mode";
    ui.mInConstraintsComboBox->setCurrentIndex(0);
    ApplyConstraint(0, false);
    ui.mOutFitComboBox->setCurrentIndex(kFitAuto);
    SelectRoiFit(kFitAuto, false);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::QueueInputReread() {
    if (!std::exchange(mInputRereadWanted, false))
        return;
    const auto apply = [this] {
        if (const Model* m = ShownModel<Model>()) {
            ApplyModelConstraint(*m);
            SelectRoiFit(ShownFit(), false);
        }
    };
    CCmdEngine* engine = Host().Engine();
    FlushBlockWrite();
    // Without the link (a chain owns it) the model as held decides.
    if (!Host().QueueModelWork([engine](CConfigBlockIF&) { engine->GetConfigData(); }, apply))
        apply();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ShowFpgaVersion(const QString& version) {
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        mUi->mGroupBox->currentIndex() == mDebugTabIndex)
        mUi->mFpgaVersionData->setText(version);
}

// --- Live reads ---

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::ReadLive(unsigned char address, unsigned char& value) const {
    if (!mImageRead)
        return false;
    value = Host().Registers()[address];
    return true;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::GetCurrentInputVideo(int& w, int& h) const {
    const unsigned char addresses[] = {mCore.live.widthLow, mCore.live.widthHigh,
                                       mCore.live.heightLow, mCore.live.heightHigh};
    unsigned char bytes[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!ReadLive(addresses[i], bytes[i]))
            return;
    const QSize size = TyvHdmiInputSize(bytes[1], bytes[0], bytes[2], bytes[3]);
    w = size.width();
    h = size.height();
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::InputMatchesStored() const {
    unsigned char format = 0;
    unsigned char input = 0;
    return ReadLive(mCore.live.formatMatch, format) && ReadLive(mCore.live.connected, input) &&
           (format & kTyvHdmiFormatMatchBit) != 0 && (input & kTyvHdmiConnectedBit) != 0;
}

// The live input size, or fallback when it cannot be read.
template <class Ui, class Model>
QSize RoiPanel<Ui, Model>::LiveInputOr(QSize fallback) const {
    int w = fallback.width();
    int h = fallback.height();
    GetCurrentInputVideo(w, h);
    return QSize(w, h);
}

template <class Ui, class Model>
QSize RoiPanel<Ui, Model>::OutputVideo() const {
    return SdiRasterOfStandard(ShownStandard());
}

// --- The model's regions ---

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w,
                                            int h) {
    a->SetContrain(RoiConstrain(mode), w, h);
    b->SetContrain(RoiConstrain(mode), w, h);
}

// The stored input region a new constraint starts from (the remembered one where the user
// leaves Auto), with the views constrained.
template <class Ui, class Model>
QRect RoiPanel<Ui, Model>::BeginConstraint(int mode, QSize itemSize, bool fromUser) {
    QRect r = StoredIn();
    if (ConstraintOf(*mInView) == kRoiAuto && fromUser)
        r = MergeRegionPreference(mode, r, ReadRoiPreferenceRect("PrefRoi", r));
    SetConstraintBoth(mInView, mPictureInView, mode, itemSize.width(), itemSize.height());
    return r;
}

// The fit after a constraint: Auto with it, the remembered fit where the region leaves Auto,
// else the model's fit again where the region's size changed.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::FollowConstraint(bool on, bool wasOn, bool resized, bool fromUser) {
    QComboBox& fits = *mUi->mOutFitComboBox;
    if (!on && wasOn) {
        fits.setCurrentIndex(kFitAuto);
        SelectRoiFit(kFitAuto, fromUser);
    } else if (on && !wasOn) {
        const int fit = PreferredIndex(Key("SelectRoiFitIndex"), fits.count(), mCore.fitFallback);
        fits.setCurrentIndex(fit);
        SelectRoiFit(fit, fromUser);
    } else if (resized) {
        SelectRoiFit(on ? ShownFit() : int(kFitAuto), false);
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::WarnRegionClipped(const char* text, QSize screen, QSize size,
                                            int variableIndex) {
    Host().Dialogs().ShowMessage(MessageKind::kWarning, QString(),
                                 TrStatus(text)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(size.width())
                                     .arg(size.height()),
                                 TrStatus("Your region of interest will be clipped."));
    {
        const QSignalBlocker block(mUi->mInConstraintsComboBox);
        mUi->mInConstraintsComboBox->setCurrentIndex(variableIndex);
    }
    SetConstraintBoth(mInView, mPictureInView, kRoiVariable, size.width(), size.height());
}

// --- Output fit and the views ---

// A fit inside the throttle's 25 ms waits for it (the last request wins) and then runs while
// the panel may write; while it may not yet (the link busy with other work) it waits another
// throttle, and it goes once the converter is gone or another type's page shows. A fit asked
// for while one runs does nothing.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectRoiFit(int fit, bool fromUser) {
    if (!MayChange() || !mFitMutex.tryLock())
        return;
    mFitMutex.unlock();
    mRoi->RequestFit([this, fit, fromUser] { RunFit(fit, fromUser); },
                     [self = QPointer<RoiPanel>(this)] {
                         using Gate = RoiShared::FitGate;
                         if (self == nullptr || !self->Host().IsConnected() ||
                             self->Host().CurrentDeviceUi() != self->Type())
                             return Gate::kDrop;
                         return self->Host().PanelMayWrite(self->Type()) ? Gate::kRun : Gate::kWait;
                     });
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::RunFit(int fit, bool fromUser) {
    if (!MayChange() || !mFitMutex.tryLock())
        return;
    if (!mRoi->TakeResize()) {
        mFitMutex.unlock();
        return;
    }
    Ui& ui = *mUi;
    // A fit outside the menu is Auto.
    if (fit < 0 || fit >= ui.mOutFitComboBox->count())
        fit = kFitAuto;
    ui.mOutFitComboBox->setToolTip(mCore.fitTooltips().value(fit));
    const QSize raster = OutputVideo();
    const QRect storedIn = StoredIn();
    const QSize input = LiveInputOr(storedIn.size());
    QRect source = storedIn;
    if (fit == kFitVariable) {
        source = StoredOut();
        if (fromUser)
            source = MergeFitPreference(source, ReadRoiPreferenceRect("PrefFit", source), raster);
    } else if (fit == kFitAuto) {
        source = QRect(QPoint(0, 0), input);
    }
    if (fit == kFitAspect && fromUser)
        source = MergeRegionPreference(kRoiFixedAspect, source,
                                       ReadRoiPreferenceRect("PrefRoi", source));
    const QRect out = CalcOutputMappingZun(fit, source, raster, input);
    SetConstraintBoth(mOutView, mPictureOutView, fit == kFitVariable ? kRoiVariable : kRoiAuto,
                      1920, 1080);
    if (fit != kFitAuto || fromUser) {
        StoreOut(out, false);
        const auto code = static_cast<unsigned char>(fit);
        Change(
            kEditFit, fit, [code](Model& m) { m.SetOutFitIndex(code, false); }, Send::kHold);
        ChangeStoredFormat(Send::kHold);
        QueueBlockWrite();
    }
    if (fromUser && fit != kFitAuto)
        WriteRoiPreferenceIndex(Key("SelectRoiFitIndex"), fit);

    const bool inWasOn = ShownRoiInOn();
    const bool on = fit != kFitAuto;
    ChangeRoiOn(on, Send::kHold);
    if (!on && inWasOn) {
        ui.mInConstraintsComboBox->setCurrentIndex(0);
        ApplyConstraint(0, fromUser);
    } else if (on && !inWasOn) {
        const int constraint = PreferredIndex(
            Key(mCore.constraintKey), ui.mInConstraintsComboBox->count(), mCore.constraintFallback);
        ui.mInConstraintsComboBox->setCurrentIndex(constraint);
        ApplyConstraint(constraint, fromUser);
    }
    SetOutputControlsEnable(true);
    UpdateOutProxy();
    StartConfigTimer();
    mFitMutex.unlock();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateInProxy(int x, int y, int w, int h) {
    Ui& ui = *mUi;
    SetSpinIfDifferent(ui.mInXOffsetSpinner, x);
    SetSpinIfDifferent(ui.mInYOffsetSpinner, y);
    SetSpinIfDifferent(ui.mInWidthSpinner, w);
    SetSpinIfDifferent(ui.mInHeightSpinner, h);
    mInView->SetRoiGeometry(x, y, w, h);
    mPictureInView->SetRoiGeometry(x, y, w, h);
    Label(mCore.inRoi)->setText(QStringLiteral("Sel:%1x%2").arg(w).arg(h));
    if (ConstraintOf(*mInView) != kRoiAuto)
        WriteRoiPreferenceRect("PrefRoi", QRect(x, y, w, h));
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateOutProxy(int x, int y, int w, int h) {
    Ui& ui = *mUi;
    SetSpinIfDifferent(ui.mOutXOffsetSpinner, x);
    SetSpinIfDifferent(ui.mOutYOffsetSpinner, y);
    SetSpinIfDifferent(ui.mOutWidthSpinner, w);
    SetSpinIfDifferent(ui.mOutHeightSpinner, h);
    const int fit = ui.mOutFitComboBox->currentIndex();
    ui.mImageSdiOutFitLabel->setText(TrStatus(RoiFitCaption(fit)));
    SetStatusColor(ui.mImageSdiOutFitLabel, true, fit == kFitAuto);
    const int sw = mOutView->ScreenW();
    const int sh = mOutView->ScreenH();
    const QRect clamped(std::max(0, x), std::max(0, y), std::min(w, sw), std::min(h, sh));
    mPictureOutView->SetRoiGeometry(clamped.x(), clamped.y(), clamped.width(), clamped.height());
    mOutView->SetRoiGeometry(clamped.x(), clamped.y(), clamped.width(), clamped.height());
    if (fit == kFitAuto || (clamped == QRect(0, 0, sw, sh) && fit != kFitVariable))
        return;
    WriteRoiPreferenceRect("PrefFit", clamped);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateOutProxy() {
    // A drag step the model does not show yet is the user's region: a refresh meanwhile shows
    // it, not the converter's older one, and the release takes it.
    if (const std::optional<QRect> waiting = mOutDrag ? mOutDrag : PendingRegion(kEditOut)) {
        UpdateOutProxy(waiting->x(), waiting->y(), waiting->width(), waiting->height());
        return;
    }
    const bool matches = InputMatchesStored();
    const QSize raster = OutputVideo();
    QRect r = matches ? StoredOut() : QRect(QPoint(0, 0), raster);
    if (mCore.oversizeOutShowsRaster &&
        (r.width() > raster.width() || r.height() > raster.height() ||
         ConstraintOf(*mInView) == kRoiAuto))
        r = QRect(QPoint(0, 0), raster);
    UpdateOutProxy(r.x(), r.y(), r.width(), r.height());
}

// The block stored in the converter's configuration, queued on the link with the refresh that
// reads it back; without a link to queue on, the refresh alone.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateConfig() {
    // The edits to send go first; those held for the next write go with this one.
    const bool connected = MayChange();
    FlushBlockWrite();
    if (!connected) {
        Host().UpdateUi();
        return;
    }
    std::shared_ptr<EditBatch> held = std::exchange(mOpen, nullptr);
    mOpenSends = false;
    if (held == nullptr) {
        held = std::make_shared<EditBatch>();
        held->id = ++mNextBatch;
    }
    // Later edits follow the save: none joins a batch queued before it.
    mQueued = nullptr;
    mUnsaved.clear();
    if (!QueueBatch(held, true, BlockPath::kConfig)) {
        DropEdits(held->id);
        Host().UpdateUi();
    }
}

// --- Region editing ---

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::LeaveAuto() {
    if (!RoiShared::AskLeaveAuto(Host().Dialogs(), TrStatus(mCore.leaveAutoMode)))
        return false;
    if (mConstraintsMutex.tryLock()) {
        const QSignalBlocker block(mUi->mInConstraintsComboBox);
        mUi->mInConstraintsComboBox->setCurrentIndex(mCore.leaveAutoIndex);
        mConstraintsMutex.unlock();
    }
    SelectConstraintSlot(mCore.leaveAutoIndex);
    return true;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::InScreenProxyMouseDown() {
    if (mUi->mInConstraintsComboBox->currentData().toRect().x() == kRoiAuto) {
        LeaveAuto();
        return;
    }
    StartConfigTimerMinTime();
    mUi->mInScreeProxyInfo->show();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::InScreenProxyRoiChanged(const QRect& rect) {
    if (!MayChange())
        return;
    mRoiEdited = true;
    const QRect stored = StoredIn();
    if (rect != stored) {
        if (mRoi->TakeCalc())
            StoreIn(rect, true);
        UpdateInProxy(rect.x(), rect.y(), rect.width(), rect.height());
    }
    if (rect.size() != stored.size())
        SelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
}

// The release writes the region the view shows, so a step the throttle held back is not lost
// and the view does not jump back to it.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::InScreenProxyMouseUp() {
    const auto* view = qobject_cast<const ScreenProxy*>(sender());
    ReleaseIn(view != nullptr ? std::optional<QRect>(RoiOf(*view)) : std::nullopt);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ReleaseIn(std::optional<QRect> shown) {
    // The hint goes with the button; the region the view showed then is written, after the
    // link's earlier write where it still runs (a refresh meanwhile does not change it).
    mUi->mInScreeProxyInfo->hide();
    if (MayChange() && shown && *shown != StoredIn())
        StoreIn(*shown, true);
    Ui& ui = *mUi;
    if (mRoiEdited) {
        qCDebug(lcPanel) << "Save current format";
        ApplyConstraint(ui.mInConstraintsComboBox->currentIndex(), false);
        SelectRoiFit(ui.mOutFitComboBox->currentIndex(), false);
        mRoiEdited = false;
    }
    UpdateConfig();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::OutScreenProxyMouseDown() {
    if (mCore.outHintAlways || mUi->mOutFitComboBox->currentIndex() == kFitVariable)
        mUi->mOutScreeProxyInfo->show();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::OutScreenProxyRoiChanged(const QRect& rect) {
    if (!MayChange())
        return;
    // The step the view shows is the user's region until the release, also one the throttle
    // holds back: a refresh meanwhile shows it, and the release writes it.
    mOutDrag = rect;
    if (rect != StoredOut()) {
        if (mRoi->TakeCalcOut())
            StoreOut(rect, true);
        UpdateOutProxy(rect.x(), rect.y(), rect.width(), rect.height());
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::OutScreenProxyMouseUp() {
    ReleaseOut(RoiOf(*mOutView));
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ReleaseOut(const QRect& shown) {
    mUi->mOutScreeProxyInfo->hide();
    mOutDrag.reset();
    if (MayChange() && shown != StoredOut())
        StoreOut(shown, true);
    StartConfigTimer();
}

template <class Ui, class Model>
QRect RoiPanel<Ui, Model>::WithPart(QRect r, int part, int value) {
    switch (part) {
    case 0:
        return QRect(value, r.y(), r.width(), r.height());
    case 1:
        return QRect(r.x(), value, r.width(), r.height());
    case 2:
        return QRect(r.x(), r.y(), value, r.height());
    default:
        return QRect(r.x(), r.y(), r.width(), value);
    }
}

// A spin box's value limited by its view and stored as an edit sent at once; false without a
// converter to change.
template <class Ui, class Model>
bool RoiPanel<Ui, Model>::StoreSpun(bool input, int part, const ScreenProxy& view,
                                    int (ScreenProxy::*validate)(int) const, int v) {
    if (!MayChange())
        return false;
    mRoiEdited = true;
    const int value = static_cast<unsigned short>((view.*validate)(v));
    ChangeRegion(input, WithPart(input ? StoredIn() : StoredOut(), part, value));
    return true;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectInXOffset(int v) {
    if (StoreSpun(true, 0, *mInView, &ScreenProxy::ValidateRoiX, v)) {
        UpdateInProxy();
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectInYOffset(int v) {
    if (StoreSpun(true, 1, *mInView, &ScreenProxy::ValidateRoiY, v)) {
        UpdateInProxy();
        StartConfigTimer();
    }
}

// A typed width or height; at a fixed aspect the other side follows.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::SpinInSize(int v, bool width) {
    if (!MayChange())
        return;
    mRoiEdited = true;
    const int value = width ? mInView->ValidateRoiW(v) : mInView->ValidateRoiH(v);
    QRect r = StoredIn();
    if (ConstraintOf(*mInView) == kRoiFixedAspect) {
        if (width)
            mInView->ChangeRoiFixAspect(RoiHitRight, value - mInView->RoiW(), 0);
        else
            mInView->ChangeRoiFixAspect(RoiHitBottom, 0, value - mInView->RoiH());
        r = WithPart(WithPart(r, 2, static_cast<unsigned short>(mInView->RoiW())), 3,
                     static_cast<unsigned short>(mInView->RoiH()));
    } else {
        r = WithPart(r, width ? 2 : 3, static_cast<unsigned short>(value));
    }
    ChangeRegion(true, r);
    UpdateInProxy();
    SelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SpinOut(int part, int (ScreenProxy::*validate)(int) const, int v) {
    if (StoreSpun(false, part, *mOutView, validate, v)) {
        SelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutXOffset(int v) {
    SpinOut(0, &ScreenProxy::ValidateRoiX, v);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutYOffset(int v) {
    SpinOut(1, &ScreenProxy::ValidateRoiY, v);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutWidth(int v) {
    SpinOut(2, &ScreenProxy::ValidateRoiW, v);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutHeight(int v) {
    SpinOut(3, &ScreenProxy::ValidateRoiH, v);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectAllRoiButtonChanged() {
    if (!MayChange())
        return;
    mRoiEdited = true;
    const QSize input = LiveInputOr(QSize(mInView->ScreenW(), mInView->ScreenH()));
    QRect r(QPoint(0, 0), input);
    int aspectW = 0;
    int aspectH = 0;
    if (mInView->GetContrain(&aspectW, &aspectH) == RoiConstrainFixedAspect)
        r = ScaleAspectToFit(aspectW, aspectH, input.width(), input.height());
    StoreIn(r, true);
    UpdateInProxy();
    StartConfigTimer();
    SelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
}

// Centring never gives a negative offset: a region larger than the input starts at 0.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::CenterRoiButtonChanged() {
    if (!MayChange())
        return;
    mRoiEdited = true;
    const QRect r = StoredIn();
    const QSize input = LiveInputOr(QSize(mInView->ScreenW(), mInView->ScreenH()));
    const int x = CenterOffset(input.width(), r.width());
    const int y = CenterOffset(input.height(), r.height());
    ChangeRegion(true, QRect(x, y, r.width(), r.height()));
    UpdateInProxy(x, y, r.width(), r.height());
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::CenterOutputButtonChanged() {
    if (!MayChange())
        return;
    mRoiEdited = true;
    const QRect r = StoredOut();
    const QSize raster = OutputVideo();
    const int x = CenterOffset(raster.width(), r.width());
    const int y = CenterOffset(raster.height(), r.height());
    ChangeRegion(false, QRect(x, y, r.width(), r.height()));
    UpdateOutProxy(x, y, r.width(), r.height());
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::PickScreenButtonChanged() {
    if (mUi->mInConstraintsComboBox->currentData().toRect().x() == kRoiAuto && !LeaveAuto())
        return;
    ScreenProxy* view =
        mRoi->OpenScreenPicker(Window(), Host().Dialogs(), *mInView, kRoiInViewColors);
    if (view == nullptr)
        return;
    using Self = RoiPanel<Ui, Model>;
    connect(view, &ScreenProxy::MouseDown, this, &Self::InScreenProxyMouseDown);
    connect(view, &ScreenProxy::MouseUp, this, &Self::InScreenProxyMouseUp);
    connect(view, &ScreenProxy::RoiChanged, this, &Self::InScreenProxyRoiChanged);
}

// --- Output, genlock, delays and matte ---

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectSdiOutFormat(int index) {
    if (!MayChange())
        return;
    Ui& ui = *mUi;
    // An index outside the menu names no format: the output stays as it is.
    if (index < 0 || index >= ui.mOutVideoFormatComboBox->count())
        return;
    const QRect item = ui.mOutVideoFormatComboBox->itemData(index).toRect();
    const auto control = static_cast<unsigned char>(item.left() * 16 + item.top());
    Change(
        kEditSdiOut, control, [control](Model& m) { m.SetSDIOutVideoCtrl(control, false); },
        Send::kHold);
    // "SDI Out" follows the output raster.
    ApplyConstraint(ui.mInConstraintsComboBox->currentIndex(), false);
    const int fit = ui.mOutFitComboBox->currentIndex();
    const QRect source = fit == kFitVariable ? StoredOut() : StoredIn();
    const QRect out = CalcOutputMappingZun(fit, source, item.size(), LiveInputOr(source.size()));
    StoreOut(out, true);
    mOutView->SetScreenSize(item.width(), item.height());
    mPictureOutView->SetScreenSize(item.width(), item.height());
    UpdateOutProxy();
    Update();
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutHDelay(int v) {
    StoreDelay(true, mCore.hDelayInTens ? RoundDelayToTen(v) : v);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutVDelay(int v) {
    StoreDelay(false, v);
}

// A delay held to the output format's limit, stored and shown.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::StoreDelay(bool horizontal, int v) {
    if (!MayChange())
        return;
    int hMax = -1;
    int vMax = -1;
    if (!GetHVDelayMax(hMax, vMax))
        hMax = vMax = -1;
    const int limited = LimitDelay(v, horizontal ? hMax : vMax);
    const auto delay = static_cast<unsigned short>(limited);
    if (horizontal) {
        Change(kEditHDelay, delay, [delay](Model& m) { m.SetHorizontalDelay(delay, false); });
        UpdateHDelay(limited);
    } else {
        Change(kEditVDelay, delay, [delay](Model& m) { m.SetVerticalDelay(delay, false); });
        UpdateVDelay(limited);
    }
    StartConfigTimer();
}

// The matte colour as the panel shows it: Y in bits 23-16, Cb 15-8, Cr 7-0.
template <class Ui, class Model>
int RoiPanel<Ui, Model>::ShownMatte() const {
    return Shown(kEditMatte, [](const Model& m) {
        unsigned char y = 0, cb = 0, cr = 0;
        m.GetBackgroundColor(y, cb, cr);
        return (y << 16) | (cb << 8) | cr;
    });
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ChangeMatte(int ycbcr) {
    const auto y = static_cast<unsigned char>(ycbcr >> 16);
    const auto cb = static_cast<unsigned char>(ycbcr >> 8);
    const auto cr = static_cast<unsigned char>(ycbcr);
    Change(kEditMatte, ycbcr & 0xFFFFFF,
           [y, cb, cr](Model& m) { m.SetBackgroundColor(y, cb, cr, false); });
}

template <class Ui, class Model>
QColor RoiPanel<Ui, Model>::MatteColor() const {
    if (TheModel() == nullptr && !mSeenModel)
        return Qt::black;
    const int matte = ShownMatte();
    unsigned char r = 0, g = 0, b = 0;
    ConvertYCbCrToRGB(static_cast<unsigned char>(matte >> 16),
                      static_cast<unsigned char>(matte >> 8), static_cast<unsigned char>(matte), r,
                      g, b, IsRec709Standard(ShownStandard()));
    return QColor(r, g, b);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SetButtonIconColor(const QColor& color) {
    RoiShared::SetSwatch(mUi->mOutColorButton, color);
    mUi->mOutColorButton->setText(TrStatus("Matte...  "));
    for (ScreenProxy* view : {mOutView, mPictureOutView}) {
        view->SetScreenFillColor(color);
        view->update();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::OpenColorPicker() {
    const QSignalBlocker block(mUi->mOutColorButton);
    const int before = ShownMatte();
    RoiShared::PickMatteColor(
        Host().Dialogs(), MatteColor(), [this](const QColor& c) { ColorPickerChanged(c); },
        [this, before] {
            if (MayChange())
                ChangeMatte(before);
            SetButtonIconColor(MatteColor());
        });
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ColorPickerChanged(const QColor& color) {
    SetButtonIconColor(color);
    StoreMatte(color);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::StoreMatte(const QColor& color) {
    if (!MayChange())
        return;
    unsigned char y = 0, cb = 0, cr = 0;
    ConvertRGBToYCbCr(
        static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
        static_cast<unsigned char>(color.blue()), y, cb, cr, IsRec709Standard(ShownStandard()));
    ChangeMatte((y << 16) | (cb << 8) | cr);
}

// --- The jobs that carry the edits ---

template <class Ui, class Model>
void RoiPanel<Ui, Model>::QueueConfigBlockWrite(const QString& failText) {
    mConfigWritePosted = true;
    mConfigWriteFailText = failText;
    PostFlush();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::PostFlush() {
    if (std::exchange(mFlushPosted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mFlushPosted = false;
            FlushBlockWrite();
        },
        Qt::QueuedConnection);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::FlushBlockWrite() {
    const bool config = std::exchange(mConfigWritePosted, false);
    // The configuration written now holds every edit made so far.
    if (config)
        mUnsaved.clear();
    if (mOpen == nullptr || (!mOpenSends && !config)) {
        if (config)
            WriteConfigBlock(mConfigWriteFailText);
        return;
    }
    std::shared_ptr<EditBatch> batch = std::exchange(mOpen, nullptr);
    const bool direct = std::exchange(mOpenSends, false);
    const BlockPath path = !config  ? BlockPath::kDirect
                           : direct ? BlockPath::kConfigThenDirect
                                    : BlockPath::kConfig;
    if (!QueueBatch(batch, false, path, mConfigWriteFailText)) {
        // No converter to change, or a chain owns the link (which the status line says): the
        // panel shows the converter's settings again.
        DropEdits(batch->id);
        return;
    }
    mQueued = batch;
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::QueueBatch(std::shared_ptr<EditBatch> batch, bool readBack,
                                     BlockPath path, const QString& failText) {
    const CCmdEngine* engine = Host().Engine();
    if (engine == nullptr || !Host().IsConnected())
        return false;
    const quint64 id = batch->id;
    // On the link: the edits not taken yet, in order, then the block.
    auto write = [engine, batch, path](CConfigBlockIF& block) {
        auto* model = dynamic_cast<Model*>(&block);
        if (model == nullptr)
            return true; // another type's model: nothing of this panel to write
        std::vector<std::function<void(Model&)>> applies;
        {
            QMutexLocker hold(&batch->lock);
            batch->taken = true;
            applies.swap(batch->applies);
        }
        for (const auto& apply : applies)
            apply(*model);
        const unsigned int before = setting_road::FailedBlockWrites(*engine);
        bool sent = true;
        if (path != BlockPath::kDirect)
            sent = model->FlushConfig();
        if (path != BlockPath::kConfig)
            model->SetFPGA();
        return sent && setting_road::FailedBlockWrites(*engine) == before;
    };
    QPointer<RoiPanel> self(this);
    if (readBack) {
        // The window says when the write failed, and the refresh after it shows the model as
        // read back: what the converter holds.
        return SettingChangeQueueable() &&
               Host().QueueSettingChange(std::move(write), [self, id](bool) {
                   if (self != nullptr)
                       self->BatchEnded(id);
               });
    }
    auto written = std::make_shared<bool>(true);
    return Host().QueueModelWork(
        [write = std::move(write), written](CConfigBlockIF& block) { *written = write(block); },
        [self, id, written, path, failText] {
            if (self == nullptr)
                return;
            self->BatchEnded(id);
            if (*written)
                return;
            // The model takes what the converter holds: the edits it had are gone from it.
            self->mUnsaved.clear();
            const QString reason = self->WriteRefusalReason();
            if (path == BlockPath::kDirect || !failText.isEmpty())
                self->Host().PostAppStatusMessage(
                    !reason.isEmpty() ? reason
                    : failText.isEmpty()
                        ? Panel::tr("The setting could not be written to the converter")
                        : failText);
            // The panel shows what the converter holds: the block read back on the link.
            setting_road::QueueWrite<Model>(*self, [](Model&) {});
        });
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::ResumeSave() {
    if (mUnsaved.empty())
        return true;
    // Ahead of the refresh that follows the connection, which reads back what this wrote; the
    // registers too, as the converter may have started again from its stored block.
    auto batch = std::make_shared<EditBatch>();
    batch->id = ++mNextBatch;
    for (UnsavedEdit& edit : std::exchange(mUnsaved, {}))
        batch->applies.push_back(std::move(edit.apply));
    if (!QueueBatch(batch, false, BlockPath::kConfigThenDirect,
                    Panel::tr("The changes could not be saved in the converter connected again")))
        return false;
    mQueued = batch;
    return true;
}

template <class Ui, class Model>
QStringList RoiPanel<Ui, Model>::UnsavedSettings() const {
    QStringList names;
    for (const UnsavedEdit& edit : mUnsaved) {
        const char* name = EditName(edit.key);
        if (name != nullptr && !names.contains(TrStatus(name)))
            names << TrStatus(name);
    }
    return names;
}

template <class Ui, class Model>
const char* RoiPanel<Ui, Model>::EditName(int key) const {
    static_assert(std::size(kRoiEditNames) == kEditOwn);
    return EditNameAmong(key, kEditIn, kRoiEditNames);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::WriteConfigBlock(const QString& failText) {
    auto written = std::make_shared<bool>(true);
    Host().QueueModelWork(
        [written](CConfigBlockIF& block) {
            if (dynamic_cast<Model*>(&block) != nullptr)
                *written = block.Set();
        },
        [self = QPointer<RoiPanel>(this), written, failText] {
            if (self == nullptr || *written)
                return;
            if (!failText.isEmpty())
                self->Host().PostAppStatusMessage(failText);
            // The model took what the converter holds: the block read back shows it.
            setting_road::QueueWrite<Model>(*self, [](Model&) {});
        });
}

template class RoiPanel<Ui_ZunUi, CZun>;
template class RoiPanel<Ui_TyvHdmiUi, CTyvHdmi>;
template class RoiPanel<Ui_TyvDpUi, CTyvDp>;
template class RoiPanel<Ui_TyvSdiUi, CTyvSdi>;
template class RoiPanel<Ui_TyvDviUi, CTyvDvi>;
