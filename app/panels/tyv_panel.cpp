// TYV panels: the class template of the TYV converters' panels on the region panel core; each
// twin is its row (tyv_hdmi_panel.cpp, tyv_dp_panel.cpp, tyv_dvi_panel.cpp, tyv_sdi_panel.cpp).
#include "tyv_panel.h"

#include "form_setup.h"
#include "log_categories.h"
#include "matrix_screen_proxy.h"
#include "panel_status.h"
#include "roi_region.h"
#include "roi_status.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "tyv_dp.h"
#include "tyv_dvi.h"
#include "tyv_hdmi.h"
#include "tyv_sdi.h"
#include "tyv_tooltips.h"
#include "ui_TyvDpUi.h"
#include "ui_TyvDviUi.h"
#include "ui_TyvHdmiUi.h"
#include "ui_TyvSdiUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <iterator>
#include <type_traits>
#include <utility>

namespace {

constexpr int kRetries = 2;
constexpr int kMatrixChoices = 20;

// Selection menu indices with a meaning of their own.
constexpr int kSelectionAuto = 0;
constexpr int kSelectionVariable = 1;
constexpr int kSelectionFixedAspect = 2;
constexpr int kSelectionFixedSize = 3;
constexpr int kSelectionSdiOut = 4;

// The shared audio menu's "None" item (models/roi_region.h).
constexpr int kSharedAudioNone = 3;

// The matrix's selected cell before and after Apply.
const QColor kCellPending(230, 245, 155);
const QColor kCellApplied(193, 235, 192);
const QColor kCellFill(205, 203, 254);

// The EDID preferred format codes by menu index.
const int kEdidFormats[] = {0, 4, 6, 7, 9, 10, 12};

// A menu's items with their region data and tooltips.
void FillRegionMenu(QComboBox& menu, const QVector<RoiConstraintItem>& items,
                    const QStringList& tips) {
    menu.clear();
    for (const RoiConstraintItem& item : items)
        menu.addItem(TrStatus(item.text), QRect(item.kind, 0, item.width, item.height));
    for (int i = 0; i < menu.count() && i < tips.size(); ++i)
        menu.setItemData(i, tips[i], Qt::ToolTipRole);
}

// An index of a list of count items, or fallback when it is outside (an edited preference).
int IndexOr(int index, int count, int fallback) {
    return index >= 0 && index < count ? index : fallback;
}

int ToInt(const QLineEdit* edit) {
    return edit->text().toInt();
}

// An audio menu index as the shared menu's, for a menu whose "None" item sits at noneIndex,
// and back.
int SharedAudioIndex(int index, int noneIndex) {
    if (index == noneIndex)
        return kSharedAudioNone;
    return index > noneIndex ? index - 1 : index;
}

int AudioMenuIndex(int shared, int noneIndex) {
    if (shared == kSharedAudioNone)
        return noneIndex;
    return shared >= noneIndex ? shared + 1 : shared;
}

// Whether a twin's form has the HDMI-input converters' own controls: the SMPTE range, the
// screen picker, the audio input menu with its conversion choice, and the EDID menus.
template <class Ui>
constexpr bool kInputControls = kRoiInputControls<Ui>;

// The core's row of a twin's.
template <class Ui>
RoiPanelRow<Ui> CoreRow(const TyvPanelRow<Ui>& row) {
    return {row.name,
            "SelectRoiConstraintTypeIndex",
            kSelectionVariable,
            kFitAspect,
            "Fixed Aspect",
            kSelectionFixedAspect,
            TyvFitTooltips,
            row.inRoi,
            row.live,
            row.inputKind,
            row.rasterFormatNames,
            row.shortWaitMs,
            row.locksToInput,
            row.hDelayInTens,
            row.delaysClampToLimit,
            row.outHintAlways,
            row.oversizeOutShowsRaster};
}

// A model's sync-mode flag; false for a model without one.
template <class Model>
auto SyncModeOf(const Model& m, int) -> decltype(bool(m.GetSyncMode())) {
    return m.GetSyncMode();
}
template <class Model>
bool SyncModeOf(const Model&, long) {
    return false;
}

// The settings of the family's edits as the user knows them, in the order of their keys.
const char* const kTyvEditNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Rotation"),
    QT_TRANSLATE_NOOP("MainWindow", "Horizontal Flip"),
    QT_TRANSLATE_NOOP("MainWindow", "Vertical Flip"),
    QT_TRANSLATE_NOOP("MainWindow", "Frame Delay"),
    QT_TRANSLATE_NOOP("MainWindow", "Auto Bypass Mode"),
    QT_TRANSLATE_NOOP("MainWindow", "audio input"),
    QT_TRANSLATE_NOOP("MainWindow", "Mute Delay"),
    QT_TRANSLATE_NOOP("MainWindow", "Loss of Input"),
    QT_TRANSLATE_NOOP("MainWindow", "Preferred Video Format"),
    QT_TRANSLATE_NOOP("MainWindow", "YCbCr Support"),
    QT_TRANSLATE_NOOP("MainWindow", "Max Audio Channels"),
};

} // namespace

template <class Ui, class Model>
TyvPanel<Ui, Model>::TyvPanel(PanelHost& host, int type, QWidget* page, const TyvPanelRow<Ui>& row)
    : Base(host, type, page, CoreRow(row))
    , mRow(row) {}

template <class Ui, class Model>
TyvPanel<Ui, Model>::~TyvPanel() = default;

