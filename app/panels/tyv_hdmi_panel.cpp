// TYV panels: the HDMI region-of-interest scan converter and, by its row, its twins.
//
// Settings go out twice: a handler stores a value with the model's send flag, which writes the
// whole block into the FPGA's registers at once, and restarts the configuration timer; 2000 ms
// after the last edit the block is written on the configuration-block path and the window
// reads it back. The region maths is models/roi_region; the throttles, the set-up flag, the
// picker and the matte dialog are the window's RoiShared.
#include "tyv_hdmi_panel.h"

#include "cmd_engine.h"
#include "color_matrix.h"
#include "form_setup.h"
#include "log_categories.h"
#include "matrix_screen_proxy.h"
#include "panel_status.h"
#include "region_limits.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "roi_status.h"
#include "run_mode.h"
#include "screen_proxy.h"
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
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

constexpr int kConfigWaitMs = 2000;
constexpr int kConfigMinWaitMs = 50;
constexpr int kRetries = 2;
constexpr int kMatrixChoices = 20;
constexpr int kDelayStep = 10;

// Selection menu indices with a meaning of their own.
constexpr int kSelectionAuto = 0;
constexpr int kSelectionVariable = 1;
constexpr int kSelectionFixedAspect = 2;
constexpr int kSelectionFixedSize = 3;
constexpr int kSelectionSdiOut = 4;

// The genlock choice that follows the input, and the live genlock states that rule the
// delays out.
constexpr int kGenlockAuto = 0;
constexpr int kLockedHdmi = 1;
constexpr int kFreeRunning = 3;

// The shared audio menu's "None" item (models/roi_region.h).
constexpr int kSharedAudioNone = 3;

// The matrix's selected cell before and after Apply.
const QColor kCellPending(230, 245, 155);
const QColor kCellApplied(193, 235, 192);
const QColor kCellFill(205, 203, 254);

// The EDID preferred format codes by menu index.
const int kEdidFormats[] = {0, 4, 6, 7, 9, 10, 12};

const char* const kNoReference = QT_TRANSLATE_NOOP("MainWindow", "No reference present");
const char* const kIncompatibleReference =
    QT_TRANSLATE_NOOP("MainWindow", "Reference is incompatible with the Output Format");

QString OnOff(bool on) {
    return on ? TrStatus("On") : TrStatus("Off");
}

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
template <class Ui, class = void>
struct HasInputControls : std::false_type {};
template <class Ui>
struct HasInputControls<Ui, std::void_t<decltype(&Ui::mEDIDFormatComboBox)>> : std::true_type {};
template <class Ui>
constexpr bool kInputControls = HasInputControls<Ui>::value;

// A model's sync-mode flag; false for a model without one.
template <class Model>
auto SyncModeOf(const Model& m, int) -> decltype(bool(m.GetSyncMode())) {
    return m.GetSyncMode();
}
template <class Model>
bool SyncModeOf(const Model&, long) {
    return false;
}

} // namespace

template <class Ui, class Model>
TyvPanel<Ui, Model>::TyvPanel(PanelHost& host, int type, QWidget* page, const TyvPanelRow<Ui>& row)
    : Panel(host, type, page)
    , mRow(row) {}

template <class Ui, class Model>
TyvPanel<Ui, Model>::~TyvPanel() = default;

template <class Ui, class Model>
Model* TyvPanel<Ui, Model>::TheModel() const {
    return dynamic_cast<Model*>(Host().ConfigBlock());
}

template <class Ui, class Model>
Model* TyvPanel<Ui, Model>::ConnectedModel() const {
    return Host().IsConnected() && !Host().EngineBusy() ? TheModel() : nullptr;
}

template <class Ui, class Model>
Model* TyvPanel<Ui, Model>::UserModel() {
    Model* m = ConnectedModel();
    if (m == nullptr)
        RefusedWhileLent();
    return m;
}

template <class Ui, class Model>
QWidget* TyvPanel<Ui, Model>::Window() const {
    return Page()->window();
}

template <class Ui, class Model>
QString TyvPanel<Ui, Model>::Key(const char* what) const {
    return QLatin1String(mRow.name) + QLatin1String(what);
}

