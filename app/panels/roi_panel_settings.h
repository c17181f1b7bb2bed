// Region panel core: output format, genlock, delays, filtering, matte and the input's controls.
#pragma once

#include "color_matrix.h"
#include "region_limits.h"
#include "roi_panel.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "screen_proxy.h"
#include "status_widgets.h"
#include "tyv_hdmi_status.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

// --- Refresh ---

template <class Ui, class Model>
QSize RoiPanel<Ui, Model>::ShowOutputFormat(const Model& m) {
    Ui& ui = *mUi;
    (void)m; // shown with the edits over it
    // The menu keeps each format as a QRect of standard, rate, width and height, so the lookup
    // must build the same four values in the same order; SelectSdiOutFormat takes them apart
    // again.
    const QSize raster = SdiRasterOfStandard(ShownStandard());
    const int format = ui.mOutVideoFormatComboBox->findData(
        QRect(ShownStandard(), ShownRate(), raster.width(), raster.height()));
    // findData gives -1 for a format the menu does not hold, and the menu then keeps its row.
    // Setting the row already shown would emit no change signal, so in that case the output view
    // is updated directly.
    if (format >= 0) {
        if (format == ui.mOutVideoFormatComboBox->currentIndex())
            UpdateOutProxy();
        else
            ui.mOutVideoFormatComboBox->setCurrentIndex(format);
    }
    // Both output views take the raster even when the menu has no row for the format.
    mOutView->SetScreenSize(raster.width(), raster.height());
    mPictureOutView->SetScreenSize(raster.width(), raster.height());
    return raster;
}

// Shows the SMPTE range, the analog audio map and the HDMI audio conversion, with unsaved edits
// taking precedence over the block. The body is a constexpr branch, so a Ui without these controls
// still compiles: the branch is not instantiated for it.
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
            // The two radios stand for one flag: the second is bypass on, the first bypass off.
            // HdmiAudioConversion reads the flag back from the first.
            if (bypass)
                ui.mAudioHDMIConvRadio2->setChecked(true);
            else
                ui.mAudioHDMIConvRadio1->setChecked(true);
        }
    }
}

