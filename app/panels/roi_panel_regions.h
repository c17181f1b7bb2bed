// Region panel core: the regions, constraints and fit, reckoned with models/roi_region.
#pragma once

#include "roi_panel.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "screen_proxy.h"
#include "user_dialogs.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>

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
// else the model's fit again where the region's size changed. The region was on where its
// switch was and the fit was not Auto: a block holding the switches on under fit Auto (the
// factory block) leaves Auto as any other, or the fit Auto that followed would switch off the
// region just chosen, and the refresh after the save switch it on again with another fit.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::FollowConstraint(bool on, bool wasOn, bool resized, bool fromUser) {
    wasOn = wasOn && ShownFit() != kFitAuto;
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

template <class Ui, class Model>
void RoiPanel<Ui, Model>::RedrawInRegion() {
    const QRect r = StoredIn();
    if (ConstraintOf(*mInView) != kRoiAuto && r != RoiOf(*mInView))
        UpdateInProxy(r.x(), r.y(), r.width(), r.height());
}

// A fit code the menu does not hold shows as Auto; the fit operation leaves it to the converter.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::ShowFit(int fit, bool firstTime) {
    QComboBox& fits = *mUi->mOutFitComboBox;
    const int shown = FitInMenu(fit) ? fit : int(kFitAuto);
    if (fits.currentIndex() != shown || firstTime) {
        fits.setCurrentIndex(shown);
        SelectRoiFit(fit, false);
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ShowHeldRegions() {
    UpdateInProxy();
    if (!mState.Held().InputConnected())
        SetLabelText(mCore.inRoi, QStringLiteral("Sel: 0x0"));
    QComboBox& fits = *mUi->mOutFitComboBox;
    const int fit = ShownFit();
    const int shown = FitInMenu(fit) ? fit : int(kFitAuto);
    if (fits.currentIndex() != shown)
        fits.setCurrentIndex(shown);
    fits.setToolTip(mCore.fitTooltips().value(shown));
    SetConstraintBoth(mOutView, mPictureOutView, shown == kFitVariable ? kRoiVariable : kRoiAuto,
                      1920, 1080);
    UpdateOutProxy();
    if (mState.Held().NoInputMeasured())
        mState.Phase().InputChangeSeen();
}

// A fit inside the throttle's 25 ms waits for it (the last request wins) and then runs while
// the panel may write; while it may not yet (the link busy with other work) it waits another
// throttle, and it goes once the converter is gone or another type's page shows, or, when the
// user did not choose it, once the status sees no input (a step of the region logic taken
// while the input was there is not made without it). A fit asked for while one runs does
// nothing.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::SelectRoiFit(int fit, bool fromUser) {
    if (!MayChange() || !mFitMutex.tryLock())
        return;
    mFitMutex.unlock();
    // A fit the throttle holds back is made by the step that asked for it, when it runs.
    mRoi->RequestFit(
        [this, fit, fromUser, step = mState.Own().Step()] {
            const auto asked = mState.Own().Taking(step);
            RunFit(fit, fromUser);
        },
        [self = QPointer<RoiPanel>(this), fromUser] {
            using Gate = RoiShared::FitGate;
            if (self == nullptr || !self->Host().IsConnected() ||
                self->Host().CurrentDeviceUi() != self->Type() ||
                (!fromUser && self->mState.Held().NoInputMeasured()))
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
    // A fit the user did not choose follows another change (a region edit, a constraint, the
    // refresh): its edits are the panel's own, not named to the user as theirs.
    const auto follows = mState.Own().Following(RoiEditStep::kFit, fromUser);
    Ui& ui = *mUi;
    // A fit code the menu does not hold (another program wrote it) shows as Auto, and the
    // converter keeps it with its regions and switches: Auto applied would switch the region
    // off and the constraint to Auto, and the next refresh on again, which nobody chose.
    if (!FitInMenu(fit)) {
        ui.mOutFitComboBox->setCurrentIndex(kFitAuto);
        ui.mOutFitComboBox->setToolTip(mCore.fitTooltips().value(kFitAuto));
        SetConstraintBoth(mOutView, mPictureOutView, kRoiAuto, 1920, 1080);
        SetOutputControlsEnable(RegionControlsLive(true));
        UpdateOutProxy();
        mFitMutex.unlock();
        return;
    }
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

    // The region was on where its switch was and the selection shown was not Auto (a block
    // holding the switches on under Auto leaves Auto as any other).
    const bool inWasOn = ShownRoiInOn() && ui.mInConstraintsComboBox->currentIndex() != 0;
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
        // The selection left another input region, and its own fit found this one running: the
        // output region is reckoned again from the region the converter gets, as the refresh
        // after the save reckons it; else that refresh writes another output region later,
        // which nobody chose then.
        const QRect in = StoredIn();
        if (fit != kFitVariable && in != storedIn) {
            const QRect refitted = CalcOutputMappingZun(fit, in, raster, input);
            StoreOut(refitted, false);
            QueueBlockWrite();
        }
    }
    SetOutputControlsEnable(RegionControlsLive(true));
    UpdateOutProxy();
    StartConfigTimer();
    mFitMutex.unlock();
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

// A region box's value the panel cannot take: its box shows the view's region again, and the
// status line says why.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::RefuseSpun(bool input, int part) {
    Ui& ui = *mUi;
    QSpinBox* const in[] = {ui.mInXOffsetSpinner, ui.mInYOffsetSpinner, ui.mInWidthSpinner,
                            ui.mInHeightSpinner};
    QSpinBox* const out[] = {ui.mOutXOffsetSpinner, ui.mOutYOffsetSpinner, ui.mOutWidthSpinner,
                             ui.mOutHeightSpinner};
    const ScreenProxy& view = input ? *mInView : *mOutView;
    const int shown[] = {view.RoiX(), view.RoiY(), view.RoiW(), view.RoiH()};
    SetSpinIfDifferent((input ? in : out)[part], shown[part]);
    Host().PostAppStatusMessage(
        Host().EngineBusy() ? Panel::tr("Settings cannot be changed while a transfer runs")
                            : Panel::tr("No converter is connected: the region was not changed"));
}

// A spin box's value limited by its view and stored as an edit sent at once; false without a
// converter to change, the box then put back.
template <class Ui, class Model>
bool RoiPanel<Ui, Model>::StoreSpun(bool input, int part, const ScreenProxy& view,
                                    int (ScreenProxy::*validate)(int) const, int v) {
    if (!MayChange()) {
        RefuseSpun(input, part);
        return false;
    }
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
    if (!MayChange()) {
        RefuseSpun(true, width ? 2 : 3);
        return;
    }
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
    SelectRoiFit(EditFit(), false);
    StartConfigTimer();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SpinOut(int part, int (ScreenProxy::*validate)(int) const, int v) {
    if (StoreSpun(false, part, *mOutView, validate, v)) {
        SelectRoiFit(EditFit(), false);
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
    SelectRoiFit(EditFit(), false);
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