// --- Set-up ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::Init() {
    mUi = std::make_unique<Ui>();
    Ui& ui = *mUi;
    SetUpForm(ui, this->Page());
    mUpdateCount = 0;
    mRetryCount = kRetries;
    this->InitRegionViews();

    const QSize inScreen(1920, 1200);
    const QRect inRegion(440, 360, 720, 480);
    QWidget*& matrixPlace = ui.mMonitorMatrixScreenProxy;
    mMatrixView = new MatrixScreenProxy(matrixPlace->parentWidget(), matrixPlace->geometry());
    mMatrixView->setObjectName(matrixPlace->objectName());
    delete matrixPlace;
    matrixPlace = nullptr;
    mMatrixView->SetScreenSize(inScreen.width(), inScreen.height());
    mMatrixView->SetRoiGeometry(inRegion.x(), inRegion.y(), inRegion.width(), inRegion.height());
    mMatrixView->SetScreenFillColor(Qt::black);
    mMatrixView->SetBorderColor(kRoiInViewColors.border);
    mMatrixView->SetMatrixCellFillColor(kCellFill);
    mMatrixView->SetSelectedCellFillColor(kCellApplied);
    mMatrixView->SetEditable(false);
    mMatrixView->show();
    UpdateMonitorMatrixValues();

    FillRegionMenu(*ui.mInConstraintsComboBox, TyvSelectionItems(), TyvSelectionTooltips());
    FillRegionMenu(*ui.mInFixedAspectsComboBox, TyvFixedAspectItems(), TyvFixedAspectTooltips());
    FillRegionMenu(*ui.mInFixedSizesComboBox, TyvFixedSizeItems(), TyvFixedSizeTooltips());
    // The fixed aspect and size choices share one place: at most one shows, also before the
    // first read of the settings.
    ShowFixedChoices(ui.mInConstraintsComboBox->currentIndex());
    ui.mRotationComboBox->clear();
    for (int i = 0; i < 4; ++i)
        ui.mRotationComboBox->addItem(QStringLiteral("%1%2").arg(i * 90).arg(QChar(0x00B0)), i);
    ui.mRowsComboBox->clear();
    ui.mColumnsComboBox->clear();
    ui.mBezelComboBox->clear();
    for (int i = 0; i < kMatrixChoices; ++i) {
        ui.mRowsComboBox->addItem(QString::number(i + 1));
        ui.mColumnsComboBox->addItem(QString::number(i + 1));
        ui.mBezelComboBox->addItem(QString::number(i));
    }

    // Connections; the region core's handlers are connected by the core.
    using Self = TyvPanel<Ui, Model>;
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    const auto spun = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto on = [this](auto* sender, auto signal, auto handler) {
        this->OnUser(sender, signal, handler);
    };
    on(ui.mInConstraintsComboBox, activated, &Self::SelectRoiConstraintSlot);
    on(ui.mInFixedAspectsComboBox, activated, &Self::SelectRoiFixedAspectSlot);
    on(ui.mInFixedSizesComboBox, activated, &Self::SelectRoiFixedSizeSlot);
    on(ui.mSaveRoiCheckBox, &QCheckBox::stateChanged, &Self::SetSaveRoi);
    on(ui.mRotationComboBox, activated, &Self::SelectRotation);
    on(ui.mHorizontalFlipCheckBox, &QCheckBox::stateChanged, &Self::CheckHorizontalFlip);
    on(ui.mVerticalFlipCheckBox, &QCheckBox::stateChanged, &Self::CheckVerticalFlip);
    on(ui.mFrameDelayCheckBox, &QCheckBox::stateChanged, &Self::CheckFrameDelay);
    on(ui.mRoiEdgeCheckBox, &QCheckBox::stateChanged, &Self::RoiEdgeFiltering);
    on(ui.mRowsComboBox, activated, &Self::SelectMatrixRows);
    on(ui.mColumnsComboBox, activated, &Self::SelectMatrixCols);
    on(ui.mBezelComboBox, activated, &Self::SelectMatrixBezel);
    on(ui.mMonitorMatrixApplyPushButton, &QPushButton::clicked,
       &Self::ApplyMonitorMatrixButtonChanged);
    on(mMatrixView, &ScreenProxy::MouseDown, &Self::MatixCellSelect);
    on(ui.mAudioMuteDelaySlider, &QSlider::valueChanged, &Self::MuteDelay);
    on(ui.mAudioMuteDelaySpinBox, spun, &Self::MuteDelay);
    on(ui.mMuteBlackComboBox, activated, &Self::MuteOnBlack);
    if constexpr (kInputControls<Ui>) {
        on(ui.mAudioInputSelectComboBox, activated, &Self::SelectAudio);
        on(ui.mEDIDColorSpaceComboBox, activated, &Self::EDIDColorSpace);
        on(ui.mEDIDAudioChComboBox, activated, &Self::EDIDAudCh);
        on(ui.mEDIDFormatComboBox, activated, &Self::EDIDFormat);
    }
    InitOwnControls();

    // The tab index, Update and Info tabs, the manufacturing rule; then the developer rule.
    this->InitSharedTabs(SharedTabsOf(ui), true);
    this->mDebugTabIndex = this->KeepDeveloperTab(ui.*mRow.debugTab);
}

