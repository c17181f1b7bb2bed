// Region panel core: set-up, status and live reads; the one place the core is built for each
// member's form and model, with the definitions of every part (roi_panel.h names them).
#include "roi_panel.h"

#include "roi_panel_edits.h"
#include "roi_panel_regions.h"
#include "roi_panel_save.h"
#include "roi_panel_settings.h"
#include "roi_panel_views.h"

#include "log_categories.h"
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
#include "zun.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

template <class Ui, class Model>
RoiPanel<Ui, Model>::RoiPanel(PanelHost& host, int type, QWidget* page, const RoiPanelRow<Ui>& row)
    : Panel(host, type, page)
    , mCore(row)
    , mState(row.live) {}

template <class Ui, class Model>
RoiPanel<Ui, Model>::~RoiPanel() = default;

template <class Ui, class Model>
const Model* RoiPanel<Ui, Model>::TheModel() const {
    return dynamic_cast<const Model*>(Host().ConfigBlock());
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
    InitSaveTimers();
    mRoi = &RoiShared::Of(Window());
    mRoi->mRoiInitPending = true;
    ForgetImage();
    InitViews();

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
    ConnectInView(mInView);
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

// --- Status ---

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::RegistersRead(const StatusRead& read) {
    const bool good = Panel::RegistersRead(read);
    // A good read: the converter answers (a save it did not take was said, and its edits are
    // void), and what waited for the read runs.
    const RoiPhase::Waiting waited = mState.ReadEnded(good, Host().Registers());
    if (!good)
        return false;
    if (waited == RoiPhase::Waiting::kRefresh) {
        Update();
    } else if (waited == RoiPhase::Waiting::kShow) {
        const auto deferred = mState.Phase().ShowDeferred();
        Update();
    }
    return true;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::RegistersForgotten() {
    // The converter leaves with a save it did not take: its edits are kept for it, with the
    // save held across the disconnection (its reconnection writes them, or the user is told).
    if (mState.RegistersForgotten())
        StartConfigTimer();
}

template <class Ui, class Model>
Panel::PresetWrite RoiPanel<Ui, Model>::PresetLoaded() {
    // While a chain owns the link nothing may be sent between its exchanges.
    const CEngineLink* link = Host().Link();
    if (link == nullptr || Host().EngineBusy())
        return PresetWrite::kByWindow;
    // Whether the registers took the preset; none when they were not written.
    auto direct = std::make_shared<std::optional<bool>>();
    QPointer<RoiPanel> self(this);
    const bool queued = Host().QueueSettingChange(
        [link, direct](CConfigBlockIF& block) {
            auto* model = dynamic_cast<Model*>(&block);
            if (model == nullptr)
                return block.Flush(); // another type's model: the block alone
            // A converter that does not store the preset keeps running what it ran: the model
            // took back what it holds, and nothing goes to its registers.
            if (!model->FlushConfig())
                return false;
            const unsigned int before = link->FailedBlockWrites();
            model->SetFPGA();
            *direct = link->FailedBlockWrites() == before;
            return true;
        },
        [self, direct](bool) {
            if (self == nullptr || !direct->has_value())
                return;
            // Every read that ends from here on was made after the write: the refresh waits
            // for the first.
            self->mState.Held().Outdated();
            self->mState.Own().Wrote(RoiEditStepBit(RoiEditStep::kPreset));
            if (!**direct) {
                const QString reason = self->WriteRefusalReason();
                self->Host().PostAppStatusMessage(
                    !reason.isEmpty() ? reason
                                      : Panel::tr("The settings could not be written to the "
                                                  "converter"));
            }
        },
        Panel::tr("The settings could not be written to the converter"));
    return queued ? PresetWrite::kByPanel : PresetWrite::kByWindow;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ApplyInputChange(bool matches) {
    const auto own = mState.Own().Taking(RoiEditStep::kInputChange);
    if (matches) {
        mState.Phase().InputRereadWanted();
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
void RoiPanel<Ui, Model>::InputGone() {
    mState.Phase().InputLost();
    const bool dropped = Edits().DropOpen([](int key, RoiEditStep step) {
        if (step == RoiEditStep::kUser)
            return false;
        switch (key) {
        case kEditNone: // the stored input format
        case kEditIn:
        case kEditOut:
        case kEditInOn:
        case kEditOutOn:
        case kEditFit:
        case kEditConstraint:
            return true;
        default:
            return false;
        }
    });
    if (!dropped)
        return;
    // Nothing left for the save to store: it does not go.
    if (Edits().UnsavedKeys().empty() && !mConfigWritePosted)
        mConfigTimer->stop();
    Update();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::QueueInputReread() {
    if (!mState.Phase().TakeInputReread())
        return;
    const auto apply = [this] {
        const auto own = mState.Own().Taking(RoiEditStep::kInputReread);
        if (const Model* m = ShownModel<Model>()) {
            ApplyModelConstraint(*m);
            SelectRoiFit(ShownFit(), false);
        }
    };
    FlushBlockWrite();
    // Without the link (a chain owns it) the model as held decides.
    if (!Host().QueueModelWork(
            [](CConfigBlockIF&, const LinkRegisters& link) { link.readConfigBlocks(); }, apply))
        apply();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ShowFpgaVersion(const QString& version) {
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        mUi->mGroupBox->currentIndex() == mDebugTabIndex)
        mUi->mFpgaVersionData->setText(version);
}

// --- Output ---

template <class Ui, class Model>
QSize RoiPanel<Ui, Model>::OutputVideo() const {
    return SdiRasterOfStandard(ShownStandard());
}

template class RoiPanel<Ui_ZunUi, CZun>;
template class RoiPanel<Ui_TyvHdmiUi, CTyvHdmi>;
template class RoiPanel<Ui_TyvDpUi, CTyvDp>;
template class RoiPanel<Ui_TyvSdiUi, CTyvSdi>;
template class RoiPanel<Ui_TyvDviUi, CTyvDvi>;
