// ZUN panel: the region-of-interest scan converter on the region panel core (roi_panel.h),
// which sends its edits as setting changes on the direct path at once and the configuration
// block 2000 ms after the last edit. Here: its row, its one constraint menu, the audio input, the
// refresh and the status over its picture.
#include "zun_panel.h"

#include "form_setup.h"
#include "log_categories.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "shared_tabs.h"
#include "ui_ZunUi.h"
#include "zun.h"
#include "zun_status.h"
#include "zun_tooltips.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr int kInvalidIoRetries = 2;

const char* const kSizeWarning =
    QT_TRANSLATE_NOOP("MainWindow", "Your DVI input device (size: %1x%2) is not large enough to "
                                    "cotain the full size of the SDI output raster (size: %3x%4).");

// The constraint menu's "Fixed Aspect - SDI Out" item, which leaving Auto enters.
constexpr int kFixedAspectSdiOut = 3;

// The constraint menu index of the fixed-aspect item last applied, for the process's life.
int lastFixedAspectIndex = 0;

const RoiPanelRow<Ui_ZunUi> kZunRow = {
    "Zun",
    "SelectRoiConstraintsIndex",
    -1,
    -1,
    QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - SDI Out"),
    kFixedAspectSdiOut,
    ttOut,
    &Ui_ZunUi::mImageDviInRoiLabel,
    // Format match (20), connected (43), width (45 bits 3-0, 46), height (50, 51 bits 7-4),
    // genlock state (53).
    {20, 43, 45, 46, 50, 51, 53},
    "HDMI",
    false,
    50,
    true,  // the genlock follows the input in Auto
    false, // delays in pixels
    true,  // a narrower delay range stores the clipped delay
    true,  // the output view's hint shows in every fit
    false,
};

} // namespace

ZunPanel::ZunPanel(PanelHost& host, int type, QWidget* page)
    : RoiPanel(host, type, page, kZunRow) {}

ZunPanel::~ZunPanel() = default;

// --- Set-up ---

void ZunPanel::Init() {
    mUi = std::make_unique<Ui_ZunUi>();
    Ui_ZunUi& ui = *mUi;
    SetUpForm(ui, Page());
    mZunFirstUpdateDone = 0;
    mZunInvalidIoRetries = kInvalidIoRetries;

    InitRegionViews();

    // The region menus with their sizes and tooltips.
    ui.mInConstraintsComboBox->clear();
    for (const RoiConstraintItem& item : RoiConstraintItems()) {
        if (item.text == nullptr) {
            ui.mInConstraintsComboBox->insertSeparator(ui.mInConstraintsComboBox->count());
            continue;
        }
        ui.mInConstraintsComboBox->addItem(TrStatus(item.text),
                                           QRect(item.kind, 0, item.width, item.height));
    }
    const QStringList& in = ttIn();
    mZunRoiTooltips = QStringList{in[0], in[1], " ",   in[2], in[3],  in[4],  in[5], in[6],
                                  " ",   in[7], in[8], in[9], in[10], in[11], in[12]};
    for (int i = 0; i < ui.mInConstraintsComboBox->count() && i < mZunRoiTooltips.size(); ++i)
        ui.mInConstraintsComboBox->setItemData(i, mZunRoiTooltips[i], Qt::ToolTipRole);

    // Connections; the region core's handlers are connected by the core.
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    OnUser(ui.mInConstraintsComboBox, activated, &ZunPanel::ZunSelectRoiConstraintSlot);
    OnUser(ui.mAudioInputSelectComboBox, activated, &ZunPanel::ZunSelectAudio);

    // The tab index, Update and Info tabs, the manufacturing rule; then the developer rule.
    InitSharedTabs(SharedTabsOf(ui), true);
    mDebugTabIndex = KeepDeveloperTab(ui.mZunDebugTab);
}

// --- Refresh ---