template <class Ui, class Model>
const char* TyvPanel<Ui, Model>::EditName(int key) const {
    static_assert(std::size(kTyvEditNames) == kEditTwin - Base::kEditOwn);
    const char* name = EditNameAmong(key, Base::kEditOwn, kTyvEditNames);
    return name != nullptr ? name : Base::EditName(key);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::Terminate() {
    mUpdateCount = 0;
    mRetryCount = kRetries;
    mLastInputText.clear();
    this->ForgetImage();
    if (mConfigTimer != nullptr)
        mConfigTimer->stop();
    if (mRetryTimer != nullptr)
        mRetryTimer->stop();
}

// --- Refresh ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::Update() {
    // What the refresh applies again is the converter's own, not the user's.
    const auto own = this->mState.Own().Taking(RoiEditStep::kRefresh);
    this->ForgetShownEdits();
    const Model* m = this->template ShownModel<Model>();
    const bool busy = Host().EngineBusy();
    // Which converter this is shows at once, also while the rest of the refresh waits: not the
    // form's sample serial number, nor the last converter's.
    RefreshSharedTabs();
    // While the converter measures no input, the region logic waits a little, twice at most
    // until the panel is left; the rest shows what the connection read at once, and writes
    // nothing.
    const bool valid = Host().ConfigValid();
    const bool active = m != nullptr && Host().IsConnected() && valid && !busy;
    const bool deferred = this->mState.Phase().ShowingDeferred() ||
                          (m != nullptr && m->InvalidIO() && mRetryCount > 0 && !busy);
    if (deferred && !this->mState.Phase().ShowingDeferred()) {
        --mRetryCount;
        if (!mRetryTimer->isActive())
            mRetryTimer->start(mRow.shortWaitMs);
    }
    if (deferred ? this->mState.HoldDeferred(active) : this->mState.HoldRefresh(active))
        return;
    const auto showOnly = this->mState.Own().ShowingOnly(deferred);
    // A refresh with nothing to show (no settings read yet after a switch) leaves the first
    // refresh to the one that applies the converter's selection: the menus a refresh without a
    // source showed were never applied, and the region boxes would keep the last converter's.
    bool firstTime = false;
    if (mUpdateCount == 0 && active && !deferred) {
        mUpdateCount = 1;
        firstTime = true;
    }

    Ui& ui = *mUi;
    if (active) {
        if (firstTime) {
            mRoiEdited = false;
            // Goes with the next write.
            this->Change(
                Base::kEditMatteOn, 1, [](Model& t) { t.SetRoiBGColorEnable(true, false); },
                Send::kHold);
        }
        this->ShowOutputFormat(*m);
        if (m->GetClockTooHigh() || SyncModeOf(*m, 0)) {
            ui.mImageSdiOutFormat->setText(TrStatus("Disabled"));
            SetStatusColor(ui.mImageSdiOutFormat, false, true);
        } else {
            ui.mImageSdiOutFormat->setText(ui.mOutVideoFormatComboBox->currentText());
            SetStatusColor(ui.mImageSdiOutFormat, true, false);
        }

        // Without an input the region shows as the converter holds it and nothing of it is
        // written: the input change applies it once an input appears.
        const bool noInput = this->mState.Held().NoInputMeasured();
        // Deferred, or without an input, the menus and regions show what the converter holds,
        // nothing applied.
        const bool held = deferred || noInput;
        int mode = 0;
        int aspect = 0;
        int size = 0;
        int fit = 0;
        if (this->mState.Held().InputMatchesStored() || held) {
            ShownConstraint(mode, aspect, size);
            fit = this->ShownFit();
        }
        if (held) {
            mode = IndexOr(mode, ui.mInConstraintsComboBox->count(), kSelectionAuto);
            aspect = IndexOr(aspect, ui.mInFixedAspectsComboBox->count(), 0);
            size = IndexOr(size, ui.mInFixedSizesComboBox->count(), 0);
        }
        bool changed = false;
        if (ui.mInConstraintsComboBox->currentIndex() != mode || firstTime) {
            ui.mInConstraintsComboBox->setCurrentIndex(mode);
            changed = true;
        }
        if (mode == kSelectionFixedAspect &&
            (ui.mInFixedAspectsComboBox->currentIndex() != aspect || firstTime)) {
            ui.mInFixedAspectsComboBox->setCurrentIndex(aspect);
            changed = true;
        }
        if (mode == kSelectionFixedSize &&
            (ui.mInFixedSizesComboBox->currentIndex() != size || firstTime)) {
            ui.mInFixedSizesComboBox->setCurrentIndex(size);
            changed = true;
        }
        ShowFixedChoices(mode);
        if (held) {
            ui.mInConstraintsComboBox->setToolTip(TyvSelectionTooltips().value(mode));
            this->ShowHeldRegions();
        } else if (changed) {
            SelectRoiConstraints(mode, aspect, size, false);
        } else {
            this->RedrawInRegion();
        }
        this->ShowInputControls(*m, firstTime);
        if (!held)
            this->ShowFit(fit, firstTime);
        const int rotation = Shown(kEditRotation, [](const Model& t) { return t.GetRotation(); });
        if (ui.mRotationComboBox->currentIndex() != rotation)
            ui.mRotationComboBox->setCurrentIndex(rotation);
        CheckSaveRoi(Shown(kEditSaveRoi, [](const Model& t) { return t.GetSaveRoi(); }) ? 0 : 1);
        const std::pair<QCheckBox*, bool> switches[] = {
            {ui.mVerticalFlipCheckBox,
             Shown(kEditVFlip, [](const Model& t) { return t.GetVerticalFlip(); }) != 0},
            {ui.mHorizontalFlipCheckBox,
             Shown(kEditHFlip, [](const Model& t) { return t.GetHorizontalFlip(); }) != 0},
            {ui.mFrameDelayCheckBox,
             Shown(kEditFrameDelay, [](const Model& t) { return t.GetFrameDelayChecked(); }) != 0}};
        for (const auto& [box, checked] : switches) {
            if (box->isChecked() != checked) {
                const QSignalBlocker block(box);
                box->setChecked(checked);
            }
        }
        if constexpr (kInputControls<Ui>) {
            const int space =
                Shown(kEditEdidSpace, [](const Model& t) { return t.GetEDIDSampStr(); });
            if (ui.mEDIDColorSpaceComboBox->currentIndex() != space)
                ui.mEDIDColorSpaceComboBox->setCurrentIndex(space);
            const int channels =
                Shown(kEditEdidChannels, [](const Model& t) { return t.GetEDIDMaxAudioChannel(); });
            if (ui.mEDIDAudioChComboBox->currentIndex() != channels)
                ui.mEDIDAudioChComboBox->setCurrentIndex(channels);
            const int format =
                Shown(kEditEdidFormat, [](const Model& t) { return t.GetEDIDFormat(); });
            for (int i = 0; i < int(std::size(kEdidFormats)); ++i)
                if (kEdidFormats[i] == format && ui.mEDIDFormatComboBox->currentIndex() != i)
                    ui.mEDIDFormatComboBox->setCurrentIndex(i);
        }
        UpdateOwnControls(*m, firstTime);
        UpdateAudioTab();
        this->UpdateGenlockTab();
        this->SetButtonIconColor(this->MatteColor());
        if (mRow.storesFormatOnRefresh && !held)
            this->ChangeStoredFormat(Send::kNow);
        // Last: the link has the model from here on.
        // A fit code outside the menu shows as Auto: no stored fit applies.
        if (firstTime && !held && mode != 0 && fit != 0 && this->FitInMenu(fit)) {
            this->QueueConfigBlockWrite(TrStatus("Could not write the settings."));
            qCDebug(lcPanel).noquote()
                << QStringLiteral("Update%1Ui for the first time").arg(mRow.name);
        }
    }
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::ShowFixedChoices(int constraint) {
    Ui& ui = *mUi;
    ui.mInFixedAspectsLabel->setVisible(constraint == kSelectionFixedAspect);
    ui.mInFixedAspectsComboBox->setVisible(constraint == kSelectionFixedAspect);
    ui.mInFixedSizesLabel->setVisible(constraint == kSelectionFixedSize);
    ui.mInFixedSizesComboBox->setVisible(constraint == kSelectionFixedSize);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateAudioTab() {
    const Model* m = TheModel();
    Ui& ui = *mUi;
    if constexpr (kInputControls<Ui>) {
        const int audio = AudioMenuIndex(
            Host().IsConnected() && m != nullptr
                ? Shown(kEditAudioIndex,
                        [](const Model& t) {
                            return RoiAudioIndexOf(t.GetAudioSelectAnalog(), t.GetAudioMuteHDMI(),
                                                   t.GetAudioMute());
                        })
                : 0,
            mRow.audioNoneIndex);
        if (ui.mAudioInputSelectComboBox->currentIndex() != audio)
            ui.mAudioInputSelectComboBox->setCurrentIndex(audio);
    }
    if (m == nullptr)
        return;
    const int black =
        Shown(kEditMuteOnBlack, [](const Model& t) { return t.GetAudioMuteOnBlack(); });
    if (ui.mMuteBlackComboBox->currentIndex() != black)
        ui.mMuteBlackComboBox->setCurrentIndex(black);
    UpdateAudioMuteDelay(
        Shown(kEditMuteDelay, [](const Model& t) { return t.GetAudioMuteDelay(); }));
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateAudioMuteDelay(int v) {
    SetSliderAndSpin(mUi->mAudioMuteDelaySlider, mUi->mAudioMuteDelaySpinBox, v);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetEnableState(bool enable, bool showStatus) {
    Ui& ui = *mUi;
    // Disabling runs once: the matte button is enabled and disabled with the panel alone.
    if (enable || ui.mOutColorButton->isEnabled() != enable) {
        const bool region = this->RegionControlsLive(enable);
        SetInputControlsEnable(region);
        if constexpr (kInputControls<Ui>) {
            const std::initializer_list<QWidget*> own = {
                ui.mSmpteRangeComboBox,  ui.mInScreenPickerButton, ui.mAudioInputSelectComboBox,
                ui.mAudioHDMIConvRadio1, ui.mAudioHDMIConvRadio2,  ui.mEDIDColorSpaceComboBox,
                ui.mEDIDAudioChComboBox, ui.mEDIDFormatComboBox};
            for (QWidget* w : own)
                w->setEnabled(enable);
            for (QWidget* w :
                 {ui.mSmpteRangeLabel, ui.mAudioInputSelectLabel, ui.mAudioHDMIConvLabel})
                SetEnableColor(w, enable);
        }
        SetOutputControlsEnable(region);
        const std::initializer_list<QWidget*> controls = {ui.mOutColorButton,
                                                          ui.mSharpBlankingCheckBox,
                                                          ui.mFlickerFilteringCheckBox,
                                                          ui.mRotationComboBox,
                                                          ui.mVerticalFlipCheckBox,
                                                          ui.mHorizontalFlipCheckBox,
                                                          ui.mFrameDelayCheckBox,
                                                          ui.mOutGenlockComboBox,
                                                          ui.mOutHDelaySlider,
                                                          ui.mOutHDelaySpinner,
                                                          ui.mOutVDelaySlider,
                                                          ui.mOutVDelaySpinner,
                                                          ui.mAudioAnalogOutMapComboBox,
                                                          ui.mAudioMuteDelaySlider,
                                                          ui.mAudioMuteDelaySpinBox,
                                                          ui.mRoiEdgeCheckBox,
                                                          ui.mRowsComboBox,
                                                          ui.mColumnsComboBox,
                                                          ui.mBezelComboBox,
                                                          ui.mMonitorMatrixApplyPushButton};
        for (QWidget* w : controls)
            w->setEnabled(enable);
        if constexpr (kInputControls<Ui>) {
            if (mRow.edidFollowsEnable)
                for (QWidget* w : std::initializer_list<QWidget*>{ui.mEDIDColorSpaceComboBox,
                                                                  ui.mEDIDAudioChComboBox,
                                                                  ui.mEDIDFormatComboBox})
                    w->setEnabled(enable);
        }
        // The slider and the check box carry their own colour.
        const std::initializer_list<QWidget*> coloured = {
            ui.mSharpBlankingLabel,      ui.mFlickerFilteringLabel,
            ui.mOutGenlockComboBoxLabel, ui.mOutHDelayLabel,
            ui.mOutVDelayLabel,          ui.mAudioAnalogOutMapLabel,
            ui.mAudioMuteDelaySlider,    ui.mRoiEdgeCheckBox,
            ui.mRotationComboBoxLabel,   ui.mRotationComboBoxStatusLabel,
            ui.mFrameDelayLabel,         ui.mHorizontalFlipLabel,
            ui.mVerticalFlipLabel,       ui.mMonitorMatrixPromptLabel,
            ui.mRowsComboBoxLabel,       ui.mColumnsComboBoxLabel,
            ui.mBezelComboBoxLabel};
        for (QWidget* w : coloured)
            SetEnableColor(w, enable);
        EnableOwnControls(enable);
    }
    if (Label(mRow.inEnabled)->isHidden() != showStatus)
        return;
    ShowOwnStatus(showStatus);
    QList<QWidget*> status = {mPictureInView,
                              mPictureOutView,
                              ui.mImageSdiOutFormat,
                              ui.mImageSdiOutFitLabel,
                              ui.mImageGenlockFormatLabel,
                              ui.mImageSdiOutGenLock,
                              ui.mImageFrameDelayLabel,
                              ui.mImageProcessingLimitLabel,
                              ui.mImageProcessingLimitLabel_2,
                              ui.mOutGenlockComboBoxStatusLabel};
    for (QLabel* Ui::*label :
         {mRow.inEnabled, mRow.inSize, mRow.inRoi, mRow.inAudio, mRow.outEnabled})
        if (label != nullptr)
            status << Label(label);
    if constexpr (kInputControls<Ui>)
        status << ui.mImageSdiOutAudioLabel;
    for (QWidget* w : status)
        w->setVisible(showStatus);
}

// --- Live reads ---

// Both flags are read whatever the first says.
// The live input size, or fallback when it cannot be read.
// --- The model's regions ---

// Stores a region; with send the last setter writes the block.
// Shrinks a region to the input view's aspect, keeping its corner.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::ConformToAspect(QRect& r) {
    mInView->SetRoiGeometry(r.x(), r.y(), r.width(), r.height());
    mInView->ChangeRoiFixAspect(RoiHitRight, 0, 0);
    r.setSize(QSize(mInView->RoiW(), mInView->RoiH()));
}

// --- Region of interest ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRoiConstraintSlot(int index) {
    mRoiEdited = true;
    ShowFixedChoices(index);
    SelectRoiConstraints(index, mUi->mInFixedAspectsComboBox->currentIndex(),
                         mUi->mInFixedSizesComboBox->currentIndex(), true);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRoiFixedAspectSlot(int index) {
    mRoiEdited = true;
    if (mUi->mInConstraintsComboBox->currentIndex() == kSelectionFixedAspect)
        SelectRoiConstraints(kSelectionFixedAspect, index,
                             mUi->mInFixedSizesComboBox->currentIndex(), true);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRoiFixedSizeSlot(int index) {
    mRoiEdited = true;
    if (mUi->mInConstraintsComboBox->currentIndex() == kSelectionFixedSize)
        SelectRoiConstraints(kSelectionFixedSize, mUi->mInFixedAspectsComboBox->currentIndex(),
                             index, true);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRoiConstraints(int constraint, int aspect, int size,
                                               bool fromUser) {
    if (!this->MayChange())
        return;
    const QVector<RoiConstraintItem>& selections = TyvSelectionItems();
    const QVector<RoiConstraintItem>& aspects = TyvFixedAspectItems();
    const QVector<RoiConstraintItem>& sizes = TyvFixedSizeItems();
    // Indices from outside the menus (the module, the preferences) are their defaults.
    constraint = IndexOr(constraint, selections.size(), kSelectionAuto);
    aspect = IndexOr(aspect, aspects.size(), 0);
    size = IndexOr(size, sizes.size(), 0);
    if (!mConstraintsMutex.tryLock())
        return;
    // A constraint the user did not choose follows another change: the panel's own edits.
    const auto follows = this->mState.Own().Following(RoiEditStep::kConstraint, fromUser);
    Ui& ui = *mUi;
    ui.mInConstraintsComboBox->setToolTip(TyvSelectionTooltips().value(constraint));
    ui.mInFixedAspectsComboBox->setToolTip(TyvFixedAspectTooltips().value(aspect));
    ui.mInFixedSizesComboBox->setToolTip(TyvFixedSizeTooltips().value(size));

    const RoiConstraintItem& chosen = selections[constraint];
    int mode = chosen.kind;
    QSize itemSize(chosen.width, chosen.height);
    if (mode == kRoiFixedAspect)
        itemSize = QSize(aspects[aspect].width, aspects[aspect].height);
    else if (mode == kRoiFixedSize)
        itemSize = QSize(sizes[size].width, sizes[size].height);
    if (chosen.followsOutput)
        itemSize = OutputVideo();
    const QSize screen(mInView->ScreenW(), mInView->ScreenH());
    QRect r = this->BeginConstraint(mode, itemSize, fromUser);
    const QSize before = r.size();

    // A new selection, or a new fixed aspect, re-fits the region to the view's aspect.
    const int shown = ui.mInConstraintsComboBox->currentIndex();
    if (shown != mPrevConstraintIndex && !mRoi->mRoiInitPending) {
        mPrevConstraintIndex = shown;
        ConformToAspect(r);
    }
    const int shownAspect = ui.mInFixedAspectsComboBox->currentIndex();
    if (mode == kRoiFixedAspect && shownAspect != mPrevFixedAspectIndex && !mRoi->mRoiInitPending) {
        mPrevFixedAspectIndex = shownAspect;
        ConformToAspect(r);
    }
    const ConstraintRegion applied =
        RegionForConstraint(RoiConstraintKind(mode), r, itemSize, screen, LiveInputOr(screen));
    if (applied.tooLarge) {
        constraint = kSelectionVariable;
        this->WarnRegionClipped(mRow.sizeWarning, screen, itemSize, constraint);
    }
    mRoi->mRoiInitPending = false;
    r = applied.region;

    const bool outWasOn = this->ShownRoiOutOn();
    const bool on = mode != kRoiAuto;
    this->ChangeRoiOn(on, Send::kHold);
    if (on || fromUser) {
        // A combination without a code leaves the code as it was.
        const int code = TyvConstraintCode(constraint, aspect, size);
        if (code >= 0) {
            const auto type = static_cast<unsigned char>(constraint);
            const auto fixedAspect = static_cast<unsigned char>(aspect);
            const auto fixedSize = static_cast<unsigned char>(size);
            this->Change(
                Base::kEditConstraint, code,
                [type, fixedAspect, fixedSize](Model& t) {
                    t.SetConstrainType(type, fixedAspect, fixedSize, false);
                },
                Send::kHold);
        }
        StoreIn(r, false);
        this->ChangeStoredFormat(Send::kHold);
        this->QueueBlockWrite();
    }
    if (fromUser && constraint != kSelectionAuto) {
        WriteRoiPreferenceIndex(Key("SelectRoiConstraintTypeIndex"), constraint);
        if (constraint == kSelectionFixedAspect)
            WriteRoiPreferenceIndex(Key("SelectRoiFixedAspectIndex"), aspect);
        if (constraint == kSelectionFixedSize)
            WriteRoiPreferenceIndex(Key("SelectRoiFixedSizeIndex"), size);
    }
    UpdateInProxy(r.x(), r.y(), r.width(), r.height());
    this->FollowConstraint(on, outWasOn, r.size() != before, fromUser);
    SetInputControlsEnable(this->RegionControlsLive(true));
    StartConfigTimer();
    mConstraintsMutex.unlock();
}

// A fit inside the throttle's 25 ms waits for it (the last request wins) and then runs only
// while the panel may write; a fit asked for while one runs does nothing.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetInputControlsEnable(bool enable) {
    Ui& ui = *mUi;
    SetRoiInputControlsEnable(ui, *mInView, *mPictureInView, enable);
    // The fixed choices follow the selection menu.
    for (QWidget* w : {static_cast<QWidget*>(ui.mInFixedAspectsComboBox),
                       static_cast<QWidget*>(ui.mInFixedSizesComboBox)})
        w->setEnabled(enable);
    SetEnableColor(ui.mInFixedAspectsLabel, enable);
    SetEnableColor(ui.mInFixedSizesLabel, enable);
    ui.mImageProcessingLimitLabel->setVisible(enable);
    ui.mImageProcessingLimitLabel_2->setVisible(enable);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckSaveRoi(int on) {
    if (!this->MayChange())
        return;
    QCheckBox* box = mUi->mSaveRoiCheckBox;
    // Not blocked: a changed box runs its own handler, which writes the block.
    box->setText(SwitchText(on != 0));
    box->setChecked(on != 0);
    const bool save = on == 0;
    // The refresh's own write where the row says so: the value as shown.
    if (mRow.saveRoiSends)
        this->Change(
            kEditSaveRoi, save, [save](Model& t) { t.SetSaveRoi(save, false); }, Send::kNow);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetSaveRoi(int state) {
    if (this->MayChange()) {
        const bool save = state == Qt::Unchecked;
        this->Change(kEditSaveRoi, save, [save](Model& t) { t.SetSaveRoi(save, false); });
        StartCustomTimer(mRow.saveRoiWaitMs);
    }
}

// --- Region editing ---

// The release writes the region the view shows, so a step the throttle held back is not lost
// and the view does not jump back to it.
// A spin box's value limited by its view and stored with a direct write; false without a
// connection.
// A typed width or height; at a fixed aspect the other side follows.
// Centring never gives a negative offset: a region larger than the input starts at 0.
// --- Screen picker and monitor matrix ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateMonitorMatrixValues() {
    int values[4] = {};
    mMatrixView->CalculateSelectedCellValues(values[0], values[1], values[2], values[3]);
    Ui& ui = *mUi;
    QLineEdit* const edits[] = {ui.mMonitorMatrixXLineEdit, ui.mMonitorMatrixYLineEdit,
                                ui.mMonitorMatrixWLineEdit, ui.mMonitorMatrixHLineEdit};
    for (int i = 0; i < 4; ++i)
        if (ToInt(edits[i]) != values[i])
            edits[i]->setText(QString::number(values[i]));
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectMatrixRows(int index) {
    mMatrixView->SetSelectedCellFillColor(kCellPending);
    mMatrixView->SetRows(index + 1);
    UpdateMonitorMatrixValues();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectMatrixCols(int index) {
    mMatrixView->SetSelectedCellFillColor(kCellPending);
    mMatrixView->SetCols(index + 1);
    UpdateMonitorMatrixValues();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectMatrixBezel(int index) {
    mMatrixView->SetBezel(index);
    UpdateMonitorMatrixValues();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::MatixCellSelect() {
    mMatrixView->SetSelectedCellFillColor(kCellPending);
    mMatrixView->update();
    UpdateMonitorMatrixValues();
}

// The cell becomes the input region; a cell the bezel leaves no room in is held to the views'
// smallest region.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::ApplyMonitorMatrixButtonChanged() {
    mMatrixView->SetSelectedCellFillColor(kCellApplied);
    Ui& ui = *mUi;
    {
        const QSignalBlocker block(ui.mInConstraintsComboBox);
        ui.mInConstraintsComboBox->setCurrentIndex(kSelectionVariable);
    }
    SelectRoiConstraintSlot(kSelectionVariable);
    const QRect cell =
        MatrixCellRegion(ToInt(ui.mMonitorMatrixXLineEdit), ToInt(ui.mMonitorMatrixYLineEdit),
                         ToInt(ui.mMonitorMatrixWLineEdit), ToInt(ui.mMonitorMatrixHLineEdit));
    UpdateInProxy(cell.x(), cell.y(), cell.width(), cell.height());
    InScreenProxyRoiChanged(cell);
    mMatrixView->update();
    UpdateMonitorMatrixValues();
}

// --- Output controls ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRotation(int index) {
    if (this->MayChange()) {
        this->Change(kEditRotation, index, [index](Model& t) { t.SetRotation(index, false); });
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckFrameDelay(int state) {
    if (this->MayChange()) {
        const bool on = state != Qt::Unchecked;
        this->Change(kEditFrameDelay, on, [on](Model& t) { t.SetFrameDelay(on, false); });
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckHorizontalFlip(int state) {
    if (this->MayChange()) {
        mUi->mHorizontalFlipCheckBox->setText(SwitchText(state != Qt::Unchecked));
        const bool on = state != Qt::Unchecked;
        this->Change(kEditHFlip, on, [on](Model& t) { t.SetHorizontalFlip(on, false); });
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckVerticalFlip(int state) {
    if (this->MayChange()) {
        mUi->mVerticalFlipCheckBox->setText(SwitchText(state != Qt::Unchecked));
        const bool on = state != Qt::Unchecked;
        this->Change(kEditVFlip, on, [on](Model& t) { t.SetVerticalFlip(on, false); });
        StartConfigTimer();
    }
}

// Raster edge filtering on is sharp blanking off.
// The model's flag is set while region edge filtering is off.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::RoiEdgeFiltering(int state) {
    if (this->MayChange()) {
        mUi->mRoiEdgeCheckBox->setText(SwitchText(state != Qt::Unchecked));
        const bool flag = state == Qt::Unchecked;
        this->Change(Base::kEditRoiEdge, flag,
                     [flag](Model& t) { t.SetRoiEdgeFiltering(flag, false); });
        StartConfigTimer();
    }
}

// --- Genlock, delays, audio and EDID ---

// The HDMI-input converters' audio and EDID controls; a twin without them has no such slots
// connected.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectAudio(int index) {
    if constexpr (kInputControls<Ui>) {
        if (this->MayChange()) {
            const int shared = SharedAudioIndex(index, mRow.audioNoneIndex);
            const RoiAudioFlags flags = RoiAudioFlagsOf(shared);
            // "None" keeps the other flags: the menu shows it while muted, whatever they are.
            this->Change(kEditAudioIndex,
                         flags.keepsOthers
                             ? kSharedAudioNone
                             : RoiAudioIndexOf(flags.analog, flags.muteHdmi, flags.mute),
                         [flags](Model& t) {
                             if (!flags.keepsOthers) {
                                 t.SetAudioSelectAnalog(flags.analog, false);
                                 t.SetAudioMuteHDMI(flags.muteHdmi, false);
                             }
                             t.SetAudioMute(flags.mute, false);
                         });
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::MuteDelay(int value) {
    if (this->MayChange()) {
        const auto delay = static_cast<unsigned char>(value);
        this->Change(kEditMuteDelay, delay,
                     [delay](Model& t) { t.SetAudioMuteDelay(delay, false); });
        UpdateAudioMuteDelay(value);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::MuteOnBlack(int index) {
    if (this->MayChange()) {
        const bool on = index != 0;
        this->Change(kEditMuteOnBlack, on, [on](Model& t) { t.SetAudioMuteOnBlack(on, false); });
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::EDIDFormat(int index) {
    if constexpr (kInputControls<Ui>) {
        if (this->MayChange()) {
            const int code =
                index >= 0 && index < int(std::size(kEdidFormats)) ? kEdidFormats[index] : 0;
            this->Change(kEditEdidFormat, code, [code](Model& t) {
                t.SetEDIDFormat(static_cast<typename Model::EDIDFormat>(code), false);
            });
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::EDIDColorSpace(int index) {
    if constexpr (kInputControls<Ui>) {
        if (this->MayChange()) {
            this->Change(kEditEdidSpace, index, [index](Model& t) {
                t.SetEDIDSampStr(static_cast<typename Model::EDIDSampStr>(index), false);
            });
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::EDIDAudCh(int index) {
    if constexpr (kInputControls<Ui>) {
        if (this->MayChange()) {
            this->Change(kEditEdidChannels, index, [index](Model& t) {
                t.SetEDIDMaxAudioChannel(static_cast<typename Model::EDIDMaxAudioChannel>(index),
                                         false);
            });
            StartConfigTimer();
        }
    }
}

// The region constraint as the panel shows it: the edit over the model's code.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::ShownConstraint(int& mode, int& aspect, int& size) const {
    if (const std::optional<int> code = this->Edits().Value(Base::kEditConstraint)) {
        TyvConstraintOfCode(*code, mode, aspect, size);
        return;
    }
    if (const Model* m = TheModel())
        m->GetConstrainType(mode, aspect, size);
}

// --- Status ---

template <class Ui, class Model>
StatusReads TyvPanel<Ui, Model>::StatusPlan() {
    // Status registers 0 to 95; the last read takes 42 to 73 once more. A failed read ends it.
    return {{{0, 32}, {32, 32}, {64, 32}, {42, 32}}, true};
}

// The rotation, flip and frame-delay indications from the model; while the processing limit
// is exceeded they read off, dark red where the user's choice is on.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::ShowOutputIndications(const Model& m) {
    Ui& ui = *mUi;
    const bool limit = m.IsProcLimitExceeded();
    ui.mImageProcessingLimitLabel->setText(limit ? TrStatus("Processing Limit") : QString());
    ui.mImageProcessingLimitLabel_2->setText(limit ? TrStatus("Exceeded") : QString());
    SetStatusColor(ui.mImageProcessingLimitLabel, false, true);
    SetStatusColor(ui.mImageProcessingLimitLabel_2, false, true);
    const int rotation = limit ? 0 : m.GetRotation();
    ui.mRotationComboBoxStatusLabel->setText(
        QStringLiteral("%1%2").arg(IndexOr(rotation, 4, 0) * 90).arg(QChar(0x00B0)));
    SetStatusColor(ui.mRotationComboBoxStatusLabel, !limit, limit && m.GetRotation() != 0);
    const std::pair<QCheckBox*, bool> boxes[] = {
        {ui.mFrameDelayCheckBox, limit ? ui.mFrameDelayCheckBox->isChecked() : m.GetFrameDelay()},
        {ui.mHorizontalFlipCheckBox, m.GetHorizontalFlip()},
        {ui.mVerticalFlipCheckBox, m.GetVerticalFlip()}};
    for (const auto& [box, on] : boxes) {
        box->setText(SwitchText(!limit && on));
        SetStatusColor(box, !limit, limit && on);
    }
    const bool delay = !limit && m.GetFrameDelay();
    ui.mImageFrameDelayLabel->setText(delay ? TrStatus("Frame Delay On")
                                            : TrStatus("Frame Delay Off"));
    SetStatusColor(ui.mImageFrameDelayLabel, !limit, limit && ui.mFrameDelayCheckBox->isChecked());
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateStatus(bool registersRead) {
    const Model* m = this->template ShownModel<Model>();
    if (m == nullptr || !Host().ConfigValid() || Host().EngineBusy() || !Host().IsConnected())
        return;
    if (!registersRead) {
        ShowStatusUnknown();
        return;
    }
    Ui& ui = *mUi;
    const TyvHdmiStatus s = mRow.decode(Host().Registers());
    const bool connected = s.inputConnected;
    const bool matches = this->mState.Held().InputMatchesStored();
    const bool online = mInView->GetOnlineState();
    int W = mInView->ScreenW();
    int H = mInView->ScreenH();
    this->mState.Held().InputSize(W, H);
    QLabel* inEnabled = Label(mRow.inEnabled);

    if (!connected) {
        inEnabled->setText(TrStatus("Disconnected"));
        SetLabelText(mRow.inSize, QStringLiteral("0x0"));
        Label(mRow.inRoi)->setText(QStringLiteral("Sel: 0x0"));
        mLastInputText.clear();
        this->InputGone();
    } else if (W != mInView->ScreenW() || H != mInView->ScreenH() || online != connected ||
               s.inputText != mLastInputText) {
        // The input as measured, not the label: while it reads "Exceeds max rate" or "Sync
        // mode" an unchanged input is no change.
        mLastInputText = s.inputText;
        SetLabelText(mRow.inSize, QStringLiteral("%1x%2").arg(W).arg(H));
        for (ScreenProxy* view : {mInView, mPictureInView, static_cast<ScreenProxy*>(mMatrixView)})
            view->SetScreenSize(W, H);
        if (W != ToInt(ui.mMonitorMatrixWLineEdit)) {
            ui.mMonitorMatrixWLineEdit->setText(
                QString::number(mMatrixView->recalcSelection(W, false)));
            ui.mMonitorMatrixXLineEdit->setText(QStringLiteral("0"));
            ui.mMonitorMatrixYLineEdit->setText(QStringLiteral("0"));
            mMatrixView->resetSelection();
        }
        if (H != ToInt(ui.mMonitorMatrixHLineEdit)) {
            ui.mMonitorMatrixHLineEdit->setText(
                QString::number(mMatrixView->recalcSelection(H, true)));
            ui.mMonitorMatrixXLineEdit->setText(QStringLiteral("0"));
            ui.mMonitorMatrixYLineEdit->setText(QStringLiteral("0"));
            mMatrixView->resetSelection();
        }
        this->mState.Phase().InputChangeSeen();
    }
    if (connected) {
        this->RunInputChange(matches);
        inEnabled->setText(s.syncMode      ? TrStatus("Sync mode")
                           : s.exceedsRate ? TrStatus("Exceeds max rate")
                                           : s.inputText);
    }
    UpdateOwnStatus(connected);
    SetLabelText(mRow.inAudio, s.imageHdmiInAudio.text);
    ShowOutputIndications(*m);
    if constexpr (kInputControls<Ui>)
        ui.mImageSdiOutAudioLabel->setText(
            mRow.sdiOutAudioText(ui.mAudioInputSelectComboBox->currentIndex()));
    SetStatusColor(inEnabled, connected && !s.syncMode && !s.exceedsRate, true);
    for (QLabel* label : {Label(mRow.inSize), Label(mRow.inRoi), Label(mRow.inAudio)})
        if (label != nullptr)
            SetStatusColor(label, connected, true);
    if (online != connected) {
        SetInputControlsEnable(connected);
        this->SetOutputControlsEnable(connected);
    }
    ShowStatusTexts({{Label(mRow.outEnabled), &s.imageHdmiOutEnabled},
                     {ui.mImageGenlockFormatLabel, &s.imageGenlockFormat},
                     {ui.mOutGenlockComboBoxStatusLabel, &s.outGenlockStatus},
                     {ui.mImageSdiOutGenLock, &s.imageSdiOutGenLock}});
    this->TryHVDelayEnable();
    this->ShowFpgaVersion(s.fpgaVersion);
    this->QueueInputReread();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::ApplyConstraint(int index, bool fromUser) {
    SelectRoiConstraints(index, mUi->mInFixedAspectsComboBox->currentIndex(),
                         mUi->mInFixedSizesComboBox->currentIndex(), fromUser);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::ApplyModelConstraint(const Model& m) {
    int mode = 0;
    int aspect = 0;
    int size = 0;
    m.GetConstrainType(mode, aspect, size);
    SelectRoiConstraints(mode, aspect, size, false);
}

template <class Ui, class Model>
bool TyvPanel<Ui, Model>::ReferencePresent() const {
    return mRow.decode(Host().Registers()).refPresent;
}

// After a failed register load nothing is known: not "connected" from bytes that never came.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::ShowStatusUnknown() {
    Ui& ui = *mUi;
    for (QLabel* label :
         {Label(mRow.inEnabled), Label(mRow.inSize), Label(mRow.inAudio), Label(mRow.outEnabled),
          ui.mImageGenlockFormatLabel, ui.mOutGenlockComboBoxStatusLabel, ui.mImageSdiOutGenLock}) {
        if (label == nullptr)
            continue;
        label->setText(panel_status::UnknownText());
        SetStatusColor(label, true, false);
    }
    // The next good load is an input change.
    mLastInputText.clear();
}

template class TyvPanel<Ui_TyvHdmiUi, CTyvHdmi>;
template class TyvPanel<Ui_TyvDpUi, CTyvDp>;
template class TyvPanel<Ui_TyvSdiUi, CTyvSdi>;
template class TyvPanel<Ui_TyvDviUi, CTyvDvi>;