// --- Set-up ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::Init() {
    mUi = std::make_unique<Ui>();
    Ui& ui = *mUi;
    SetUpForm(ui, Page());
    mUpdateCount = 0;
    mRetryCount = kRetries;

    // The timers; the throttles are the window's, shared with the other region panels.
    mConfigTimer = Host().CreatePanelTimer(Type(), kConfigWaitMs, true, [this] { UpdateConfig(); });
    mRetryTimer =
        Host().CreatePanelTimer(Type(), mRow.shortWaitMs, true, [this] { InvalidIoRetry(); });
    mRoi = &RoiShared::Of(Window());
    mRoi->mRoiInitPending = true;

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

    ui.mInXOffsetSpinner->setValue(inRegion.x());
    ui.mInYOffsetSpinner->setValue(inRegion.y());
    ui.mInWidthSpinner->setValue(inRegion.width());
    ui.mInHeightSpinner->setValue(inRegion.height());

    FillSdiFormatMenu(*ui.mOutVideoFormatComboBox, mRow.rasterFormatNames);
    FillRegionMenu(*ui.mInConstraintsComboBox, TyvSelectionItems(), TyvSelectionTooltips());
    FillRegionMenu(*ui.mInFixedAspectsComboBox, TyvFixedAspectItems(), TyvFixedAspectTooltips());
    FillRegionMenu(*ui.mInFixedSizesComboBox, TyvFixedSizeItems(), TyvFixedSizeTooltips());
    ui.mRotationComboBox->clear();
    for (int i = 0; i < 4; ++i)
        ui.mRotationComboBox->addItem(QStringLiteral("%1%2").arg(i * 90).arg(QChar(0x00B0)), i);
    ui.mOutFitComboBox->clear();
    for (int fit = 0; fit < RoiFitItems().size(); ++fit)
        ui.mOutFitComboBox->addItem(TrStatus(RoiFitItems()[fit].text), fit);
    for (int i = 0; i < ui.mOutFitComboBox->count() && i < TyvFitTooltips().size(); ++i)
        ui.mOutFitComboBox->setItemData(i, TyvFitTooltips()[i], Qt::ToolTipRole);
    ui.mRowsComboBox->clear();
    ui.mColumnsComboBox->clear();
    ui.mBezelComboBox->clear();
    for (int i = 0; i < kMatrixChoices; ++i) {
        ui.mRowsComboBox->addItem(QString::number(i + 1));
        ui.mColumnsComboBox->addItem(QString::number(i + 1));
        ui.mBezelComboBox->addItem(QString::number(i));
    }
    FillGenlockMenu(*ui.mOutGenlockComboBox, mRow.inputKind, mRow.locksToInput);

    // Connections.
    using Self = TyvPanel<Ui, Model>;
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    const auto spun = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, handler);
    };
    on(ui.mInConstraintsComboBox, activated, &Self::SelectRoiConstraintSlot);
    on(ui.mInFixedAspectsComboBox, activated, &Self::SelectRoiFixedAspectSlot);
    on(ui.mInFixedSizesComboBox, activated, &Self::SelectRoiFixedSizeSlot);
    on(ui.mInAllButton, &QPushButton::clicked, &Self::SelectAllRoiButtonChanged);
    on(ui.mInCenterButton, &QPushButton::clicked, &Self::CenterRoiButtonChanged);
    on(ui.mSaveRoiCheckBox, &QCheckBox::stateChanged, &Self::SetSaveRoi);
    on(ui.mInXOffsetSpinner, spun, &Self::SelectInXOffset);
    on(ui.mInYOffsetSpinner, spun, &Self::SelectInYOffset);
    on(ui.mInWidthSpinner, spun, &Self::SelectInWidth);
    on(ui.mInHeightSpinner, spun, &Self::SelectInHeight);
    on(mInView, &ScreenProxy::MouseDown, &Self::InScreenProxyMouseDown);
    on(mInView, &ScreenProxy::MouseUp, &Self::InScreenProxyMouseUp);
    on(mInView, &ScreenProxy::RoiChanged, &Self::InScreenProxyRoiChanged);
    on(ui.mOutFitComboBox, activated, &Self::SelectRoiFitSlot);
    on(ui.mOutVideoFormatComboBox, activated, &Self::SelectSdiOutFormat);
    on(ui.mRotationComboBox, activated, &Self::SelectRotation);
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
    on(ui.mHorizontalFlipCheckBox, &QCheckBox::stateChanged, &Self::CheckHorizontalFlip);
    on(ui.mVerticalFlipCheckBox, &QCheckBox::stateChanged, &Self::CheckVerticalFlip);
    on(ui.mFrameDelayCheckBox, &QCheckBox::stateChanged, &Self::CheckFrameDelay);
    on(mOutView, &ScreenProxy::MouseDown, &Self::OutScreenProxyMouseDown);
    on(mOutView, &ScreenProxy::MouseUp, &Self::OutScreenProxyMouseUp);
    on(mOutView, &ScreenProxy::RoiChanged, &Self::OutScreenProxyRoiChanged);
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
        on(ui.mSmpteRangeComboBox, activated, &Self::SelectSmpteRange);
        on(ui.mInScreenPickerButton, &QPushButton::clicked, &Self::PickScreenButtonChanged);
        on(ui.mAudioInputSelectComboBox, activated, &Self::SelectAudio);
        on(ui.mAudioAnalogOutMapComboBox, activated, &Self::SelectAnalogMap);
        on(ui.mAudioHDMIConvRadio1, &QRadioButton::toggled, &Self::HdmiAudioConversion);
        on(ui.mAudioHDMIConvRadio2, &QRadioButton::toggled, &Self::HdmiAudioConversion);
        on(ui.mEDIDColorSpaceComboBox, activated, &Self::EDIDColorSpace);
        on(ui.mEDIDAudioChComboBox, activated, &Self::EDIDAudCh);
        on(ui.mEDIDFormatComboBox, activated, &Self::EDIDFormat);
    }
    InitOwnControls();

    // The tab index, Update and Info tabs, the manufacturing rule; then the developer rule.
    InitSharedTabs(SharedTabsOf(ui), true);
    mDebugTabIndex = KeepDeveloperTab(ui.*mRow.debugTab);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::Terminate() {
    mUpdateCount = 0;
    mRetryCount = kRetries;
    mLastInputText.clear();
    if (mConfigTimer != nullptr)
        mConfigTimer->stop();
    if (mRetryTimer != nullptr)
        mRetryTimer->stop();
}

// --- Refresh ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::Update() {
    Model* m = ShownModel<Model>();
    const bool busy = Host().EngineBusy();
    // While the converter measures no input, a refresh waits a little; twice at most until
    // the panel is left.
    if (m != nullptr && m->InvalidIO() && mRetryCount > 0 && !busy) {
        --mRetryCount;
        if (!mRetryTimer->isActive())
            mRetryTimer->start(mRow.shortWaitMs);
        return;
    }
    bool firstTime = false;
    if (mUpdateCount == 0 && !busy) {
        mUpdateCount = 1;
        firstTime = true;
    }
    RefreshSharedTabs();

    Ui& ui = *mUi;
    const bool valid = Host().ConfigValid();
    if (m != nullptr && Host().IsConnected() && valid && !busy) {
        if (firstTime) {
            mRoiEdited = false;
            m->SetRoiBGColorEnable(true, false);
        }
        const QSize raster = OutputVideo();
        const int format = ui.mOutVideoFormatComboBox->findData(QRect(
            m->GetSdiOutStandard(), m->GetSdiOutFrameRate(), raster.width(), raster.height()));
        if (format >= 0) {
            if (format == ui.mOutVideoFormatComboBox->currentIndex())
                UpdateOutProxy();
            else
                ui.mOutVideoFormatComboBox->setCurrentIndex(format);
        }
        if (m->GetClockTooHigh() || SyncModeOf(*m, 0)) {
            ui.mImageSdiOutFormat->setText(TrStatus("Disabled"));
            SetStatusColor(ui.mImageSdiOutFormat, false, true);
        } else {
            ui.mImageSdiOutFormat->setText(ui.mOutVideoFormatComboBox->currentText());
            SetStatusColor(ui.mImageSdiOutFormat, true, false);
        }
        mOutView->SetScreenSize(raster.width(), raster.height());
        mPictureOutView->SetScreenSize(raster.width(), raster.height());

        int mode = 0;
        int aspect = 0;
        int size = 0;
        int fit = 0;
        bool matches = false;
        if (GetInConnectedAndFormatMatches(matches) == LiveRead::kRemoved)
            return;
        if (matches) {
            m->GetConstrainType(mode, aspect, size);
            fit = m->GetOutFitIndex();
        }
        // A module-reported fit outside the menu is Auto.
        fit = IndexOr(fit, ui.mOutFitComboBox->count(), kFitAuto);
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
        if (changed)
            SelectRoiConstraints(mode, aspect, size, false);
        if constexpr (kInputControls<Ui>) {
            const int range = m->GetSmpteRange() ? 1 : 0;
            if (ui.mSmpteRangeComboBox->currentIndex() != range || firstTime)
                ui.mSmpteRangeComboBox->setCurrentIndex(range);
        }
        if (ui.mOutFitComboBox->currentIndex() != fit || firstTime) {
            ui.mOutFitComboBox->setCurrentIndex(fit);
            SelectRoiFit(fit, false);
        }
        if (ui.mRotationComboBox->currentIndex() != m->GetRotation())
            ui.mRotationComboBox->setCurrentIndex(m->GetRotation());
        CheckSaveRoi(m->GetSaveRoi() ? 0 : 1);
        const std::pair<QCheckBox*, bool> switches[] = {
            {ui.mVerticalFlipCheckBox, m->GetVerticalFlip()},
            {ui.mHorizontalFlipCheckBox, m->GetHorizontalFlip()},
            {ui.mFrameDelayCheckBox, m->GetFrameDelayChecked() != 0}};
        for (const auto& [box, checked] : switches) {
            if (box->isChecked() != checked) {
                const QSignalBlocker block(box);
                box->setChecked(checked);
            }
        }
        if constexpr (kInputControls<Ui>) {
            if (ui.mEDIDColorSpaceComboBox->currentIndex() != m->GetEDIDSampStr())
                ui.mEDIDColorSpaceComboBox->setCurrentIndex(m->GetEDIDSampStr());
            if (ui.mEDIDAudioChComboBox->currentIndex() != m->GetEDIDMaxAudioChannel())
                ui.mEDIDAudioChComboBox->setCurrentIndex(m->GetEDIDMaxAudioChannel());
            for (int i = 0; i < int(std::size(kEdidFormats)); ++i)
                if (kEdidFormats[i] == m->GetEDIDFormat() &&
                    ui.mEDIDFormatComboBox->currentIndex() != i)
                    ui.mEDIDFormatComboBox->setCurrentIndex(i);
        }
        UpdateOwnControls(*m, firstTime);
        UpdateAudioTab();
        UpdateGenlockTab();
        SetButtonIconColor(MatteColor());
        if (firstTime && mode != 0 && fit != 0) {
            if (!m->Set())
                Host().PostAppStatusMessage(TrStatus("Could not write the settings."));
            qCDebug(lcPanel).noquote()
                << QStringLiteral("Update%1Ui for the first time").arg(mRow.name);
        }
        if (mRow.storesFormatOnRefresh)
            m->StoreCurrentFormat(true);
    }
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

