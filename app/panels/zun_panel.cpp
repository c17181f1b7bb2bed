// ZUN panel: the region-of-interest scan converter.
//
// Its settings go out twice: a handler stores a value with the model's flush flag, which
// writes the whole block into the FPGA's registers at once, and restarts the configuration
// timer; 2000 ms after the last edit the block is written on the configuration-block path and
// the window reads it back. The region maths is models/roi_region; the throttles, the set-up
// flag, the picker and the matte dialog are the window's RoiShared.
#include "zun_panel.h"

#include "cmd_engine.h"
#include "color_matrix.h"
#include "form_setup.h"
#include "log_categories.h"
#include "region_limits.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "run_mode.h"
#include "screen_proxy.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_ZunUi.h"
#include "zun.h"
#include "zun_status.h"
#include "zun_tooltips.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

namespace {

using U = Ui_ZunUi;

constexpr int kConfigWaitMs = 2000;
constexpr int kConfigMinWaitMs = 50;
constexpr int kInvalidIoRetries = 2;

// Live converter registers read one by one.
constexpr unsigned char kLiveWidthLow = 46;
constexpr unsigned char kLiveWidthHigh = 45; // bits 3-0
constexpr unsigned char kLiveHeightLow = 50;
constexpr unsigned char kLiveHeightHigh = 51; // bits 7-4
constexpr unsigned char kGenlockRegister = 20;
constexpr unsigned char kFormatMatchBit = 0x40;
constexpr unsigned char kInputRegister = 43;
constexpr unsigned char kInputConnectedBit = 0x80;
constexpr unsigned char kLockRegister = 53;
constexpr BitField kLockState{0, 4, 2};
constexpr unsigned kLockedHdmi = 1;
constexpr unsigned kFreeRunning = 3;

// The constraint menu index of the fixed-aspect item last applied, for the process's life.
int lastFixedAspectIndex = 0;

const char* const kIncompatibleReference =
    QT_TRANSLATE_NOOP("MainWindow", "Reference is incompatible with the Output Format");

// Whether the constraint menu's current item is Auto.
bool IsAutoItem(const QComboBox& combo) {
    return combo.currentData().toRect().x() == kRoiAuto;
}

} // namespace

ZunPanel::ZunPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

ZunPanel::~ZunPanel() = default;

CZun* ZunPanel::Model() const {
    return dynamic_cast<CZun*>(Host().ConfigBlock());
}

CZun* ZunPanel::ConnectedModel() const {
    return Host().IsConnected() && !Host().EngineBusy() ? Model() : nullptr;
}

CZun* ZunPanel::UserModel() {
    CZun* m = ConnectedModel();
    if (m == nullptr)
        RefusedWhileLent();
    return m;
}

QWidget* ZunPanel::Window() const {
    return Page()->window();
}

// --- Set-up ---

