// Region panel core: the input and output views, the picture's views and the screen picker.
#pragma once

#include "log_categories.h"
#include "roi_panel.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "screen_proxy.h"
#include "status_widgets.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <optional>

template <class Ui, class Model>
void RoiPanel<Ui, Model>::InitViews() {
    Ui& ui = *mUi;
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
}

// The input view's handlers, on the panel's view or the picker's.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::ConnectInView(ScreenProxy* view) {
    using Self = RoiPanel<Ui, Model>;
    connect(view, &ScreenProxy::MouseDown, this, &Self::InScreenProxyMouseDown);
    connect(view, &ScreenProxy::MouseUp, this, &Self::InScreenProxyMouseUp);
    connect(view, &ScreenProxy::RoiChanged, this, &Self::InScreenProxyRoiChanged);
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
    if (ConstraintOf(*mInView) != kRoiAuto && !mState.Own().ShowOnly())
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
    if (mState.Own().ShowOnly() || fit == kFitAuto ||
        (clamped == QRect(0, 0, sw, sh) && fit != kFitVariable))
        return;
    WriteRoiPreferenceRect("PrefFit", clamped);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateOutProxy() {
    // A drag step the model does not show yet is the user's region: a refresh meanwhile shows
    // it, not the converter's older one, and the release takes it.
    if (const std::optional<QRect> waiting = mOutDrag ? mOutDrag : Edits().Region(kEditOut)) {
        UpdateOutProxy(waiting->x(), waiting->y(), waiting->width(), waiting->height());
        return;
    }
    const bool matches = mState.Held().InputMatchesStored();
    const QSize raster = OutputVideo();
    QRect r = matches ? StoredOut() : QRect(QPoint(0, 0), raster);
    if (mCore.oversizeOutShowsRaster &&
        (r.width() > raster.width() || r.height() > raster.height() ||
         ConstraintOf(*mInView) == kRoiAuto))
        r = QRect(QPoint(0, 0), raster);
    UpdateOutProxy(r.x(), r.y(), r.width(), r.height());
}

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
        SelectRoiFit(EditFit(), false);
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
        SelectRoiFit(EditFit(), false);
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
void RoiPanel<Ui, Model>::PickScreenButtonChanged() {
    if (mUi->mInConstraintsComboBox->currentData().toRect().x() == kRoiAuto && !LeaveAuto())
        return;
    ScreenProxy* view =
        mRoi->OpenScreenPicker(Window(), Host().Dialogs(), *mInView, kRoiInViewColors);
    if (view == nullptr)
        return;
    ConnectInView(view);
}