// The deferred refresh while no input is measured: a refresh, never a write, and only of
// settings that were read.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::InvalidIoRetry() {
    if (Host().ConfigValid())
        Host().UpdateUi();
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
        const int audio =
            AudioMenuIndex(Host().IsConnected() && m != nullptr
                               ? RoiAudioIndexOf(m->GetAudioSelectAnalog(), m->GetAudioMuteHDMI(),
                                                 m->GetAudioMute())
                               : 0,
                           mRow.audioNoneIndex);
        if (ui.mAudioInputSelectComboBox->currentIndex() != audio)
            ui.mAudioInputSelectComboBox->setCurrentIndex(audio);
        if (m == nullptr)
            return;
        if (ui.mAudioAnalogOutMapComboBox->currentIndex() != m->GetAudioChannelMap())
            ui.mAudioAnalogOutMapComboBox->setCurrentIndex(m->GetAudioChannelMap());
        // Not blocked: the radio's handler stores the same value again.
        if (m->GetAudioSourceBypass() != ui.mAudioHDMIConvRadio2->isChecked()) {
            if (m->GetAudioSourceBypass())
                ui.mAudioHDMIConvRadio2->setChecked(true);
            else
                ui.mAudioHDMIConvRadio1->setChecked(true);
        }
    }
    if (m == nullptr)
        return;
    const int black = m->GetAudioMuteOnBlack() ? 1 : 0;
    if (ui.mMuteBlackComboBox->currentIndex() != black)
        ui.mMuteBlackComboBox->setCurrentIndex(black);
    UpdateAudioMuteDelay(m->GetAudioMuteDelay());
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateAudioMuteDelay(int v) {
    SetSliderAndSpin(mUi->mAudioMuteDelaySlider, mUi->mAudioMuteDelaySpinBox, v);
}