void ZunPanel::Init() {
    mUi = std::make_unique<Ui_ZunUi>();
    Ui_ZunUi& ui = *mUi;
    SetUpForm(ui, Page());
    mZunFirstUpdateDone = 0;
    mZunInvalidIoRetries = kInvalidIoRetries;

    // The timers; the throttles are the window's, shared with the other region panels.
    mZunConfigTimer =
        Host().CreatePanelTimer(Type(), kConfigWaitMs, true, [this] { ZunUpdateConfig(); });
    mInvalidIoTimer =
        Host().CreatePanelTimer(Type(), kConfigMinWaitMs, true, [this] { InvalidIoRetry(); });
    mRoi = &RoiShared::Of(Window());

    const QSize inScreen(1920, 1200);
    const QRect inRegion(440, 360, 720, 480);
    const QSize outScreen(1920, 1080);
    const QRect outRegion(240, 0, 1440, 1080);
    mZunInView =
        ReplaceRoiPlaceholder(ui.mInScreeProxy, inScreen, inRegion, kRoiInViewColors, true);
    ui.mInScreeProxyInfo->hide();
    mZunOutView =
        ReplaceRoiPlaceholder(ui.mOutScreeProxy, outScreen, outRegion, kRoiOutViewColors, true);
    ui.mOutScreeProxyInfo->hide();
    mZunPictureInView = ReplaceRoiPlaceholder(ui.mImageInScreeProxy, inScreen, inRegion,
                                              kRoiPictureInColors, false);
    mZunPictureOutView = ReplaceRoiPlaceholder(ui.mImageOutScreeProxy, outScreen, outRegion,
                                               kRoiPictureOutColors, false);
    // Above the picture and the labels created after the placeholders.
    mZunPictureInView->raise();
    mZunPictureOutView->raise();

    ui.mInXOffsetSpinner->setValue(inRegion.x());
    ui.mInYOffsetSpinner->setValue(inRegion.y());
    ui.mInWidthSpinner->setValue(inRegion.width());
    ui.mInHeightSpinner->setValue(inRegion.height());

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
    mZunRoiTooltips = QStringList{ttIn0, ttIn1, " ",   ttIn2, ttIn3,  ttIn4,  ttIn5, ttIn6,
                                  " ",   ttIn7, ttIn8, ttIn9, ttIn10, ttIn11, ttIn12};
    for (int i = 0; i < ui.mInConstraintsComboBox->count() && i < mZunRoiTooltips.size(); ++i)
        ui.mInConstraintsComboBox->setItemData(i, mZunRoiTooltips[i], Qt::ToolTipRole);
    ui.mOutFitComboBox->clear();
    for (int fit = 0; fit < RoiFitItems().size(); ++fit)
        ui.mOutFitComboBox->addItem(TrStatus(RoiFitItems()[fit].text), fit);
    mZunFitTooltips = QStringList{ttOut0, ttOut1, ttOut2, ttOut3, ttOut4};
    for (int i = 0; i < ui.mOutFitComboBox->count() && i < mZunFitTooltips.size(); ++i)
        ui.mOutFitComboBox->setItemData(i, mZunFitTooltips[i], Qt::ToolTipRole);
    mRoi->mRoiInitPending = true;

    FillSdiFormatMenu(*ui.mOutVideoFormatComboBox);
    FillGenlockMenu(*ui.mOutGenlockComboBox);

    // Connections.
    using Combo = QComboBox;
    const auto activated = QOverload<int>::of(&Combo::activated);
    const auto spun = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(ui.mInConstraintsComboBox, activated, this, &ZunPanel::ZunSelectRoiConstraintSlot);
    connect(ui.mSmpteRangeComboBox, activated, this, &ZunPanel::ZunSelectSmpteRange);
    connect(ui.mInAllButton, &QPushButton::clicked, this, &ZunPanel::ZunSelectAllRoiButtonChanged);
    connect(ui.mInCenterButton, &QPushButton::clicked, this, &ZunPanel::ZunCenterRoiButtonChanged);
    connect(ui.mInScreenPickerButton, &QPushButton::clicked, this,
            &ZunPanel::ZunPickScreenButtonChanged);
    connect(ui.mInXOffsetSpinner, spun, this, &ZunPanel::ZunSelectInXOffset);
    connect(ui.mInYOffsetSpinner, spun, this, &ZunPanel::ZunSelectInYOffset);
    connect(ui.mInWidthSpinner, spun, this, &ZunPanel::ZunSelectInWidth);
    connect(ui.mInHeightSpinner, spun, this, &ZunPanel::ZunSelectInHeight);
    connect(mZunInView, &ScreenProxy::MouseDown, this, &ZunPanel::ZunInScreenProxyMouseDown);
    connect(mZunInView, &ScreenProxy::MouseUp, this, &ZunPanel::ZunInScreenProxyMouseUp);
    connect(mZunInView, &ScreenProxy::RoiChanged, this, &ZunPanel::ZunInScreenProxyRoiChanged);
    connect(ui.mOutFitComboBox, activated, this, &ZunPanel::ZunSelectRoiFitSlot);
    connect(ui.mOutVideoFormatComboBox, activated, this, &ZunPanel::ZunSelectSdiOutFormat);
    connect(ui.mOutGenlockComboBox, activated, this, &ZunPanel::ZunSelectGenlock);
    connect(ui.mOutColorButton, &QPushButton::released, this, &ZunPanel::ZunOpenColorPicker);
    connect(ui.mOutCenterButton, &QPushButton::clicked, this,
            &ZunPanel::ZunCenterOutputButtonChanged);
    connect(ui.mOutXOffsetSpinner, spun, this, &ZunPanel::ZunSelectOutXOffset);
    connect(ui.mOutYOffsetSpinner, spun, this, &ZunPanel::ZunSelectOutYOffset);
    connect(ui.mOutWidthSpinner, spun, this, &ZunPanel::ZunSelectOutWidth);
    connect(ui.mOutHeightSpinner, spun, this, &ZunPanel::ZunSelectOutHeight);
    connect(ui.mOutHDelaySpinner, spun, this, &ZunPanel::ZunSelectOutHDelay);
    connect(ui.mOutHDelaySlider, &QSlider::valueChanged, this, &ZunPanel::ZunSelectOutHDelay);
    connect(ui.mOutVDelaySpinner, spun, this, &ZunPanel::ZunSelectOutVDelay);
    connect(ui.mOutVDelaySlider, &QSlider::valueChanged, this, &ZunPanel::ZunSelectOutVDelay);
    connect(ui.mSharpBlankingCheckBox, &QCheckBox::stateChanged, this,
            &ZunPanel::ZunCheckSharpBlanking);
    connect(ui.mFlickerFilteringCheckBox, &QCheckBox::stateChanged, this,
            &ZunPanel::ZunCheckFlickerFiltering);
    connect(mZunOutView, &ScreenProxy::MouseDown, this, &ZunPanel::ZunOutScreenProxyMouseDown);
    connect(mZunOutView, &ScreenProxy::MouseUp, this, &ZunPanel::ZunOutScreenProxyMouseUp);
    connect(mZunOutView, &ScreenProxy::RoiChanged, this, &ZunPanel::ZunOutScreenProxyRoiChanged);
    connect(ui.mAudioInputSelectComboBox, activated, this, &ZunPanel::ZunSelectAudio);
    connect(ui.mAudioAnalogOutMapComboBox, activated, this, &ZunPanel::ZunSelectAnalogMap);
    connect(ui.mAudioHDMIConvRadio1, &QRadioButton::toggled, this,
            &ZunPanel::ZunHdmiAudioConversion);
    connect(ui.mAudioHDMIConvRadio2, &QRadioButton::toggled, this,
            &ZunPanel::ZunHdmiAudioConversion);

    // The tab index, Update and Info tabs, the manufacturing rule; then the developer rule.
    InitSharedTabs(SharedTabsOf(ui), true);
    mZunDebugTabIndex = KeepDeveloperTab(ui.mZunDebugTab);
}

// --- Refresh ---