// Brings the genlock choice, the filter switches and the two delays in line with the shown
// settings. The ranges of the delay widgets are set before their values, because a slider or spin
// box clamps a value outside its range. Although this is a refresh, it can store edits: a delay
// the current format does not allow is replaced through the ordinary handlers.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateGenlockTab() {
    const Model* m = TheModel();
    if (m == nullptr)
        return;
    Ui& ui = *mUi;
    const int genlock = ui.mOutGenlockComboBox->findData(ShownGenlock());
    // A source the menu does not hold gives -1, which leaves the menu with no selection. Signals
    // are blocked so that showing a source is not taken for a choice of one.
    if (genlock != ui.mOutGenlockComboBox->currentIndex()) {
        const QSignalBlocker block(ui.mOutGenlockComboBox);
        ui.mOutGenlockComboBox->setCurrentIndex(genlock);
    }
    // Called here directly, as the blocked menu does not report its change and the live lock state
    // may have changed without it.
    TryHVDelayEnable();
    // Edge filtering on is sharp blanking (or the region flag) off.
    ShowSwitch(ui.mSharpBlankingCheckBox,
               !Shown(kEditSharp, [](const Model& s) { return s.GetSharpBlanking(); }));
    if constexpr (kRoiEdgeFiltering<Ui>)
        ShowSwitch(ui.mRoiEdgeCheckBox,
                   !Shown(kEditRoiEdge, [](const Model& s) { return s.GetRoiEdgeFiltering(); }));
    ShowSwitch(ui.mFlickerFilteringCheckBox,
               Shown(kEditFlicker, [](const Model& s) { return s.GetFlickerFiltering(); }));

    // When the limits are not known, the widgets keep their ranges and the stored delays are not
    // checked.
    int hMax = -1;
    int vMax = -1;
    const bool known = GetHVDelayMax(hMax, vMax);
    if (known) {
        // A narrower range clamps the widgets' values: stored at the limit where the row says
        // so, else not stored, and the stored delays are checked below.
        const bool block = !mCore.delaysClampToLimit;
        // A QSignalBlocker given a null pointer blocks nothing, so where the row clamps to the
        // limit the widgets do report their clamped values. The blockers last to the end of this
        // block and so cover all four range changes.
        const QSignalBlocker blockHSlider(block ? ui.mOutHDelaySlider : nullptr);
        const QSignalBlocker blockHSpinner(block ? ui.mOutHDelaySpinner : nullptr);
        const QSignalBlocker blockVSlider(block ? ui.mOutVDelaySlider : nullptr);
        const QSignalBlocker blockVSpinner(block ? ui.mOutVDelaySpinner : nullptr);
        // With delays in tens the slider counts steps of kDelayStep while the spin box holds the
        // delay itself, so only the slider's maximum is divided.
        ui.mOutHDelaySlider->setMaximum(mCore.hDelayInTens ? hMax / kDelayStep : hMax);
        ui.mOutHDelaySpinner->setMaximum(hMax);
        ui.mOutVDelaySlider->setMaximum(vMax);
        ui.mOutVDelaySpinner->setMaximum(vMax);
    }
    // A stored delay beyond the format's limit goes back to 0.
    int h = Shown(kEditHDelay, [](const Model& s) { return s.GetHorizontalDelay(); });
    int v = Shown(kEditVDelay, [](const Model& s) { return s.GetVerticalDelay(); });
    // Each delay is judged by its own limit, but both are stored again. With limits of 100 and 10,
    // delays of 120 and 5 become 0 and 5. StoreDelay also starts the save timer.
    if (known && (h > hMax || v > vMax)) {
        h = h > hMax ? 0 : h;
        v = v > vMax ? 0 : v;
        SelectOutHDelay(h);
        SelectOutVDelay(v);
    }
    // Needed even after the delays were stored above: StoreDelay returns without showing anything
    // when no change may be made.
    UpdateHDelay(h);
    UpdateVDelay(v);
}

// Shows a horizontal delay without storing it. Where the slider counts steps, it is compared and
// set in steps, so two delays within one step leave it where it is and only the spin box tells
// them apart.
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

// Looks up the delay limits for the shown standard and rate. With neither a model nor one seen
// earlier it returns false and leaves both arguments untouched, so callers must test the result
// before using them.
template <class Ui, class Model>
bool RoiPanel<Ui, Model>::GetHVDelayMax(int& hMax, int& vMax) {
    if (TheModel() == nullptr && !mState.Held().SeenModel())
        return false;
    return mCore.hDelayInTens ? HVDelayMaxInTens(ShownStandard(), ShownRate(), hMax, vMax)
                              : HVDelayMax(ShownStandard(), ShownRate(), hMax, vMax);
}

// Puts the delay controls in one of three states. They are hidden when the genlock source is
// neither the reference input nor, on a panel that locks to its input, the automatic choice. They
// are visible but disabled when the source fits and the live lock state rules delays out.
// Otherwise they are enabled.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::TryHVDelayEnable() {
    // The genlock choice that follows the input, and the live genlock states that rule the
    // delays out.
    constexpr int kGenlockAuto = 0;
    constexpr int kLockedHdmi = 1;
    constexpr int kFreeRunning = 3;
    static const char* const kNoReference = QT_TRANSLATE_NOOP("MainWindow", "No reference present");
    static const char* const kIncompatibleReference =
        QT_TRANSLATE_NOOP("MainWindow", "Reference is incompatible with the Output Format");
    if (TheModel() == nullptr && !mState.Held().SeenModel())
        return;
    const int genlock = ShownGenlock();
    bool usable =
        genlock == Model::kGenlockRefIn || (mCore.locksToInput && genlock == kGenlockAuto);
    // Taken before the live state is read, so that a passing loss of lock disables the controls
    // but does not make them vanish.
    const bool hidden = !usable;
    unsigned char signal = 0;
    // If the signal state cannot be read, the source choice alone decides.
    if (mState.Held().Read(mCore.live.signal, signal)) {
        const int lock = TyvHdmiLockState(signal);
        // Free running rules the delays out on every panel, a lock to HDMI only where the panel
        // locks to its input. There, automatic genlock with lock state 1 leaves the controls
        // visible but disabled.
        if ((mCore.locksToInput && lock == kLockedHdmi) || lock == kFreeRunning)
            usable = false;
    }
    const bool present = ReferencePresent();
    Ui& ui = *mUi;
    // A missing reference is named first, even if the lock state also rules the delays out. With a
    // reference present and the delays usable the text is empty.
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