void ZunPanel::Update() {
    // What the refresh applies again is the converter's own, not the user's.
    const auto own = mState.Own().Taking(RoiEditStep::kRefresh);
    ForgetShownEdits();
    const CZun* m = ShownModel<CZun>();
    const bool busy = Host().EngineBusy();
    // Which converter this is shows at once, also while the rest of the refresh waits.
    RefreshSharedTabs();
    // While the converter reports input and output invalid, the region logic waits a little;
    // twice at most per connection. A refresh that comes while one already waits joins it:
    // only a re-read that is set going counts. The rest shows what the connection read at
    // once, and writes nothing.
    const bool valid = Host().ConfigValid();
    const bool active = m != nullptr && Host().IsConnected() && valid && !busy;
    const bool deferred =
        mState.Phase().ShowingDeferred() || (m != nullptr && m->InvalidIO() && !busy &&
                                             (mRetryTimer->isActive() || mZunInvalidIoRetries > 0));
    if (deferred && !mState.Phase().ShowingDeferred() && !mRetryTimer->isActive()) {
        --mZunInvalidIoRetries;
        mRetryTimer->start();
    }
    if (deferred ? mState.HoldDeferred(active) : mState.HoldRefresh(active))
        return;
    const auto showOnly = mState.Own().ShowingOnly(deferred);
    // The first refresh is the first one that ran, connected and read.
    const bool firstTime = active && !deferred && mZunFirstUpdateDone == 0;
    if (firstTime)
        mZunFirstUpdateDone = 1;

    Ui_ZunUi& ui = *mUi;
    if (active) {
        if (firstTime) {
            mRoiEdited = false;
            // Goes with the next write.
            Change(
                kEditMatteOn, 1, [](CZun& z) { z.SetRoiBGColorEnable(true, false); }, Send::kHold);
        }
        ShowOutputFormat(*m);
        ui.mImageSdiOutFormat->setText(ui.mOutVideoFormatComboBox->currentText());

        // Deferred, or without an input, the menus and regions show what the converter holds,
        // nothing applied: the input change applies it once an input appears.
        const bool held = deferred || mState.Held().NoInputMeasured();
        const bool matches = mState.Held().InputMatchesStored() || held;
        int constraint =
            matches ? Shown(kEditConstraint, [](const CZun& z) { return z.GetConstrainType(); })
                    : 0;
        const int fit = matches ? ShownFit() : 0;
        if (held) {
            // An index outside the menu, or its separator, is Auto.
            const QVector<RoiConstraintItem>& items = RoiConstraintItems();
            if (constraint < 0 || constraint >= items.size() || items[constraint].text == nullptr)
                constraint = 0;
            if (ui.mInConstraintsComboBox->currentIndex() != constraint)
                ui.mInConstraintsComboBox->setCurrentIndex(constraint);
            ui.mInConstraintsComboBox->setToolTip(mZunRoiTooltips.value(constraint));
            ShowHeldRegions();
        } else if (ui.mInConstraintsComboBox->currentIndex() != constraint || firstTime) {
            ui.mInConstraintsComboBox->setCurrentIndex(constraint);
            ZunSelectRoiConstraints(constraint, false);
        } else {
            RedrawInRegion();
        }
        ShowInputControls(*m, firstTime);
        if (!held)
            ShowFit(fit, firstTime);
        UpdateZunAudioTab();
        UpdateGenlockTab();
        SetButtonIconColor(MatteColor());
        // A fit code outside the menu shows as Auto: no stored fit applies.
        if (firstTime && !held && constraint != 0 && fit != 0 && FitInMenu(fit)) {
            QueueConfigBlockWrite(QString());
            qCDebug(lcPanel) << "UpdateZunUi for the first time";
        }
    }
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

// The deferred refresh of an invalid input and output (the core's retry timer) is a refresh,
// never a write, and only of settings that were read.

const char* ZunPanel::EditName(int key) const {
    return key == kEditAudioInput ? QT_TRANSLATE_NOOP("MainWindow", "Input Select")
                                  : RoiPanel::EditName(key);
}

void ZunPanel::Terminate() {
    mZunFirstUpdateDone = 0;
    mZunInvalidIoRetries = kInvalidIoRetries;
    ForgetImage();
}

// The audio input; the SMPTE range, map and conversion are the core's.
void ZunPanel::UpdateZunAudioTab() {
    Ui_ZunUi& ui = *mUi;
    const int audio = Host().IsConnected() && (TheModel() != nullptr || MayChange())
                          ? Shown(kEditAudioInput, [](const CZun& z) { return z.GetAudioInput(); })
                          : 0;
    if (ui.mAudioInputSelectComboBox->currentIndex() != audio)
        ui.mAudioInputSelectComboBox->setCurrentIndex(audio);
}

void ZunPanel::SetEnableState(bool enable, bool showStatus) {
    Ui_ZunUi& ui = *mUi;
    // Disabling runs once: the matte button is enabled and disabled with the panel alone.
    if (enable || ui.mOutColorButton->isEnabled() != enable) {
        const bool region = RegionControlsLive(enable);
        SetInputViewsEnable(region);
        ui.mSmpteRangeComboBox->setEnabled(enable);
        SetEnableColor(ui.mSmpteRangeLabel, enable);
        ui.mInScreenPickerButton->setEnabled(enable);
        SetOutputControlsEnable(region);
        ui.mOutColorButton->setEnabled(enable);
        // Each control (one or two widgets) with its label.
        const struct {
            QWidget* first;
            QWidget* second;
            QLabel* label;
        } groups[] = {
            {ui.mSharpBlankingCheckBox, nullptr, ui.mSharpBlankingLabel},
            {ui.mFlickerFilteringCheckBox, nullptr, ui.mFlickerFilteringLabel},
            {ui.mOutGenlockComboBox, nullptr, ui.mOutGenlockComboBoxLabel},
            {ui.mOutHDelaySlider, ui.mOutHDelaySpinner, ui.mOutHDelayLabel},
            {ui.mOutVDelaySlider, ui.mOutVDelaySpinner, ui.mOutVDelayLabel},
            {ui.mAudioInputSelectComboBox, nullptr, ui.mAudioInputSelectLabel},
            {ui.mAudioAnalogOutMapComboBox, nullptr, ui.mAudioAnalogOutMapLabel},
            {ui.mAudioHDMIConvRadio1, ui.mAudioHDMIConvRadio2, ui.mAudioHDMIConvLabel},
        };
        for (const auto& group : groups) {
            group.first->setEnabled(enable);
            if (group.second != nullptr)
                group.second->setEnabled(enable);
            SetEnableColor(group.label, enable);
        }
    }
    if (ui.mImageDviInEnabledLabel->isHidden() != showStatus)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             mPictureInView, mPictureOutView, ui.mImageDviInEnabledLabel, ui.mImageDviInSizeLabel,
             ui.mImageDviInRoiLabel, ui.mImageDviInAudioLabel, ui.mImageDviOutEnabledLabel,
             ui.mImageSdiOutFormat, ui.mImageSdiOutAudioLabel, ui.mImageSdiOutFitLabel,
             ui.mImageGenlockFormatLabel, ui.mImageSdiOutGenLock,
             ui.mOutGenlockComboBoxStatusLabel})
        w->setVisible(showStatus);
}