void ZunPanel::Update() {
    CZun* m = ShownModel<CZun>();
    const bool busy = Host().EngineBusy();
    // While the converter reports input and output invalid, a refresh waits a little; twice at
    // most per connection. A refresh that comes while one already waits joins it: only a
    // re-read that is set going counts.
    if (m != nullptr && m->InvalidIO() && !busy &&
        (mInvalidIoTimer->isActive() || mZunInvalidIoRetries > 0)) {
        if (!mInvalidIoTimer->isActive()) {
            --mZunInvalidIoRetries;
            mInvalidIoTimer->start();
        }
        return;
    }
    const bool valid = Host().ConfigValid();
    const bool active = m != nullptr && Host().IsConnected() && valid && !busy;
    // The first refresh is the first one that ran, connected and read.
    const bool firstTime = active && mZunFirstUpdateDone == 0;
    if (firstTime)
        mZunFirstUpdateDone = 1;
    RefreshSharedTabs();

    Ui_ZunUi& ui = *mUi;
    if (active) {
        if (firstTime) {
            mZunRoiEdited = false;
            m->SetRoiBGColorEnable(true, false);
        }
        const int format = ui.mOutVideoFormatComboBox->findData(
            QRect(m->GetSdiOutStandard(), m->GetSdiOutFrameRate(),
                  SdiRasterOfStandard(m->GetSdiOutStandard()).width(),
                  SdiRasterOfStandard(m->GetSdiOutStandard()).height()));
        if (format >= 0) {
            if (format == ui.mOutVideoFormatComboBox->currentIndex())
                UpdateOutZunProxy();
            else
                ui.mOutVideoFormatComboBox->setCurrentIndex(format);
        }
        ui.mImageSdiOutFormat->setText(ui.mOutVideoFormatComboBox->currentText());
        int w = 0;
        int h = 0;
        GetZunOutputVideo(w, h);
        mZunOutView->SetScreenSize(w, h);
        mZunPictureOutView->SetScreenSize(w, h);

        const bool matches = GetZunInConnectedAndFormatMatches();
        const int constraint = matches ? m->GetConstrainType() : 0;
        const int fit = matches ? m->GetOutFitIndex() : 0;
        if (ui.mInConstraintsComboBox->currentIndex() != constraint || firstTime) {
            ui.mInConstraintsComboBox->setCurrentIndex(constraint);
            ZunSelectRoiConstraints(constraint, false);
        }
        const int range = m->GetSmpteRange() ? 1 : 0;
        if (ui.mSmpteRangeComboBox->currentIndex() != range || firstTime)
            ui.mSmpteRangeComboBox->setCurrentIndex(range);
        if (ui.mOutFitComboBox->currentIndex() != fit || firstTime) {
            ui.mOutFitComboBox->setCurrentIndex(fit);
            ZunSelectRoiFit(fit, false);
        }
        UpdateZunAudioTab();
        UpdateZunGenlockTab();
        SetButtonIconColorZun(MatteColor());
        if (firstTime && constraint != 0 && fit != 0) {
            m->Set();
            qCDebug(lcPanel) << "UpdateZunUi for the first time";
        }
    }
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

// The deferred refresh of an invalid input and output: a refresh, never a write, and only of
// settings that were read.
void ZunPanel::InvalidIoRetry() {
    if (Host().ConfigValid())
        Host().UpdateUi();
}

void ZunPanel::Terminate() {
    mZunFirstUpdateDone = 0;
    mZunInvalidIoRetries = kInvalidIoRetries;
}

void ZunPanel::UpdateZunAudioTab() {
    const CZun* m = Model();
    Ui_ZunUi& ui = *mUi;
    const int audio = Host().IsConnected() && m != nullptr ? m->GetAudioInput() : 0;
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

void ZunPanel::UpdateZunGenlockTab() {
    CZun* m = Model();
    if (m == nullptr)
        return;
    Ui_ZunUi& ui = *mUi;
    const int genlock = ui.mOutGenlockComboBox->findData(int(m->GetGenLockSelect()));
    if (genlock != ui.mOutGenlockComboBox->currentIndex()) {
        const QSignalBlocker block(ui.mOutGenlockComboBox);
        ui.mOutGenlockComboBox->setCurrentIndex(genlock);
    }
    ZunTryHVDelayEnable();

    const bool sharp = m->GetSharpBlanking();
    if (ui.mSharpBlankingCheckBox->isChecked() == sharp) {
        const QSignalBlocker block(ui.mSharpBlankingCheckBox);
        ui.mSharpBlankingCheckBox->setChecked(!sharp);
    }
    ui.mSharpBlankingCheckBox->setText(sharp ? tr("Off") : tr("On"));
    const bool flicker = m->GetFlickerFiltering();
    if (ui.mFlickerFilteringCheckBox->isChecked() != flicker) {
        const QSignalBlocker block(ui.mFlickerFilteringCheckBox);
        ui.mFlickerFilteringCheckBox->setChecked(flicker);
    }
    ui.mFlickerFilteringCheckBox->setText(flicker ? tr("On") : tr("Off"));

    // A control above its new maximum clips itself and its handler stores the clipped delay.
    int hMax = -1;
    int vMax = -1;
    const bool known = GetHVDelayMax(hMax, vMax);
    if (known) {
        ui.mOutHDelaySlider->setMaximum(hMax);
        ui.mOutHDelaySpinner->setMaximum(hMax);
        ui.mOutVDelaySlider->setMaximum(vMax);
        ui.mOutVDelaySpinner->setMaximum(vMax);
    }
    // A stored delay the controls never showed, above the limit, goes back to 0.
    int h = m->GetHorizontalDelay();
    int v = m->GetVerticalDelay();
    if (known && (h > hMax || v > vMax)) {
        h = h > hMax ? 0 : h;
        v = v > vMax ? 0 : v;
        ZunSelectOutHDelay(h);
        ZunSelectOutVDelay(v);
    }
    UpdateZunHDelay(h);
    UpdateZunVDelay(v);
}

void ZunPanel::UpdateZunHDelay(int v) {
    SetSliderAndSpin(mUi->mOutHDelaySlider, mUi->mOutHDelaySpinner, v);
}

void ZunPanel::UpdateZunVDelay(int v) {
    SetSliderAndSpin(mUi->mOutVDelaySlider, mUi->mOutVDelaySpinner, v);
}

bool ZunPanel::GetHVDelayMax(int& hMax, int& vMax) {
    const CZun* m = Model();
    return m != nullptr && HVDelayMax(m->GetSdiOutStandard(), m->GetSdiOutFrameRate(), hMax, vMax);
}

void ZunPanel::ZunTryHVDelayEnable() {
    const CZun* m = Model();
    if (m == nullptr)
        return;
    const int genlock = m->GetGenLockSelect();
    bool usable = genlock == CZun::kGenlockAuto || genlock == CZun::kGenlockRefIn;
    const bool hidden = !usable;
    unsigned char flags = 0;
    if (ReadLive(kLockRegister, flags)) {
        const unsigned lock = GetBits(&flags, kLockState);
        if (lock == kLockedHdmi || lock == kFreeRunning)
            usable = false;
    }
    Ui_ZunUi& ui = *mUi;
    ui.mOutHVDelayStatusLabel->setText(usable ? QString() : TrStatus(kIncompatibleReference));
    ui.mOutHVDelayStatusLabel->setVisible(!hidden);
    SetStatusColor(ui.mOutHVDelayStatusLabel, false, true);
    for (QWidget* w :
         {static_cast<QWidget*>(ui.mOutHDelaySlider), static_cast<QWidget*>(ui.mOutHDelaySpinner),
          static_cast<QWidget*>(ui.mOutVDelaySlider), static_cast<QWidget*>(ui.mOutVDelaySpinner)})
        w->setEnabled(usable);
    SetEnableColor(ui.mOutHDelayLabel, usable);
    SetEnableColor(ui.mOutVDelayLabel, usable);
    for (QWidget* w :
         {static_cast<QWidget*>(ui.mOutHDelaySlider), static_cast<QWidget*>(ui.mOutHDelaySpinner),
          static_cast<QWidget*>(ui.mOutHDelayLabel), static_cast<QWidget*>(ui.mOutVDelaySlider),
          static_cast<QWidget*>(ui.mOutVDelaySpinner), static_cast<QWidget*>(ui.mOutVDelayLabel)})
        w->setVisible(!hidden);
}

void ZunPanel::SetEnableState(bool enable, bool showStatus) {
    Ui_ZunUi& ui = *mUi;
    if (enable || ui.mOutFitComboBox->isEnabled() != enable) {
        SetZunInputControlsEnable(enable);
        ui.mSmpteRangeComboBox->setEnabled(enable);
        SetEnableColor(ui.mSmpteRangeLabel, enable);
        ui.mInScreenPickerButton->setEnabled(enable);
        SetZunOutputControlsEnable(enable);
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
             mZunPictureInView, mZunPictureOutView, ui.mImageDviInEnabledLabel,
             ui.mImageDviInSizeLabel, ui.mImageDviInRoiLabel, ui.mImageDviInAudioLabel,
             ui.mImageDviOutEnabledLabel, ui.mImageSdiOutFormat, ui.mImageSdiOutAudioLabel,
             ui.mImageSdiOutFitLabel, ui.mImageGenlockFormatLabel, ui.mImageSdiOutGenLock,
             ui.mOutGenlockComboBoxStatusLabel})
        w->setVisible(showStatus);
}

// --- Live reads ---

bool ZunPanel::ReadLive(unsigned char address, unsigned char& value) const {
    return Host().ReadRegisterImmediate(address, value) == 0;
}

void ZunPanel::GetZunOutputVideo(int& w, int& h) const {
    const CZun* m = Model();
    const QSize raster = SdiRasterOfStandard(m != nullptr ? m->GetSdiOutStandard() : 0);
    w = raster.width();
    h = raster.height();
}

void ZunPanel::GetZunCurrentInputVideo(int& w, int& h) const {
    unsigned char widthLow = 0;
    unsigned char widthHigh = 0;
    unsigned char heightLow = 0;
    unsigned char heightHigh = 0;
    if (!ReadLive(kLiveWidthLow, widthLow) || !ReadLive(kLiveWidthHigh, widthHigh) ||
        !ReadLive(kLiveHeightLow, heightLow) || !ReadLive(kLiveHeightHigh, heightHigh))
        return;
    w = widthLow + (widthHigh & 0x0F) * 256;
    h = heightLow + (heightHigh >> 4) * 256;
}

bool ZunPanel::GetZunFormatMatches() const {
    unsigned char value = 0;
    return ReadLive(kGenlockRegister, value) && (value & kFormatMatchBit) != 0;
}

bool ZunPanel::GetZunInConnected() const {
    unsigned char value = 0;
    return ReadLive(kInputRegister, value) && (value & kInputConnectedBit) != 0;
}

bool ZunPanel::GetZunInConnectedAndFormatMatches() const {
    const bool matches = GetZunFormatMatches();
    const bool connected = GetZunInConnected();
    return matches && connected;
}

// --- The model's regions ---

QRect ZunPanel::StoredIn() const {
    return StoredInRegion(Model());
}

QRect ZunPanel::StoredOut() const {
    return StoredOutRegion(Model());
}

// Stores a region; with flush the last setter writes the block.
void ZunPanel::StoreIn(const QRect& r, bool flush) {
    StoreInRegion(*Model(), r, flush);
}

void ZunPanel::StoreOut(const QRect& r, bool flush) {
    StoreOutRegion(*Model(), r, flush);
}

void ZunPanel::SetConstraintBoth(ScreenProxy* a, ScreenProxy* b, int mode, int w, int h) {
    a->SetContrain(RoiConstrain(mode), w, h);
    b->SetContrain(RoiConstrain(mode), w, h);
}

// --- Region of interest ---

void ZunPanel::ZunSelectRoiConstraintSlot(int index) {
    mZunRoiEdited = true;
    ZunSelectRoiConstraints(index, true);
}

void ZunPanel::ZunSelectRoiFitSlot(int index) {
    mZunRoiEdited = true;
    ZunSelectRoiFit(index, true);
}

void ZunPanel::ZunSelectRoiConstraints(int index, bool fromUser) {
    CZun* m = fromUser ? UserModel() : ConnectedModel();
    const QVector<RoiConstraintItem>& items = RoiConstraintItems();
    if (m == nullptr || index < 0 || index >= items.size() || items[index].text == nullptr)
        return;
    if (!mZunConstraintsMutex.tryLock())
        return;
    Ui_ZunUi& ui = *mUi;
    ui.mInConstraintsComboBox->setToolTip(mZunRoiTooltips.value(index));

    const RoiConstraintItem& item = items[index];
    int c = item.kind;
    QSize itemSize(item.width, item.height);
    if (item.followsOutput) {
        int w = 0;
        int h = 0;
        GetZunOutputVideo(w, h);
        itemSize = QSize(w, h);
    }
    const int previous = ConstraintOf(*mZunInView);
    const QSize screen(mZunInView->ScreenW(), mZunInView->ScreenH());
    QRect r = StoredIn();
    if (previous == kRoiAuto && fromUser)
        r = MergeRegionPreference(c, r, ReadRoiPreferenceRect("PrefRoi", r));
    const QSize before = r.size();
    SetConstraintBoth(mZunInView, mZunPictureInView, c, itemSize.width(), itemSize.height());

    if (c == kRoiFixedAspect) {
        // A different fixed-aspect item re-fits the region to its aspect, keeping its corner.
        const int current = ui.mInConstraintsComboBox->currentIndex();
        if (lastFixedAspectIndex != current && !mRoi->mRoiInitPending) {
            lastFixedAspectIndex = current;
            mZunInView->SetRoiGeometry(r.x(), r.y(), r.width(), r.height());
            mZunInView->ChangeRoiFixAspect(RoiHitRight, 0, 0);
            r.setSize(QSize(mZunInView->RoiW(), mZunInView->RoiH()));
        }
    }
    int liveW = r.width();
    int liveH = r.height();
    if (c == kRoiAuto)
        GetZunCurrentInputVideo(liveW, liveH);
    const ConstraintRegion applied =
        RegionForConstraint(RoiConstraintKind(c), r, itemSize, screen, QSize(liveW, liveH));
    if (applied.tooLarge) {
        QMessageBox box(QMessageBox::Warning, QString(),
                        tr("Your DVI input device (size: %1x%2) is not large enough to cotain the "
                           "full size of the SDI output raster (size: %3x%4).")
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(itemSize.width())
                            .arg(itemSize.height()),
                        QMessageBox::Ok, Window());
        box.setInformativeText(tr("Your region of interest will be clipped."));
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        index = kRoiVariable;
        {
            const QSignalBlocker block(ui.mInConstraintsComboBox);
            ui.mInConstraintsComboBox->setCurrentIndex(index);
        }
        c = kRoiVariable;
        SetConstraintBoth(mZunInView, mZunPictureInView, c, itemSize.width(), itemSize.height());
    }
    mRoi->mRoiInitPending = false;
    r = applied.region;

    const bool oldEnable = m->GetRoiOutputEnable();
    const bool enable = c != kRoiAuto;
    m->SetRoiInputEnable(enable, false);
    m->SetRoiOutputEnable(enable, false);
    if (enable || fromUser) {
        m->SetConstrainType(static_cast<unsigned char>(index), false);
        StoreIn(r, true);
        m->StoreCurrentFormat(true);
    }
    if (fromUser && index != 0)
        WriteRoiPreferenceIndex("ZunSelectRoiConstraintsIndex", index);
    UpdateInZunProxy(r.x(), r.y(), r.width(), r.height());

    if (!enable && oldEnable) {
        ui.mOutFitComboBox->setCurrentIndex(kFitAuto);
        ZunSelectRoiFit(kFitAuto, fromUser);
    } else if (enable && !oldEnable) {
        const int fit = ReadRoiPreferenceIndex("ZunSelectRoiFitIndex");
        ui.mOutFitComboBox->setCurrentIndex(fit);
        ZunSelectRoiFit(fit, fromUser);
    } else if (r.size() != before) {
        ZunSelectRoiFit(enable ? int(m->GetOutFitIndex()) : int(kFitAuto), false);
    }
    SetZunInputControlsEnable(true);
    StartConfigTimerZun();
    mZunConstraintsMutex.unlock();
}

// A fit inside the throttle's 25 ms waits for it (the last request wins) and then runs only
// while the panel may write; a fit asked for while one runs does nothing.
void ZunPanel::ZunSelectRoiFit(int fit, bool fromUser) {
    if ((fromUser ? UserModel() : ConnectedModel()) == nullptr || !mZunFitMutex.tryLock())
        return;
    mZunFitMutex.unlock();
    mRoi->RequestFit([this, fit, fromUser] { RunFit(fit, fromUser); },
                     [this] { return Host().PanelMayWrite(Type()); });
}

void ZunPanel::RunFit(int fit, bool fromUser) {
    CZun* m = fromUser ? UserModel() : ConnectedModel();
    if (m == nullptr || !mZunFitMutex.tryLock())
        return;
    if (!mRoi->TakeResize()) {
        mZunFitMutex.unlock();
        return;
    }
    Ui_ZunUi& ui = *mUi;
    ui.mOutFitComboBox->setToolTip(mZunFitTooltips.value(fit));
    int W = 0;
    int H = 0;
    GetZunOutputVideo(W, H);
    const QSize raster(W, H);
    const QRect storedIn = StoredIn();
    QRect source = storedIn;
    if (fit == kFitVariable) {
        source = StoredOut();
        if (fromUser)
            source = MergeFitPreference(source, ReadRoiPreferenceRect("PrefFit", source), raster);
    } else if (fit == kFitAuto) {
        int w = storedIn.width();
        int h = storedIn.height();
        GetZunCurrentInputVideo(w, h);
        source = QRect(0, 0, w, h);
    }
    if (fit == kFitAspect && fromUser)
        source = MergeRegionPreference(kRoiFixedAspect, source,
                                       ReadRoiPreferenceRect("PrefRoi", source));
    int inW = storedIn.width();
    int inH = storedIn.height();
    GetZunCurrentInputVideo(inW, inH);
    const QRect out = CalcOutputMappingZun(fit, source, raster, QSize(inW, inH));
    SetConstraintBoth(mZunOutView, mZunPictureOutView,
                      fit == kFitVariable ? kRoiVariable : kRoiAuto, 1920, 1080);
    if (fit != kFitAuto || fromUser) {
        StoreOut(out, false);
        m->SetOutFitIndex(static_cast<unsigned char>(fit), false);
        m->StoreCurrentFormat(true);
    }
    if (fromUser && fit != kFitAuto)
        WriteRoiPreferenceIndex("ZunSelectRoiFitIndex", fit);

    const bool oldEnable = m->GetRoiInputEnable();
    const bool enable = fit != kFitAuto;
    m->SetRoiInputEnable(enable, false);
    m->SetRoiOutputEnable(enable, false);
    if (!enable && oldEnable) {
        ui.mInConstraintsComboBox->setCurrentIndex(0);
        ZunSelectRoiConstraints(0, fromUser);
    } else if (enable && !oldEnable) {
        const int index = ReadRoiPreferenceIndex("ZunSelectRoiConstraintsIndex");
        ui.mInConstraintsComboBox->setCurrentIndex(index);
        ZunSelectRoiConstraints(index, fromUser);
    }
    SetZunOutputControlsEnable(true);
    UpdateOutZunProxy();
    StartConfigTimerZun();
    mZunFitMutex.unlock();
}

void ZunPanel::UpdateInZunProxy(int x, int y, int w, int h) {
    Ui_ZunUi& ui = *mUi;
    SetSpinIfDifferent(ui.mInXOffsetSpinner, x);
    SetSpinIfDifferent(ui.mInYOffsetSpinner, y);
    SetSpinIfDifferent(ui.mInWidthSpinner, w);
    SetSpinIfDifferent(ui.mInHeightSpinner, h);
    mZunInView->SetRoiGeometry(x, y, w, h);
    mZunPictureInView->SetRoiGeometry(x, y, w, h);
    ui.mImageDviInRoiLabel->setText(QStringLiteral("Sel:%1x%2").arg(w).arg(h));
    if (ConstraintOf(*mZunInView) != kRoiAuto)
        WriteRoiPreferenceRect("PrefRoi", QRect(x, y, w, h));
}

void ZunPanel::UpdateInZunProxy() {
    const QRect r = StoredIn();
    UpdateInZunProxy(r.x(), r.y(), r.width(), r.height());
}

void ZunPanel::UpdateOutZunProxy(int x, int y, int w, int h) {
    Ui_ZunUi& ui = *mUi;
    SetSpinIfDifferent(ui.mOutXOffsetSpinner, x);
    SetSpinIfDifferent(ui.mOutYOffsetSpinner, y);
    SetSpinIfDifferent(ui.mOutWidthSpinner, w);
    SetSpinIfDifferent(ui.mOutHeightSpinner, h);
    const int fit = ui.mOutFitComboBox->currentIndex();
    ui.mImageSdiOutFitLabel->setText(TrStatus(RoiFitCaption(fit)));
    SetStatusColor(ui.mImageSdiOutFitLabel, true, fit == kFitAuto);
    const int SW = mZunOutView->ScreenW();
    const int SH = mZunOutView->ScreenH();
    const QRect clamped(std::max(0, x), std::max(0, y), std::min(w, SW), std::min(h, SH));
    mZunOutView->SetRoiGeometry(clamped.x(), clamped.y(), clamped.width(), clamped.height());
    mZunPictureOutView->SetRoiGeometry(clamped.x(), clamped.y(), clamped.width(), clamped.height());
    if (fit == kFitAuto || (clamped == QRect(0, 0, SW, SH) && fit != kFitVariable))
        return;
    WriteRoiPreferenceRect("PrefFit", clamped);
}

void ZunPanel::UpdateOutZunProxy() {
    if (GetZunInConnectedAndFormatMatches()) {
        const QRect r = StoredOut();
        UpdateOutZunProxy(r.x(), r.y(), r.width(), r.height());
        return;
    }
    int w = 0;
    int h = 0;
    GetZunOutputVideo(w, h);
    UpdateOutZunProxy(0, 0, w, h);
}

void ZunPanel::SetZunInputControlsEnable(bool enable) {
    SetRoiInputControlsEnable(*mUi, *mZunInView, *mZunPictureInView, enable);
}

void ZunPanel::SetZunOutputControlsEnable(bool enable) {
    SetRoiOutputControlsEnable(*mUi, *mZunOutView, *mZunPictureOutView, enable);
}

void ZunPanel::StartConfigTimerZun() {
    mZunConfigTimer->start(kConfigWaitMs);
}

void ZunPanel::StartConfigTimerMinTimeZun() {
    mZunConfigTimer->start(kConfigMinWaitMs);
}

void ZunPanel::ZunUpdateConfig() {
    if (CZun* m = ConnectedModel())
        m->FlushConfig();
    Host().UpdateUi();
}

// --- Region editing ---

bool ZunPanel::LeaveAuto() {
    if (!RoiShared::AskLeaveAuto(Window(), tr("Fixed Aspect - SDI Out")))
        return false;
    constexpr int kFixedAspectSdiOut = 3;
    if (mZunConstraintsMutex.tryLock()) {
        const QSignalBlocker block(mUi->mInConstraintsComboBox);
        mUi->mInConstraintsComboBox->setCurrentIndex(kFixedAspectSdiOut);
        mZunConstraintsMutex.unlock();
    }
    ZunSelectRoiConstraintSlot(kFixedAspectSdiOut);
    return true;
}

void ZunPanel::ZunInScreenProxyMouseDown() {
    if (IsAutoItem(*mUi->mInConstraintsComboBox)) {
        LeaveAuto();
        return;
    }
    StartConfigTimerMinTimeZun();
    mUi->mInScreeProxyInfo->show();
}

void ZunPanel::ZunInScreenProxyRoiChanged(const QRect& rect) {
    CZun* m = UserModel();
    if (m == nullptr)
        return;
    mZunRoiEdited = true;
    const QRect stored = StoredIn();
    if (rect != stored) {
        if (mRoi->TakeCalc())
            StoreIn(rect, true);
        UpdateInZunProxy(rect.x(), rect.y(), rect.width(), rect.height());
    }
    if (rect.size() != stored.size())
        ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
}

// The release writes the region the view shows, so a step the throttle held back is not lost
// and the view does not jump back to it.
void ZunPanel::ZunInScreenProxyMouseUp() {
    CZun* m = UserModel();
    auto* view = qobject_cast<ScreenProxy*>(sender());
    if (m != nullptr && view != nullptr && RoiOf(*view) != StoredIn())
        StoreIn(RoiOf(*view), true);
    if (mZunRoiEdited) {
        qCDebug(lcPanel) << "Save current format";
        ZunSelectRoiConstraints(mUi->mInConstraintsComboBox->currentIndex(), false);
        ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        mZunRoiEdited = false;
    }
    mUi->mInScreeProxyInfo->hide();
    ZunUpdateConfig();
}

void ZunPanel::ZunOutScreenProxyMouseDown() {
    mUi->mOutScreeProxyInfo->show();
}

void ZunPanel::ZunOutScreenProxyRoiChanged(const QRect& rect) {
    if (UserModel() == nullptr)
        return;
    if (rect != StoredOut()) {
        if (mRoi->TakeCalcOut())
            StoreOut(rect, true);
        UpdateOutZunProxy(rect.x(), rect.y(), rect.width(), rect.height());
    }
}

void ZunPanel::ZunOutScreenProxyMouseUp() {
    if (UserModel() != nullptr && RoiOf(*mZunOutView) != StoredOut())
        StoreOut(RoiOf(*mZunOutView), true);
    mUi->mOutScreeProxyInfo->hide();
    StartConfigTimerZun();
}

// A spin box's value limited by its view and stored with a direct write; false without a
// connection.
bool ZunPanel::StoreSpun(void (CZun::*set)(unsigned short, bool), const ScreenProxy& view,
                         int (ScreenProxy::*validate)(int) const, int v) {
    CZun* m = UserModel();
    if (m == nullptr)
        return false;
    mZunRoiEdited = true;
    (m->*set)(static_cast<unsigned short>((view.*validate)(v)), true);
    return true;
}

void ZunPanel::ZunSelectInXOffset(int v) {
    if (StoreSpun(&CZun::SetInputHStartOffset, *mZunInView, &ScreenProxy::ValidateRoiX, v)) {
        UpdateInZunProxy();
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectInYOffset(int v) {
    if (StoreSpun(&CZun::SetInputVStartOffset, *mZunInView, &ScreenProxy::ValidateRoiY, v)) {
        UpdateInZunProxy();
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectInWidth(int v) {
    CZun* m = UserModel();
    if (m == nullptr)
        return;
    mZunRoiEdited = true;
    const int w = mZunInView->ValidateRoiW(v);
    if (ConstraintOf(*mZunInView) == kRoiFixedAspect) {
        mZunInView->ChangeRoiFixAspect(RoiHitRight, w - mZunInView->RoiW(), 0);
        m->SetInputActivePixels(static_cast<unsigned short>(mZunInView->RoiW()), true);
        m->SetInputActiveLines(static_cast<unsigned short>(mZunInView->RoiH()), true);
    } else {
        m->SetInputActivePixels(static_cast<unsigned short>(w), true);
    }
    UpdateInZunProxy();
    ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
    StartConfigTimerZun();
}

void ZunPanel::ZunSelectInHeight(int v) {
    CZun* m = UserModel();
    if (m == nullptr)
        return;
    mZunRoiEdited = true;
    const int h = mZunInView->ValidateRoiH(v);
    if (ConstraintOf(*mZunInView) == kRoiFixedAspect) {
        mZunInView->ChangeRoiFixAspect(RoiHitBottom, 0, h - mZunInView->RoiH());
        m->SetInputActivePixels(static_cast<unsigned short>(mZunInView->RoiW()), true);
        m->SetInputActiveLines(static_cast<unsigned short>(mZunInView->RoiH()), true);
    } else {
        m->SetInputActiveLines(static_cast<unsigned short>(h), true);
    }
    UpdateInZunProxy();
    ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
    StartConfigTimerZun();
}

void ZunPanel::ZunSelectOutXOffset(int v) {
    if (StoreSpun(&CZun::SetOutputHStartOffset, *mZunOutView, &ScreenProxy::ValidateRoiX, v)) {
        ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectOutYOffset(int v) {
    if (StoreSpun(&CZun::SetOutputVStartOffset, *mZunOutView, &ScreenProxy::ValidateRoiY, v)) {
        ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectOutWidth(int v) {
    if (StoreSpun(&CZun::SetOutputActivePixels, *mZunOutView, &ScreenProxy::ValidateRoiW, v)) {
        ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectOutHeight(int v) {
    if (StoreSpun(&CZun::SetOutputActiveLines, *mZunOutView, &ScreenProxy::ValidateRoiH, v)) {
        ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectAllRoiButtonChanged() {
    if (UserModel() == nullptr)
        return;
    mZunRoiEdited = true;
    int W = mZunInView->ScreenW();
    int H = mZunInView->ScreenH();
    GetZunCurrentInputVideo(W, H);
    QRect r(0, 0, W, H);
    int aspectW = 0;
    int aspectH = 0;
    if (mZunInView->GetContrain(&aspectW, &aspectH) == RoiConstrainFixedAspect)
        r = ScaleAspectToFit(aspectW, aspectH, W, H);
    StoreIn(r, true);
    UpdateInZunProxy();
    StartConfigTimerZun();
    ZunSelectRoiFit(mUi->mOutFitComboBox->currentIndex(), false);
}

void ZunPanel::ZunCenterRoiButtonChanged() {
    CZun* m = UserModel();
    if (m == nullptr)
        return;
    mZunRoiEdited = true;
    const QRect r = StoredIn();
    int W = mZunInView->ScreenW();
    int H = mZunInView->ScreenH();
    GetZunCurrentInputVideo(W, H);
    const int x = CenterOffset(W, r.width());
    const int y = CenterOffset(H, r.height());
    m->SetInputHStartOffset(static_cast<unsigned short>(x), false);
    m->SetInputVStartOffset(static_cast<unsigned short>(y), true);
    UpdateInZunProxy(x, y, r.width(), r.height());
    StartConfigTimerZun();
}

void ZunPanel::ZunCenterOutputButtonChanged() {
    CZun* m = UserModel();
    if (m == nullptr)
        return;
    mZunRoiEdited = true;
    const QRect r = StoredOut();
    int W = 0;
    int H = 0;
    GetZunOutputVideo(W, H);
    const int x = CenterOffset(W, r.width());
    const int y = CenterOffset(H, r.height());
    m->SetOutputHStartOffset(static_cast<unsigned short>(x), false);
    m->SetOutputVStartOffset(static_cast<unsigned short>(y), true);
    UpdateOutZunProxy(x, y, r.width(), r.height());
    StartConfigTimerZun();
}

void ZunPanel::ZunPickScreenButtonChanged() {
    if (IsAutoItem(*mUi->mInConstraintsComboBox) && !LeaveAuto())
        return;
    ScreenProxy* view = mRoi->OpenScreenPicker(Window(), *mZunInView, kRoiInViewColors);
    if (view == nullptr)
        return;
    connect(view, &ScreenProxy::MouseDown, this, &ZunPanel::ZunInScreenProxyMouseDown);
    connect(view, &ScreenProxy::MouseUp, this, &ZunPanel::ZunInScreenProxyMouseUp);
    connect(view, &ScreenProxy::RoiChanged, this, &ZunPanel::ZunInScreenProxyRoiChanged);
}

// --- Controls ---

void ZunPanel::ZunSelectSmpteRange(int index) {
    if (CZun* m = UserModel()) {
        m->SetSmpteRange(index == 1, true);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunCheckSharpBlanking(int state) {
    if (CZun* m = UserModel()) {
        // Edge filtering on is sharp blanking off.
        const bool on = state != Qt::Unchecked;
        mUi->mSharpBlankingCheckBox->setText(on ? tr("On") : tr("Off"));
        m->SetSharpBlanking(!on, true);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunCheckFlickerFiltering(int state) {
    if (CZun* m = UserModel()) {
        const bool on = state != Qt::Unchecked;
        mUi->mFlickerFilteringCheckBox->setText(on ? tr("On") : tr("Off"));
        m->SetFlickerFiltering(on, true);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectGenlock(int index) {
    if (CZun* m = UserModel()) {
        m->SetGenLockSelect(
            static_cast<unsigned char>(mUi->mOutGenlockComboBox->itemData(index).toInt()), true);
        ZunTryHVDelayEnable();
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectOutHDelay(int v) {
    if (CZun* m = UserModel()) {
        int hMax = -1;
        int vMax = -1;
        if (!GetHVDelayMax(hMax, vMax))
            hMax = -1;
        const int limited = LimitDelay(v, hMax);
        m->SetHorizontalDelay(static_cast<unsigned short>(limited), true);
        UpdateZunHDelay(limited);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectOutVDelay(int v) {
    if (CZun* m = UserModel()) {
        int hMax = -1;
        int vMax = -1;
        if (!GetHVDelayMax(hMax, vMax))
            vMax = -1;
        const int limited = LimitDelay(v, vMax);
        m->SetVerticalDelay(static_cast<unsigned short>(limited), true);
        UpdateZunVDelay(limited);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectAudio(int index) {
    if (CZun* m = UserModel()) {
        m->SetAudioInput(index, true);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectAnalogMap(int index) {
    if (CZun* m = UserModel()) {
        m->SetAudioChannelMap(static_cast<unsigned char>(index), true);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunHdmiAudioConversion(bool checked) {
    if (!checked)
        return;
    if (CZun* m = UserModel()) {
        m->SetAudioSourceBypass(!mUi->mAudioHDMIConvRadio1->isChecked(), true);
        StartConfigTimerZun();
    }
}

void ZunPanel::ZunSelectSdiOutFormat(int index) {
    CZun* m = UserModel();
    if (m == nullptr)
        return;
    Ui_ZunUi& ui = *mUi;
    const QRect item = ui.mOutVideoFormatComboBox->itemData(index).toRect();
    m->SetSDIOutVideoCtrl(static_cast<unsigned char>(item.left() * 16 + item.top()), false);
    // The "SDI Out" items follow the output raster.
    ZunSelectRoiConstraints(ui.mInConstraintsComboBox->currentIndex(), false);
    const int fit = ui.mOutFitComboBox->currentIndex();
    const QRect source = fit == kFitVariable ? StoredOut() : StoredIn();
    int inW = source.width();
    int inH = source.height();
    GetZunCurrentInputVideo(inW, inH);
    const QRect out = CalcOutputMappingZun(fit, source, item.size(), QSize(inW, inH));
    StoreOut(out, true);
    mZunOutView->SetScreenSize(item.width(), item.height());
    mZunPictureOutView->SetScreenSize(item.width(), item.height());
    UpdateOutZunProxy();
    Update();
    StartConfigTimerZun();
}

QColor ZunPanel::MatteColor() const {
    const CZun* m = Model();
    if (m == nullptr)
        return Qt::black;
    unsigned char y = 0, cb = 0, cr = 0, r = 0, g = 0, b = 0;
    m->GetBackgroundColor(y, cb, cr);
    ConvertYCbCrToRGB(y, cb, cr, r, g, b, m->IsHwOut709());
    return QColor(r, g, b);
}

void ZunPanel::SetButtonIconColorZun(const QColor& color) {
    RoiShared::SetSwatch(mUi->mOutColorButton, color);
    mUi->mOutColorButton->setText(tr("Matte...  "));
    for (ScreenProxy* view : {mZunOutView, mZunPictureOutView}) {
        view->SetScreenFillColor(color);
        view->update();
    }
}

void ZunPanel::ZunOpenColorPicker() {
    const QSignalBlocker block(mUi->mOutColorButton);
    unsigned char y = 0, cb = 0, cr = 0;
    if (const CZun* m = Model())
        m->GetBackgroundColor(y, cb, cr);
    RoiShared::PickMatteColor(
        Window(), MatteColor(), [this](const QColor& c) { ZunColorPickerChanged(c); },
        [this, y, cb, cr] {
            if (CZun* m = Model())
                m->SetBackgroundColor(y, cb, cr, true);
            SetButtonIconColorZun(MatteColor());
        });
    StartConfigTimerZun();
}

void ZunPanel::ZunColorPickerChanged(const QColor& color) {
    SetButtonIconColorZun(color);
    CZun* m = Model();
    if (m == nullptr) {
        RefusedWhileLent();
        return;
    }
    unsigned char y = 0, cb = 0, cr = 0;
    ConvertRGBToYCbCr(static_cast<unsigned char>(color.red()),
                      static_cast<unsigned char>(color.green()),
                      static_cast<unsigned char>(color.blue()), y, cb, cr, m->IsHwOut709());
    m->SetBackgroundColor(y, cb, cr, true);
}

// --- Status ---

bool ZunPanel::LoadRegisters() {
    // Status registers 0 to 63, in two reads.
    return Host().LoadStatusRegisters(0, 32) && Host().LoadStatusRegisters(32, 32);
}

void ZunPanel::UpdateStatus(bool registersRead) {
    CZun* m = ShownModel<CZun>();
    if (m == nullptr || !registersRead || !Host().ConfigValid() || Host().EngineBusy() ||
        !Host().IsConnected())
        return;
    Ui_ZunUi& ui = *mUi;
    const ZunStatus s = DecodeZunStatus(Host().Registers());
    const bool connected = s.inputConnected;
    // The module type's release is not known here, which counts as above 1.1.
    if (connected && mZunRoiEdited)
        mZunRoiEdited = false;
    const bool matches = GetZunInConnectedAndFormatMatches();
    const bool online = mZunInView->GetOnlineState();
    int W = mZunInView->ScreenW();
    int H = mZunInView->ScreenH();
    GetZunCurrentInputVideo(W, H);

    if (!connected) {
        ui.mImageDviInEnabledLabel->setText(tr("Disconnected"));
        ui.mImageDviInSizeLabel->setText(QStringLiteral("0x0"));
        ui.mImageDviInRoiLabel->setText(QStringLiteral("Sel: 0x0"));
    } else if (W != mZunInView->ScreenW() || H != mZunInView->ScreenH() || !online ||
               s.inputText != ui.mImageDviInEnabledLabel->text()) {
        ui.mImageDviInSizeLabel->setText(QStringLiteral("%1x%2").arg(W).arg(H));
        mZunInView->SetScreenSize(W, H);
        mZunPictureInView->SetScreenSize(W, H);
        // A read the GUI stopped waiting for holds the model on the link until it ends.
        if (matches && Host().Engine()->GetConfigData() != CCmdEngine::kSuccess &&
            Host().ConfigBlock() == nullptr) {
            return;
        }
        if (matches) {
            ZunSelectRoiConstraints(m->GetConstrainType(), false);
            ZunSelectRoiFit(m->GetOutFitIndex(), false);
        } else {
            qCDebug(lcPanel) << "Revert to auto mode";
            ui.mInConstraintsComboBox->setCurrentIndex(0);
            ZunSelectRoiConstraints(0, false);
            ui.mOutFitComboBox->setCurrentIndex(0);
            ZunSelectRoiFit(0, false);
        }
        ui.mImageDviInEnabledLabel->setText(s.inputText);
    }
    ui.mImageDviInAudioLabel->setText(s.imageDviInAudio.text);
    ui.mImageSdiOutAudioLabel->setText(
        ZunSdiOutAudioText(ui.mAudioInputSelectComboBox->currentIndex()));
    for (QLabel* label : {ui.mImageDviInEnabledLabel, ui.mImageDviInSizeLabel,
                          ui.mImageDviInRoiLabel, ui.mImageDviInAudioLabel})
        SetStatusColor(label, connected, true);
    if (online != connected) {
        SetZunInputControlsEnable(connected);
        SetZunOutputControlsEnable(connected);
    }
    const std::pair<QLabel*, const StatusText*> shown[] = {
        {ui.mImageDviOutEnabledLabel, &s.imageDviOutEnabled},
        {ui.mImageGenlockFormatLabel, &s.imageGenlockFormat},
    };
    for (const auto& [label, text] : shown) {
        label->setText(text->text);
        SetStatusColor(label, text->ok, text->automatic);
    }
    ZunTryHVDelayEnable();
    for (const auto& [label, text] :
         {std::pair<QLabel*, const StatusText*>{ui.mOutGenlockComboBoxStatusLabel,
                                                &s.outGenlockStatus},
          std::pair<QLabel*, const StatusText*>{ui.mImageSdiOutGenLock, &s.imageSdiOutGenLock}}) {
        label->setText(text->text);
        SetStatusColor(label, text->ok, text->automatic);
    }
    if (IsDeveloperMode() && mZunDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mZunDebugTabIndex)
        ui.mFpgaVersionData->setText(s.fpgaVersion);
}