// --- Handlers ---

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectSdiOutFormat(int index) {
    if (!MayChange())
        return;
    Ui& ui = *mUi;
    // An index outside the menu names no format: the output stays as it is.
    if (index < 0 || index >= ui.mOutVideoFormatComboBox->count())
        return;
    const QRect item = ui.mOutVideoFormatComboBox->itemData(index).toRect();
    // The standard goes in the high four bits and the rate in the low four: standard 2 with rate 3
    // gives 2 * 16 + 3 = 35, or 0x23. A rate above 15 would spill into the standard.
    const auto control = static_cast<unsigned char>(item.left() * 16 + item.top());
    // The format is held for a later write, since the regions that depend on it are reckoned only
    // below.
    Change(
        kEditSdiOut, control, [control](Model& m) { m.SetSDIOutVideoCtrl(control, false); },
        Send::kHold);
    // "SDI Out" follows the output raster.
    ApplyConstraint(ui.mInConstraintsComboBox->currentIndex(), false);
    const int fit = ui.mOutFitComboBox->currentIndex();
    // Read after the constraint was applied, which may have moved the input region. Under the
    // variable fit the output region is the source itself; under the other fits it is derived from
    // the input region.
    const QRect source = fit == kFitVariable ? StoredOut() : StoredIn();
    // The raster comes from the chosen menu item because the views still have their old screen
    // size here.
    const QRect out = CalcOutputMappingZun(fit, source, item.size(), LiveInputOr(source.size()));
    StoreOut(out, true);
    // The views need the new screen size before the output region is drawn in them.
    mOutView->SetScreenSize(item.width(), item.height());
    mPictureOutView->SetScreenSize(item.width(), item.height());
    UpdateOutProxy();
    Update();
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectSmpteRange(int index) {
    if constexpr (kRoiInputControls<Ui>) {
        if (MayChange()) {
            // Row 1 is on; every other index counts as off.
            const bool on = index == 1;
            Change(kEditSmpte, on, [on](Model& m) { m.SetSmpteRange(on, false); });
            StartConfigTimer();
        }
    }
}

// Raster edge filtering on is sharp blanking off.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::CheckSharpBlanking(int state) {
    if (MayChange()) {
        mUi->mSharpBlankingCheckBox->setText(SwitchText(state != Qt::Unchecked));
        const bool sharp = state == Qt::Unchecked;
        Change(kEditSharp, sharp, [sharp](Model& m) { m.SetSharpBlanking(sharp, false); });
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::CheckFlickerFiltering(int state) {
    // Stored as shown, unlike sharp blanking. A partly checked box would count as on.
    if (MayChange()) {
        mUi->mFlickerFilteringCheckBox->setText(SwitchText(state != Qt::Unchecked));
        const bool on = state != Qt::Unchecked;
        Change(kEditFlicker, on, [on](Model& m) { m.SetFlickerFiltering(on, false); });
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectGenlock(int index) {
    // An index outside the menu names no source: the genlock stays as it is.
    if (index < 0 || index >= mUi->mOutGenlockComboBox->count())
        return;
    if (MayChange()) {
        // The stored code is the row's data and not its index, matching the findData lookup in
        // UpdateGenlockTab.
        const auto source =
            static_cast<unsigned char>(mUi->mOutGenlockComboBox->itemData(index).toInt());
        Change(kEditGenlock, source, [source](Model& m) { m.SetGenLockSelect(source, false); });
        // Follows the edit, because the state of the delay controls is worked out from the genlock
        // source shown.
        TryHVDelayEnable();
        StartConfigTimer();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectAnalogMap(int index) {
    if constexpr (kRoiInputControls<Ui>) {
        if (MayChange()) {
            const auto map = static_cast<unsigned char>(index);
            Change(kEditAudioMap, map, [map](Model& m) { m.SetAudioChannelMap(map, false); });
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::HdmiAudioConversion(bool checked) {
    if constexpr (kRoiInputControls<Ui>) {
        // A call for the button being switched off is passed over, so that only the button
        // switched on stores an edit.
        if (!checked)
            return;
        if (MayChange()) {
            // The argument does not say which radio was switched on, so the flag is read from the
            // first one.
            const bool bypass = !mUi->mAudioHDMIConvRadio1->isChecked();
            Change(kEditBypass, bypass,
                   [bypass](Model& m) { m.SetAudioSourceBypass(bypass, false); });
            StartConfigTimer();
        }
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectOutHDelay(int v) {
    // Rounding comes before the limit, so StoreDelay has the last word on the value.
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
    // Limited as an int before the cast: a negative value cast first would wrap, -1 becoming
    // 65535. The limited value is also the one shown, so the widgets agree with the edit.
    const int limited = horizontal ? ValidateHDelay(v) : ValidateVDelay(v);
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

// --- Matte ---

// The matte colour as the panel shows it: Y in bits 23-16, Cb 15-8, Cr 7-0.
template <class Ui, class Model>
int RoiPanel<Ui, Model>::ShownMatte() const {
    // One int holds all three parts, which lets the colour be kept as a single edit value. Y 16,
    // Cb 128 and Cr 128 pack to 0x108080.
    return Shown(kEditMatte, [](const Model& m) {
        unsigned char y = 0, cb = 0, cr = 0;
        m.GetBackgroundColor(y, cb, cr);
        return (y << 16) | (cb << 8) | cr;
    });
}

// Takes a colour packed as ShownMatte packs it. Each cast keeps the low byte of its shift, and the
// mask keeps the edit value to the same 24 bits.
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
    if (TheModel() == nullptr && !mState.Held().SeenModel())
        return Qt::black;
    const int matte = ShownMatte();
    unsigned char r = 0, g = 0, b = 0;
    // The matrix follows the output standard, and StoreMatte picks it by the same test. If the two
    // differed, a stored colour would be shown as another one.
    ConvertYCbCrToRGB(static_cast<unsigned char>(matte >> 16),
                      static_cast<unsigned char>(matte >> 8), static_cast<unsigned char>(matte), r,
                      g, b, IsRec709Standard(ShownStandard()));
    return QColor(r, g, b);
}

// Only displays the colour, on the button and as the fill of both output views; storing it is left
// to StoreMatte.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::SetButtonIconColor(const QColor& color) {
    RoiShared::SetSwatch(mUi->mOutColorButton, color);
    mUi->mOutColorButton->setText(TrStatus("Matte...  "));
    for (ScreenProxy* view : {mOutView, mPictureOutView}) {
        view->SetScreenFillColor(color);
        view->update();
    }
}

// Colours picked are shown and stored as the picker reports them, so the second callback has to
// undo an edit and not just close a preview.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::OpenColorPicker() {
    const QSignalBlocker block(mUi->mOutColorButton);
    // Kept as the packed YCbCr value, so putting it back is exact and goes through no RGB
    // conversion and its rounding.
    const int before = ShownMatte();
    RoiShared::PickMatteColor(
        Host().Dialogs(), MatteColor(), [this](const QColor& c) { ColorPickerChanged(c); },
        [this, before] {
            if (MayChange())
                ChangeMatte(before);
            // Read after the old matte is back, so the button and views show what is stored, also
            // when no change could be made.
            SetButtonIconColor(MatteColor());
        });
    // StoreMatte does not start the save timer as the other handlers do, so it is started here.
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