// --- Region of interest ---

void ZunPanel::ZunSelectRoiConstraintSlot(int index) {
    mRoiEdited = true;
    ZunSelectRoiConstraints(index, true);
}

void ZunPanel::ZunSelectRoiConstraints(int index, bool fromUser) {
    const QVector<RoiConstraintItem>& items = RoiConstraintItems();
    if (!MayChange() || index < 0 || index >= items.size() || items[index].text == nullptr)
        return;
    if (!mConstraintsMutex.tryLock())
        return;
    // A constraint the user did not choose follows another change: the panel's own edits.
    const auto follows = mState.Own().Following(RoiEditStep::kConstraint, fromUser);
    Ui_ZunUi& ui = *mUi;
    ui.mInConstraintsComboBox->setToolTip(mZunRoiTooltips.value(index));

    const RoiConstraintItem& item = items[index];
    int c = item.kind;
    QSize itemSize(item.width, item.height);
    if (item.followsOutput) {
        itemSize = OutputVideo();
    }
    const QSize screen(mInView->ScreenW(), mInView->ScreenH());
    QRect r = BeginConstraint(c, itemSize, fromUser);
    const QSize before = r.size();

    if (c == kRoiFixedAspect) {
        // A different fixed-aspect item re-fits the region to its aspect, keeping its corner.
        const int current = ui.mInConstraintsComboBox->currentIndex();
        if (lastFixedAspectIndex != current && !mRoi->mRoiInitPending) {
            lastFixedAspectIndex = current;
            mInView->SetRoiGeometry(r.x(), r.y(), r.width(), r.height());
            mInView->ChangeRoiFixAspect(RoiHitRight, 0, 0);
            r.setSize(QSize(mInView->RoiW(), mInView->RoiH()));
        }
    }
    int liveW = r.width();
    int liveH = r.height();
    if (c == kRoiAuto)
        mState.Held().InputSize(liveW, liveH);
    const ConstraintRegion applied =
        RegionForConstraint(RoiConstraintKind(c), r, itemSize, screen, QSize(liveW, liveH));
    if (applied.tooLarge) {
        index = kRoiVariable;
        c = kRoiVariable;
        WarnRegionClipped(kSizeWarning, screen, itemSize, index);
    }
    mRoi->mRoiInitPending = false;
    r = applied.region;

    const bool oldEnable = ShownRoiOutOn();
    const bool enable = c != kRoiAuto;
    ChangeRoiOn(enable, Send::kHold);
    if (enable || fromUser) {
        const auto code = static_cast<unsigned char>(index);
        Change(
            kEditConstraint, index, [code](CZun& z) { z.SetConstrainType(code, false); },
            Send::kHold);
        StoreIn(r, false);
        ChangeStoredFormat(Send::kHold);
        QueueBlockWrite();
    }
    if (fromUser && index != 0)
        WriteRoiPreferenceIndex(Key(kZunRow.constraintKey), index);
    UpdateInProxy(r.x(), r.y(), r.width(), r.height());
    FollowConstraint(enable, oldEnable, r.size() != before, fromUser);
    SetInputViewsEnable(true);
    StartConfigTimer();
    mConstraintsMutex.unlock();
}