// A switch box set without its handler, and its text.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::ShowSwitch(QWidget* widget, bool on) {
    auto* box = static_cast<QCheckBox*>(widget);
    if (box->isChecked() != on) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    box->setText(OnOff(on));
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateGenlockTab() {
    Model* m = TheModel();
    if (m == nullptr)
        return;
    Ui& ui = *mUi;
    const int genlock = ui.mOutGenlockComboBox->findData(int(m->GetGenLockSelect()));
    if (genlock != ui.mOutGenlockComboBox->currentIndex()) {
        const QSignalBlocker block(ui.mOutGenlockComboBox);
        ui.mOutGenlockComboBox->setCurrentIndex(genlock);
    }
    TryHVDelayEnable();
    // Edge filtering on is sharp blanking (or the region flag) off.
    ShowSwitch(ui.mSharpBlankingCheckBox, !m->GetSharpBlanking());
    ShowSwitch(ui.mRoiEdgeCheckBox, !m->GetRoiEdgeFiltering());
    ShowSwitch(ui.mFlickerFilteringCheckBox, m->GetFlickerFiltering());

    int hMax = -1;
    int vMax = -1;
    const bool known = GetHVDelayMax(hMax, vMax);
    if (known) {
        // A narrower range clamps the widgets' values: stored at the limit where the row says
        // so, else not stored, and the stored delays are checked below.
        const bool block = !mRow.delaysClampToLimit;
        const QSignalBlocker blockHSlider(block ? ui.mOutHDelaySlider : nullptr);
        const QSignalBlocker blockHSpinner(block ? ui.mOutHDelaySpinner : nullptr);
        const QSignalBlocker blockVSlider(block ? ui.mOutVDelaySlider : nullptr);
        const QSignalBlocker blockVSpinner(block ? ui.mOutVDelaySpinner : nullptr);
        ui.mOutHDelaySlider->setMaximum(mRow.hDelayInTens ? hMax / kDelayStep : hMax);
        ui.mOutHDelaySpinner->setMaximum(hMax);
        ui.mOutVDelaySlider->setMaximum(vMax);
        ui.mOutVDelaySpinner->setMaximum(vMax);
    }
    // A stored delay beyond the format's limit goes back to 0.
    int h = m->GetHorizontalDelay();
    int v = m->GetVerticalDelay();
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
void TyvPanel<Ui, Model>::UpdateHDelay(int v) {
    if (!mRow.hDelayInTens) {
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
void TyvPanel<Ui, Model>::UpdateVDelay(int v) {
    SetSliderAndSpin(mUi->mOutVDelaySlider, mUi->mOutVDelaySpinner, v);
}

template <class Ui, class Model>
bool TyvPanel<Ui, Model>::GetHVDelayMax(int& hMax, int& vMax) {
    const Model* m = TheModel();
    if (m == nullptr)
        return false;
    return mRow.hDelayInTens
               ? HVDelayMaxInTens(m->GetSdiOutStandard(), m->GetSdiOutFrameRate(), hMax, vMax)
               : HVDelayMax(m->GetSdiOutStandard(), m->GetSdiOutFrameRate(), hMax, vMax);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::TryHVDelayEnable() {
    const Model* m = TheModel();
    if (m == nullptr)
        return;
    const int genlock = m->GetGenLockSelect();
    bool usable = genlock == Model::kGenlockRefIn || (mRow.locksToInput && genlock == kGenlockAuto);
    const bool hidden = !usable;
    unsigned char signal = 0;
    const LiveRead read = ReadLive(mRow.live.signal, signal);
    if (read == LiveRead::kRemoved)
        return;
    if (read == LiveRead::kOk) {
        const int lock = TyvHdmiLockState(signal);
        if ((mRow.locksToInput && lock == kLockedHdmi) || lock == kFreeRunning)
            usable = false;
    }
    const bool present = mRow.decode(Host().Registers()).refPresent;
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

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetEnableState(bool enable, bool showStatus) {
    Ui& ui = *mUi;
    if (enable || ui.mOutFitComboBox->isEnabled() != enable) {
        SetInputControlsEnable(enable);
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
        SetOutputControlsEnable(enable);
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

template <class Ui, class Model>
typename TyvPanel<Ui, Model>::LiveRead TyvPanel<Ui, Model>::ReadLive(unsigned char address,
                                                                     unsigned char& value) const {
    const int result = Host().ReadRegisterImmediate(address, value);
    if (result == CCmdEngine::kPortWriteFailed)
        return LiveRead::kRemoved;
    return result == 0 ? LiveRead::kOk : LiveRead::kFailed;
}

template <class Ui, class Model>
typename TyvPanel<Ui, Model>::LiveRead TyvPanel<Ui, Model>::GetCurrentInputVideo(int& w,
                                                                                 int& h) const {
    const unsigned char addresses[] = {mRow.live.widthLow, mRow.live.widthHigh, mRow.live.heightLow,
                                       mRow.live.heightHigh};
    unsigned char bytes[4] = {};
    for (int i = 0; i < 4; ++i) {
        const LiveRead read = ReadLive(addresses[i], bytes[i]);
        if (read != LiveRead::kOk)
            return read;
    }
    const QSize size = TyvHdmiInputSize(bytes[1], bytes[0], bytes[2], bytes[3]);
    w = size.width();
    h = size.height();
    return LiveRead::kOk;
}

// Both flags are read whatever the first says.
template <class Ui, class Model>
typename TyvPanel<Ui, Model>::LiveRead
TyvPanel<Ui, Model>::GetInConnectedAndFormatMatches(bool& matches) const {
    unsigned char format = 0;
    unsigned char input = 0;
    const LiveRead formatRead = ReadLive(kTyvHdmiFormatMatchReg, format);
    if (formatRead == LiveRead::kRemoved)
        return formatRead;
    const LiveRead inputRead = ReadLive(mRow.live.connected, input);
    if (inputRead == LiveRead::kRemoved)
        return inputRead;
    matches = formatRead == LiveRead::kOk && inputRead == LiveRead::kOk &&
              (format & kTyvHdmiFormatMatchBit) != 0 && (input & kTyvHdmiConnectedBit) != 0;
    return LiveRead::kOk;
}

// The live input size, or fallback when it cannot be read.
template <class Ui, class Model>
QSize TyvPanel<Ui, Model>::LiveInputOr(QSize fallback) const {
    int w = fallback.width();
    int h = fallback.height();
    GetCurrentInputVideo(w, h);
    return QSize(w, h);
}

template <class Ui, class Model>
QSize TyvPanel<Ui, Model>::OutputVideo() const {
    const Model* m = TheModel();
    return SdiRasterOfStandard(m != nullptr ? m->GetSdiOutStandard() : 0);
}

// --- The model's regions ---

template <class Ui, class Model>
QRect TyvPanel<Ui, Model>::StoredIn() const {
    return StoredInRegion(TheModel());
}

template <class Ui, class Model>
QRect TyvPanel<Ui, Model>::StoredOut() const {
    return StoredOutRegion(TheModel());
}

// Stores a region; with send the last setter writes the block.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::StoreIn(const QRect& r, bool send) {
    StoreInRegion(*TheModel(), r, send);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::StoreOut(const QRect& r, bool send) {
    StoreOutRegion(*TheModel(), r, send);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w,
                                            int h) {
    a->SetContrain(RoiConstrain(mode), w, h);
    b->SetContrain(RoiConstrain(mode), w, h);
}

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
void TyvPanel<Ui, Model>::SelectRoiFitSlot(int index) {
    mRoiEdited = true;
    SelectRoiFit(index, true);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRoiConstraints(int constraint, int aspect, int size,
                                               bool fromUser) {
    Model* m = fromUser ? UserModel() : ConnectedModel();
    if (m == nullptr)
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
    const int previousMode = ConstraintOf(*mInView);
    const QSize screen(mInView->ScreenW(), mInView->ScreenH());
    QRect r = StoredIn();
    if (previousMode == kRoiAuto && fromUser)
        r = MergeRegionPreference(mode, r, ReadRoiPreferenceRect("PrefRoi", r));
    const QSize before = r.size();
    SetConstraintBoth(mInView, mPictureInView, mode, itemSize.width(), itemSize.height());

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
        QMessageBox box(QMessageBox::Warning, QString(),
                        TrStatus(mRow.sizeWarning)
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(itemSize.width())
                            .arg(itemSize.height()),
                        QMessageBox::Ok, Window());
        box.setInformativeText(TrStatus("Your region of interest will be clipped."));
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        constraint = kSelectionVariable;
        {
            const QSignalBlocker block(ui.mInConstraintsComboBox);
            ui.mInConstraintsComboBox->setCurrentIndex(constraint);
        }
        SetConstraintBoth(mInView, mPictureInView, kRoiVariable, itemSize.width(),
                          itemSize.height());
    }
    mRoi->mRoiInitPending = false;
    r = applied.region;

    const bool outWasOn = m->GetRoiOutputEnable();
    const bool on = mode != kRoiAuto;
    m->SetRoiInputEnable(on, false);
    m->SetRoiOutputEnable(on, false);
    if (on || fromUser) {
        m->SetConstrainType(static_cast<unsigned char>(constraint),
                            static_cast<unsigned char>(aspect), static_cast<unsigned char>(size),
                            false);
        StoreIn(r, true);
        m->StoreCurrentFormat(true);
    }
    if (fromUser && constraint != kSelectionAuto) {
        WriteRoiPreferenceIndex(Key("SelectRoiConstraintTypeIndex"), constraint);
        if (constraint == kSelectionFixedAspect)
            WriteRoiPreferenceIndex(Key("SelectRoiFixedAspectIndex"), aspect);
        if (constraint == kSelectionFixedSize)
            WriteRoiPreferenceIndex(Key("SelectRoiFixedSizeIndex"), size);
    }
    UpdateInProxy(r.x(), r.y(), r.width(), r.height());

    if (!on && outWasOn) {
        ui.mOutFitComboBox->setCurrentIndex(kFitAuto);
        SelectRoiFit(kFitAuto, fromUser);
    } else if (on && !outWasOn) {
        const int fit = IndexOr(ReadRoiPreferenceIndex(Key("SelectRoiFitIndex")),
                                ui.mOutFitComboBox->count(), kFitAspect);
        ui.mOutFitComboBox->setCurrentIndex(fit);
        SelectRoiFit(fit, fromUser);
    } else if (r.size() != before) {
        SelectRoiFit(on ? int(m->GetOutFitIndex()) : int(kFitAuto), false);
    }
    SetInputControlsEnable(true);
    StartConfigTimer();
    mConstraintsMutex.unlock();
}

// A fit inside the throttle's 25 ms waits for it (the last request wins) and then runs only
// while the panel may write; a fit asked for while one runs does nothing.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRoiFit(int fit, bool fromUser) {
    if ((fromUser ? UserModel() : ConnectedModel()) == nullptr || !mFitMutex.tryLock())
        return;
    mFitMutex.unlock();
    mRoi->RequestFit([this, fit, fromUser] { RunFit(fit, fromUser); },
                     [this] { return Host().PanelMayWrite(Type()); });
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::RunFit(int fit, bool fromUser) {
    Model* m = fromUser ? UserModel() : ConnectedModel();
    if (m == nullptr || !mFitMutex.tryLock())
        return;
    if (!mRoi->TakeResize()) {
        mFitMutex.unlock();
        return;
    }
    Ui& ui = *mUi;
    fit = IndexOr(fit, ui.mOutFitComboBox->count(), kFitAuto);
    ui.mOutFitComboBox->setToolTip(TyvFitTooltips().value(fit));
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
        m->SetOutFitIndex(static_cast<unsigned char>(fit), false);
        m->StoreCurrentFormat(true);
    }
    if (fromUser && fit != kFitAuto)
        WriteRoiPreferenceIndex(Key("SelectRoiFitIndex"), fit);

    const bool inWasOn = m->GetRoiInputEnable();
    const bool on = fit != kFitAuto;
    m->SetRoiInputEnable(on, false);
    m->SetRoiOutputEnable(on, false);
    if (!on && inWasOn) {
        ui.mInConstraintsComboBox->setCurrentIndex(kSelectionAuto);
        SelectRoiConstraints(kSelectionAuto, ui.mInFixedAspectsComboBox->currentIndex(),
                             ui.mInFixedSizesComboBox->currentIndex(), fromUser);
    } else if (on && !inWasOn) {
        const int constraint = IndexOr(ReadRoiPreferenceIndex(Key("SelectRoiConstraintTypeIndex")),
                                       ui.mInConstraintsComboBox->count(), kSelectionVariable);
        ui.mInConstraintsComboBox->setCurrentIndex(constraint);
        SelectRoiConstraints(constraint, ui.mInFixedAspectsComboBox->currentIndex(),
                             ui.mInFixedSizesComboBox->currentIndex(), fromUser);
    }
    SetOutputControlsEnable(true);
    UpdateOutProxy();
    StartConfigTimer();
    mFitMutex.unlock();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateInProxy(int x, int y, int w, int h) {
    Ui& ui = *mUi;
    SetSpinIfDifferent(ui.mInXOffsetSpinner, x);
    SetSpinIfDifferent(ui.mInYOffsetSpinner, y);
    SetSpinIfDifferent(ui.mInWidthSpinner, w);
    SetSpinIfDifferent(ui.mInHeightSpinner, h);
    mInView->SetRoiGeometry(x, y, w, h);
    mPictureInView->SetRoiGeometry(x, y, w, h);
    Label(mRow.inRoi)->setText(QStringLiteral("Sel:%1x%2").arg(w).arg(h));
    if (ConstraintOf(*mInView) != kRoiAuto)
        WriteRoiPreferenceRect("PrefRoi", QRect(x, y, w, h));
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateInProxy() {
    const QRect r = StoredIn();
    UpdateInProxy(r.x(), r.y(), r.width(), r.height());
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateOutProxy(int x, int y, int w, int h) {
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
void TyvPanel<Ui, Model>::UpdateOutProxy() {
    bool matches = false;
    if (GetInConnectedAndFormatMatches(matches) == LiveRead::kRemoved)
        return;
    const QSize raster = OutputVideo();
    QRect r = matches ? StoredOut() : QRect(QPoint(0, 0), raster);
    if (mRow.oversizeOutShowsRaster &&
        (r.width() > raster.width() || r.height() > raster.height() ||
         ConstraintOf(*mInView) == kRoiAuto))
        r = QRect(QPoint(0, 0), raster);
    UpdateOutProxy(r.x(), r.y(), r.width(), r.height());
}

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
void TyvPanel<Ui, Model>::SetOutputControlsEnable(bool enable) {
    SetRoiOutputControlsEnable(*mUi, *mOutView, *mPictureOutView, enable);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::StartConfigTimer() {
    mConfigTimer->start(kConfigWaitMs);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::StartConfigTimerMinTime() {
    mConfigTimer->start(mRow.shortWaitMs);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::StartCustomTimer(int ms) {
    mConfigTimer->start(ms);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateConfig() {
    if (Model* m = ConnectedModel()) {
        if (!m->FlushConfig())
            Host().PostAppStatusMessage(TrStatus("Could not write the settings."));
    }
    Host().UpdateUi();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckSaveRoi(int on) {
    Model* m = ConnectedModel();
    if (m == nullptr)
        return;
    QCheckBox* box = mUi->mSaveRoiCheckBox;
    // Not blocked: a changed box runs its own handler, which writes the block.
    box->setText(OnOff(on != 0));
    box->setChecked(on != 0);
    m->SetSaveRoi(on == 0, mRow.saveRoiSends);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetSaveRoi(int state) {
    if (Model* m = UserModel()) {
        m->SetSaveRoi(state == Qt::Unchecked, true);
        StartCustomTimer(mRow.saveRoiWaitMs);
    }
}

// --- Region editing ---

template <class Ui, class Model>
bool TyvPanel<Ui, Model>::LeaveAuto() {
    if (!RoiShared::AskLeaveAuto(Window(), QStringLiteral("Fixed Aspect")))
        return false;
    if (mConstraintsMutex.tryLock()) {
        const QSignalBlocker block(mUi->mInConstraintsComboBox);
        mUi->mInConstraintsComboBox->setCurrentIndex(kSelectionFixedAspect);
        mConstraintsMutex.unlock();
    }
    SelectRoiConstraintSlot(kSelectionFixedAspect);
    return true;
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::InScreenProxyMouseDown() {
    if (mUi->mInConstraintsComboBox->currentData().toRect().x() == kRoiAuto) {
        LeaveAuto();
        return;
    }
    StartConfigTimerMinTime();
    mUi->mInScreeProxyInfo->show();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::InScreenProxyRoiChanged(const QRect& rect) {
    if (UserModel() == nullptr)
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
void TyvPanel<Ui, Model>::InScreenProxyMouseUp() {
    Model* m = UserModel();
    auto* view = qobject_cast<ScreenProxy*>(sender());
    if (m != nullptr && view != nullptr && RoiOf(*view) != StoredIn())
        StoreIn(RoiOf(*view), true);
    Ui& ui = *mUi;
    if (mRoiEdited) {
        qCDebug(lcPanel) << "Save current format";
        SelectRoiConstraints(ui.mInConstraintsComboBox->currentIndex(),
                             ui.mInFixedAspectsComboBox->currentIndex(),
                             ui.mInFixedSizesComboBox->currentIndex(), false);
        SelectRoiFit(ui.mOutFitComboBox->currentIndex(), false);
        mRoiEdited = false;
    }
    ui.mInScreeProxyInfo->hide();
    UpdateConfig();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::OutScreenProxyMouseDown() {
    if (mRow.outHintAlways || mUi->mOutFitComboBox->currentIndex() == kFitVariable)
        mUi->mOutScreeProxyInfo->show();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::OutScreenProxyRoiChanged(const QRect& rect) {
    if (UserModel() == nullptr)
        return;
    if (rect != StoredOut()) {
        if (mRoi->TakeCalcOut())
            StoreOut(rect, true);
        UpdateOutProxy(rect.x(), rect.y(), rect.width(), rect.height());
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::OutScreenProxyMouseUp() {
    if (UserModel() != nullptr && RoiOf(*mOutView) != StoredOut())
        StoreOut(RoiOf(*mOutView), true);
    mUi->mOutScreeProxyInfo->hide();
    StartConfigTimer();
}

// A spin box's value limited by its view and stored with a direct write; false without a
// connection.
template <class Ui, class Model>
template <class Setter>
bool TyvPanel<Ui, Model>::StoreSpun(Setter set, const ScreenProxy& view,
                                    int (ScreenProxy::*validate)(int) const, int v) {
    Model* m = UserModel();
    if (m == nullptr)
        return false;
    mRoiEdited = true;
    (m->*set)(static_cast<unsigned short>((view.*validate)(v)), true);
    return true;
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectInXOffset(int v) {
    if (StoreSpun(&Model::SetInputHStartOffset, *mInView, &ScreenProxy::ValidateRoiX, v)) {
        UpdateInProxy();
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectInYOffset(int v) {
    if (StoreSpun(&Model::SetInputVStartOffset, *mInView, &ScreenProxy::ValidateRoiY, v)) {
        UpdateInProxy();
        StartConfigTimer();
    }
}

// A typed width or height; at a fixed aspect the other side follows.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::SpinInSize(int v, bool width) {
    Model* m = UserModel();
    if (m == nullptr)
        return;
    mRoiEdited = true;
    const int value = width ? mInView->ValidateRoiW(v) : mInView->ValidateRoiH(v);
    if (ConstraintOf(*mInView) == kRoiFixedAspect) {
        if (width)
            mInView->ChangeRoiFixAspect(RoiHitRight, value - mInView->RoiW(), 0);
        else
            mInView->ChangeRoiFixAspect(RoiHitBottom, 0, value - mInView->RoiH());
        m->SetInputActivePixels(static_cast<unsigned short>(mInView->RoiW()), true);
        m->SetInputActiveLines(static_cast<unsigned short>(mInView->RoiH()), true);
    } else if (width) {
        m->SetInputActivePixels(static_cast<unsigned short>(value), true);
    } else {
        m->SetInputActiveLines(static_cast<unsigned short>(value), true);
    }
    UpdateInProxy();
    SelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
    StartConfigTimer();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectInWidth(int v) {
    SpinInSize(v, true);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectInHeight(int v) {
    SpinInSize(v, false);
}

template <class Ui, class Model>
template <class Setter>
void TyvPanel<Ui, Model>::SpinOut(Setter set, int (ScreenProxy::*validate)(int) const, int v) {
    if (StoreSpun(set, *mOutView, validate, v)) {
        SelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectOutXOffset(int v) {
    SpinOut(&Model::SetOutputHStartOffset, &ScreenProxy::ValidateRoiX, v);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectOutYOffset(int v) {
    SpinOut(&Model::SetOutputVStartOffset, &ScreenProxy::ValidateRoiY, v);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectOutWidth(int v) {
    SpinOut(&Model::SetOutputActivePixels, &ScreenProxy::ValidateRoiW, v);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectOutHeight(int v) {
    SpinOut(&Model::SetOutputActiveLines, &ScreenProxy::ValidateRoiH, v);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectAllRoiButtonChanged() {
    if (UserModel() == nullptr)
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
void TyvPanel<Ui, Model>::CenterRoiButtonChanged() {
    Model* m = UserModel();
    if (m == nullptr)
        return;
    mRoiEdited = true;
    const QRect r = StoredIn();
    const QSize input = LiveInputOr(QSize(mInView->ScreenW(), mInView->ScreenH()));
    const int x = CenterOffset(input.width(), r.width());
    const int y = CenterOffset(input.height(), r.height());
    m->SetInputHStartOffset(static_cast<unsigned short>(x), false);
    m->SetInputVStartOffset(static_cast<unsigned short>(y), true);
    UpdateInProxy(x, y, r.width(), r.height());
    StartConfigTimer();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CenterOutputButtonChanged() {
    Model* m = UserModel();
    if (m == nullptr)
        return;
    mRoiEdited = true;
    const QRect r = StoredOut();
    const QSize raster = OutputVideo();
    const int x = CenterOffset(raster.width(), r.width());
    const int y = CenterOffset(raster.height(), r.height());
    m->SetOutputHStartOffset(static_cast<unsigned short>(x), false);
    m->SetOutputVStartOffset(static_cast<unsigned short>(y), true);
    UpdateOutProxy(x, y, r.width(), r.height());
    StartConfigTimer();
}

// --- Screen picker and monitor matrix ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::PickScreenButtonChanged() {
    if (mUi->mInConstraintsComboBox->currentData().toRect().x() == kRoiAuto && !LeaveAuto())
        return;
    ScreenProxy* view = mRoi->OpenScreenPicker(Window(), *mInView, kRoiInViewColors);
    if (view == nullptr)
        return;
    using Self = TyvPanel<Ui, Model>;
    connect(view, &ScreenProxy::MouseDown, this, &Self::InScreenProxyMouseDown);
    connect(view, &ScreenProxy::MouseUp, this, &Self::InScreenProxyMouseUp);
    connect(view, &ScreenProxy::RoiChanged, this, &Self::InScreenProxyRoiChanged);
}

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
void TyvPanel<Ui, Model>::SelectSdiOutFormat(int index) {
    Model* m = UserModel();
    if (m == nullptr)
        return;
    Ui& ui = *mUi;
    // An index outside the menu names no format: the output stays as it is.
    if (index < 0 || index >= ui.mOutVideoFormatComboBox->count())
        return;
    const QRect item = ui.mOutVideoFormatComboBox->itemData(index).toRect();
    m->SetSDIOutVideoCtrl(static_cast<unsigned char>(item.left() * 16 + item.top()), false);
    // "SDI Out" follows the output raster.
    SelectRoiConstraints(ui.mInConstraintsComboBox->currentIndex(),
                         ui.mInFixedAspectsComboBox->currentIndex(),
                         ui.mInFixedSizesComboBox->currentIndex(), false);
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
void TyvPanel<Ui, Model>::SelectSmpteRange(int index) {
    if (Model* m = UserModel()) {
        m->SetSmpteRange(index == 1, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectRotation(int index) {
    if (Model* m = UserModel()) {
        m->SetRotation(index, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckFrameDelay(int state) {
    if (Model* m = UserModel()) {
        m->SetFrameDelay(state != Qt::Unchecked, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckHorizontalFlip(int state) {
    if (Model* m = UserModel()) {
        mUi->mHorizontalFlipCheckBox->setText(OnOff(state != Qt::Unchecked));
        m->SetHorizontalFlip(state != Qt::Unchecked, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckVerticalFlip(int state) {
    if (Model* m = UserModel()) {
        mUi->mVerticalFlipCheckBox->setText(OnOff(state != Qt::Unchecked));
        m->SetVerticalFlip(state != Qt::Unchecked, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckFlickerFiltering(int state) {
    if (Model* m = UserModel()) {
        mUi->mFlickerFilteringCheckBox->setText(OnOff(state != Qt::Unchecked));
        m->SetFlickerFiltering(state != Qt::Unchecked, true);
        StartConfigTimer();
    }
}

// Raster edge filtering on is sharp blanking off.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::CheckSharpBlanking(int state) {
    if (Model* m = UserModel()) {
        mUi->mSharpBlankingCheckBox->setText(OnOff(state != Qt::Unchecked));
        m->SetSharpBlanking(state == Qt::Unchecked, true);
        StartConfigTimer();
    }
}

// The model's flag is set while region edge filtering is off.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::RoiEdgeFiltering(int state) {
    if (Model* m = UserModel()) {
        mUi->mRoiEdgeCheckBox->setText(OnOff(state != Qt::Unchecked));
        m->SetRoiEdgeFiltering(state == Qt::Unchecked, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
QColor TyvPanel<Ui, Model>::MatteColor() const {
    const Model* m = TheModel();
    if (m == nullptr)
        return Qt::black;
    unsigned char y = 0, cb = 0, cr = 0, r = 0, g = 0, b = 0;
    m->GetBackgroundColor(y, cb, cr);
    ConvertYCbCrToRGB(y, cb, cr, r, g, b, IsRec709Standard(m->GetSdiOutStandard()));
    return QColor(r, g, b);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetButtonIconColor(const QColor& color) {
    RoiShared::SetSwatch(mUi->mOutColorButton, color);
    mUi->mOutColorButton->setText(TrStatus("Matte...  "));
    for (ScreenProxy* view : {mOutView, mPictureOutView}) {
        view->SetScreenFillColor(color);
        view->update();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::OpenColorPicker() {
    const QSignalBlocker block(mUi->mOutColorButton);
    unsigned char y = 0, cb = 0, cr = 0;
    if (const Model* m = TheModel())
        m->GetBackgroundColor(y, cb, cr);
    RoiShared::PickMatteColor(
        Window(), MatteColor(), [this](const QColor& c) { ColorPickerChanged(c); },
        [this, y, cb, cr] {
            if (Model* m = TheModel())
                m->SetBackgroundColor(y, cb, cr, true);
            SetButtonIconColor(MatteColor());
        });
    StartConfigTimer();
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::ColorPickerChanged(const QColor& color) {
    SetButtonIconColor(color);
    Model* m = TheModel();
    if (m == nullptr) {
        RefusedWhileLent();
        return;
    }
    unsigned char y = 0, cb = 0, cr = 0;
    ConvertRGBToYCbCr(static_cast<unsigned char>(color.red()),
                      static_cast<unsigned char>(color.green()),
                      static_cast<unsigned char>(color.blue()), y, cb, cr,
                      IsRec709Standard(m->GetSdiOutStandard()));
    m->SetBackgroundColor(y, cb, cr, true);
}

// --- Genlock, delays, audio and EDID ---

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectGenlock(int index) {
    // An index outside the menu names no source: the genlock stays as it is.
    if (index < 0 || index >= mUi->mOutGenlockComboBox->count())
        return;
    if (Model* m = UserModel()) {
        m->SetGenLockSelect(
            static_cast<unsigned char>(mUi->mOutGenlockComboBox->itemData(index).toInt()), true);
        TryHVDelayEnable();
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectOutHDelay(int v) {
    if (Model* m = UserModel()) {
        int hMax = -1;
        int vMax = -1;
        if (!GetHVDelayMax(hMax, vMax))
            hMax = -1;
        const int limited = LimitDelay(mRow.hDelayInTens ? RoundDelayToTen(v) : v, hMax);
        m->SetHorizontalDelay(static_cast<unsigned short>(limited), true);
        UpdateHDelay(limited);
        StartConfigTimer();
    }
}

// The slider of a panel whose horizontal delay moves in tens.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::SlideOutHDelay(int v) {
    SelectOutHDelay(mRow.hDelayInTens ? v * kDelayStep : v);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectOutVDelay(int v) {
    if (Model* m = UserModel()) {
        int hMax = -1;
        int vMax = -1;
        if (!GetHVDelayMax(hMax, vMax))
            vMax = -1;
        const int limited = LimitDelay(v, vMax);
        m->SetVerticalDelay(static_cast<unsigned short>(limited), true);
        UpdateVDelay(limited);
        StartConfigTimer();
    }
}

// The HDMI-input converters' audio and EDID controls; a twin without them has no such slots
// connected.
template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectAudio(int index) {
    if constexpr (kInputControls<Ui>) {
        if (Model* m = UserModel()) {
            const RoiAudioFlags flags =
                RoiAudioFlagsOf(SharedAudioIndex(index, mRow.audioNoneIndex));
            if (!flags.keepsOthers) {
                m->SetAudioSelectAnalog(flags.analog, false);
                m->SetAudioMuteHDMI(flags.muteHdmi, false);
            }
            m->SetAudioMute(flags.mute, true);
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SelectAnalogMap(int index) {
    if constexpr (kInputControls<Ui>) {
        if (Model* m = UserModel()) {
            m->SetAudioChannelMap(static_cast<unsigned char>(index), true);
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::HdmiAudioConversion(bool checked) {
    if constexpr (kInputControls<Ui>) {
        if (!checked)
            return;
        if (Model* m = UserModel()) {
            m->SetAudioSourceBypass(!mUi->mAudioHDMIConvRadio1->isChecked(), true);
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::MuteDelay(int value) {
    if (Model* m = UserModel()) {
        m->SetAudioMuteDelay(static_cast<unsigned char>(value), true);
        UpdateAudioMuteDelay(value);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::MuteOnBlack(int index) {
    if (Model* m = UserModel()) {
        m->SetAudioMuteOnBlack(index != 0, true);
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::EDIDFormat(int index) {
    if constexpr (kInputControls<Ui>) {
        if (Model* m = UserModel()) {
            const int code =
                index >= 0 && index < int(std::size(kEdidFormats)) ? kEdidFormats[index] : 0;
            m->SetEDIDFormat(static_cast<typename Model::EDIDFormat>(code), true);
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::EDIDColorSpace(int index) {
    if constexpr (kInputControls<Ui>) {
        if (Model* m = UserModel()) {
            m->SetEDIDSampStr(static_cast<typename Model::EDIDSampStr>(index), true);
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::EDIDAudCh(int index) {
    if constexpr (kInputControls<Ui>) {
        if (Model* m = UserModel()) {
            m->SetEDIDMaxAudioChannel(static_cast<typename Model::EDIDMaxAudioChannel>(index),
                                      true);
            StartConfigTimer();
        }
    }
}

// --- Status ---

template <class Ui, class Model>
bool TyvPanel<Ui, Model>::LoadRegisters() {
    // Status registers 0 to 95; the last read takes 42 to 73 once more.
    for (unsigned char first : {0, 32, 64, 42})
        if (!Host().LoadStatusRegisters(first, 32))
            return false;
    return true;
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
        box->setText(OnOff(!limit && on));
        SetStatusColor(box, !limit, limit && on);
    }
    const bool delay = !limit && m.GetFrameDelay();
    ui.mImageFrameDelayLabel->setText(delay ? TrStatus("Frame Delay On")
                                            : TrStatus("Frame Delay Off"));
    SetStatusColor(ui.mImageFrameDelayLabel, !limit, limit && ui.mFrameDelayCheckBox->isChecked());
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::UpdateStatus(bool registersRead) {
    Model* m = ShownModel<Model>();
    if (m == nullptr || !Host().ConfigValid() || Host().EngineBusy() || !Host().IsConnected())
        return;
    if (!registersRead) {
        ShowStatusUnknown();
        return;
    }
    Ui& ui = *mUi;
    const TyvHdmiStatus s = mRow.decode(Host().Registers());
    const bool connected = s.inputConnected;
    bool matches = false;
    if (GetInConnectedAndFormatMatches(matches) == LiveRead::kRemoved)
        return;
    const bool online = mInView->GetOnlineState();
    int W = mInView->ScreenW();
    int H = mInView->ScreenH();
    if (GetCurrentInputVideo(W, H) == LiveRead::kRemoved)
        return;
    QLabel* inEnabled = Label(mRow.inEnabled);

    if (!connected) {
        inEnabled->setText(TrStatus("Disconnected"));
        SetLabelText(mRow.inSize, QStringLiteral("0x0"));
        Label(mRow.inRoi)->setText(QStringLiteral("Sel: 0x0"));
        mLastInputText.clear();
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
        // A read the GUI stopped waiting for holds the model on the link until it ends.
        if (matches && Host().Engine()->GetConfigData() != CCmdEngine::kSuccess &&
            Host().ConfigBlock() == nullptr) {
            return;
        }
        if (matches) {
            int mode = 0;
            int aspect = 0;
            int size = 0;
            m->GetConstrainType(mode, aspect, size);
            SelectRoiConstraints(mode, aspect, size, false);
            SelectRoiFit(m->GetOutFitIndex(), false);
        } else {
            qCDebug(lcPanel) << "Revert to auto mode";
            ui.mInConstraintsComboBox->setCurrentIndex(kSelectionAuto);
            SelectRoiConstraints(kSelectionAuto, ui.mInFixedAspectsComboBox->currentIndex(),
                                 ui.mInFixedSizesComboBox->currentIndex(), false);
            ui.mOutFitComboBox->setCurrentIndex(kFitAuto);
            SelectRoiFit(kFitAuto, false);
        }
    }
    if (connected)
        inEnabled->setText(s.syncMode      ? TrStatus("Sync mode")
                           : s.exceedsRate ? TrStatus("Exceeds max rate")
                                           : s.inputText);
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
        SetOutputControlsEnable(connected);
    }
    const std::pair<QLabel*, const StatusText*> shown[] = {
        {Label(mRow.outEnabled), &s.imageHdmiOutEnabled},
        {ui.mImageGenlockFormatLabel, &s.imageGenlockFormat},
        {ui.mOutGenlockComboBoxStatusLabel, &s.outGenlockStatus},
        {ui.mImageSdiOutGenLock, &s.imageSdiOutGenLock},
    };
    for (const auto& [label, text] : shown) {
        if (label == nullptr)
            continue;
        label->setText(text->text);
        SetStatusColor(label, text->ok, text->automatic);
    }
    TryHVDelayEnable();
    if (IsDeveloperMode() && mDebugTabIndex >= 0 && ui.mGroupBox->currentIndex() == mDebugTabIndex)
        ui.mFpgaVersionData->setText(s.fpgaVersion);
}

template <class Ui, class Model>
void TyvPanel<Ui, Model>::SetLabelText(QLabel* Ui::*label, const QString& text) const {
    if (QLabel* shown = Label(label))
        shown->setText(text);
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

namespace {

const TyvPanelRow<Ui_TyvHdmiUi> kTyvHdmiRow = {
    "TyvHdmi",
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your HDMI input device (size: %1x%2) is not large enough to contain the "
                      "full size of the SDI output raster (size: %3x%4)."),
    &Ui_TyvHdmiUi::mImageHdmiInEnabledLabel,
    &Ui_TyvHdmiUi::mImageHdmiInSizeLabel,
    &Ui_TyvHdmiUi::mImageHdmiInRoiLabel,
    &Ui_TyvHdmiUi::mImageHdmiInAudioLabel,
    &Ui_TyvHdmiUi::mImageHdmiOutEnabledLabel,
    &Ui_TyvHdmiUi::mTyvHdmiDebugTab,
    DecodeTyvHdmiStatus,
    false,
    false,
    true,
    false,
    3,
    RoiSdiOutAudioText,
    true,
    {kTyvHdmiConnectedReg, kTyvHdmiLiveWidthHigh, kTyvHdmiLiveWidthLow, kTyvHdmiLiveHeightLow,
     kTyvHdmiLiveHeightHigh, kTyvHdmiSignalReg},
    kConfigMinWaitMs,
    kConfigWaitMs,
    QT_TRANSLATE_NOOP("MainWindow", "HDMI"),
    false,
    false,
    false,
};

} // namespace

TyvHdmiPanel::TyvHdmiPanel(PanelHost& host, int type, QWidget* page)
    : TyvPanel(host, type, page, kTyvHdmiRow) {}