void ZunPanel::ApplyConstraint(int index, bool fromUser) {
    ZunSelectRoiConstraints(index, fromUser);
}

void ZunPanel::ApplyModelConstraint(const CZun& m) {
    ZunSelectRoiConstraints(m.GetConstrainType(), false);
}

void ZunPanel::ZunSelectAudio(int index) {
    if (MayChange()) {
        Change(kEditAudioInput, index, [index](CZun& z) { z.SetAudioInput(index, false); });
        StartConfigTimer();
    }
}

// --- Status ---

StatusReads ZunPanel::StatusPlan() {
    // Status registers 0 to 63, in two reads; a failed first read ends it.
    StatusReads reads = StatusReads::InReadsOf(32, 64);
    reads.stopAtFailure = true;
    return reads;
}

void ZunPanel::UpdateStatus(bool registersRead) {
    const CZun* m = ShownModel<CZun>();
    if (m == nullptr || !registersRead || !Host().ConfigValid() || Host().EngineBusy() ||
        !Host().IsConnected())
        return;
    Ui_ZunUi& ui = *mUi;
    const ZunStatus s = DecodeZunStatus(Host().Registers());
    const bool connected = s.inputConnected;
    // The module type's release is not known here, which counts as above 1.1.
    if (connected && mRoiEdited)
        mRoiEdited = false;
    const bool matches = mState.Held().InputMatchesStored();
    const bool online = mInView->GetOnlineState();
    int W = mInView->ScreenW();
    int H = mInView->ScreenH();
    mState.Held().InputSize(W, H);

    if (!connected) {
        ui.mImageDviInEnabledLabel->setText(tr("Disconnected"));
        ui.mImageDviInSizeLabel->setText(QStringLiteral("0x0"));
        ui.mImageDviInRoiLabel->setText(QStringLiteral("Sel: 0x0"));
        InputGone();
    } else {
        if (W != mInView->ScreenW() || H != mInView->ScreenH() || !online ||
            s.inputText != ui.mImageDviInEnabledLabel->text()) {
            ui.mImageDviInSizeLabel->setText(QStringLiteral("%1x%2").arg(W).arg(H));
            mInView->SetScreenSize(W, H);
            mPictureInView->SetScreenSize(W, H);
            mState.Phase().InputChangeSeen();
        }
        RunInputChange(matches);
        ui.mImageDviInEnabledLabel->setText(s.inputText);
    }
    ui.mImageDviInAudioLabel->setText(s.imageDviInAudio.text);
    ui.mImageSdiOutAudioLabel->setText(
        ZunSdiOutAudioText(ui.mAudioInputSelectComboBox->currentIndex()));
    for (QLabel* label : {ui.mImageDviInEnabledLabel, ui.mImageDviInSizeLabel,
                          ui.mImageDviInRoiLabel, ui.mImageDviInAudioLabel})
        SetStatusColor(label, connected, true);
    if (online != connected) {
        SetInputViewsEnable(connected);
        SetOutputControlsEnable(connected);
    }
    ShowStatusTexts({{ui.mImageDviOutEnabledLabel, &s.imageDviOutEnabled},
                     {ui.mImageGenlockFormatLabel, &s.imageGenlockFormat},
                     {ui.mOutGenlockComboBoxStatusLabel, &s.outGenlockStatus},
                     {ui.mImageSdiOutGenLock, &s.imageSdiOutGenLock}});
    TryHVDelayEnable();
    ShowFpgaVersion(s.fpgaVersion);
    QueueInputReread();
}
