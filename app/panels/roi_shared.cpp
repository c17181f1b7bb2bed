// What the region-of-interest panels of one window share.
#include "roi_shared.h"

#include "roi_region.h"
#include "screen_proxy.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr double kPickerOpacity = 0.5;
const QSize kSwatchSize(20, 15);

} // namespace

void ApplyRoiViewColors(ScreenProxy& view, const RoiViewColors& colors) {
    view.SetScreenFillColor(colors.screenFill);
    view.SetScreenTextColor(colors.screenText);
    view.SetRoiFillColor(colors.roiFill);
    view.SetRoiTextColor(colors.roiText);
    view.SetBorderColor(colors.border);
}

RoiShared& RoiShared::Of(QObject* window) {
    if (auto* shared = window->findChild<RoiShared*>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    return *new RoiShared(window);
}

RoiShared::RoiShared(QObject* parent)
    : QObject(parent) {
    mAllowCalcTimer = MakeTimer(&RoiShared::allowCalc);
    mAllowCalcOutTimer = MakeTimer(&RoiShared::allowCalcOut);
    mAllowResizeTimer = MakeTimer(&RoiShared::allowResize);
}

// One timer per flag for the window's life. It runs only while its flag is clear: the time-out
// sets the flag and stops it until the flag is taken again.
QTimer* RoiShared::MakeTimer(void (RoiShared::*slot)()) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(kThrottleMs);
    connect(timer, &QTimer::timeout, this, slot);
    return timer;
}

bool RoiShared::Take(bool& flag, QTimer* timer) {
    if (!flag)
        return false;
    flag = false;
    timer->start(kThrottleMs);
    return true;
}

bool RoiShared::TakeCalc() {
    return Take(mCalcAllowed, mAllowCalcTimer);
}

bool RoiShared::TakeCalcOut() {
    return Take(mCalcOutAllowed, mAllowCalcOutTimer);
}

bool RoiShared::TakeResize() {
    return Take(mResizeAllowed, mAllowResizeTimer);
}

void RoiShared::RequestFit(std::function<void()> fit, std::function<bool()> mayRun) {
    if (mResizeAllowed) {
        mDeferredFit = nullptr;
        mDeferredMayRun = nullptr;
        fit();
        return;
    }
    mDeferredFit = std::move(fit);
    mDeferredMayRun = std::move(mayRun);
}

void RoiShared::allowCalc() {
    mCalcAllowed = true;
    mAllowCalcTimer->stop();
}

void RoiShared::allowCalcOut() {
    mCalcOutAllowed = true;
    mAllowCalcOutTimer->stop();
}

void RoiShared::allowResize() {
    mResizeAllowed = true;
    mAllowResizeTimer->stop();
    if (!mDeferredFit)
        return;
    const std::function<void()> fit = std::move(mDeferredFit);
    const std::function<bool()> mayRun = std::move(mDeferredMayRun);
    mDeferredFit = nullptr;
    mDeferredMayRun = nullptr;
    if (!mayRun || mayRun())
        fit();
}

bool RoiShared::AskLeaveAuto(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, tr("QYR Dalvor"),
                    tr("You must leave Auto mode in order to manually resize the screen "
                       "selection. Do you wish to continue?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(
        tr("ROI will enter 'Fixed Aspect - SDI Out' mode on clicking Continue."));
    box.setButtonText(QMessageBox::Yes, tr("Continue"));
    box.setButtonText(QMessageBox::No, tr("Cancel"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool RoiShared::PickMatteColor(QWidget* parent, const QColor& start,
                               const std::function<void(const QColor&)>& apply) {
    QColorDialog dialog(start, parent);
    connect(&dialog, &QColorDialog::currentColorChanged, &dialog, apply);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted)
        apply(start);
    return accepted;
}

void RoiShared::SetSwatch(QWidget* button, const QColor& color) {
    auto* push = qobject_cast<QPushButton*>(button);
    if (push == nullptr)
        return;
    QPixmap swatch(kSwatchSize);
    swatch.fill(color);
    QIcon icon(swatch);
    icon.addPixmap(swatch, QIcon::Disabled);
    push->setIcon(icon);
}

QString RoiShared::PickerMismatchText(const QVector<QSize>& screens, QSize input) {
    QString monitors;
    for (int i = 0; i < screens.size(); ++i)
        monitors += tr("\tMonitor %1: size %2x%3\n")
                        .arg(i + 1)
                        .arg(screens[i].width())
                        .arg(screens[i].height());
    return tr("The screen monitor(s) attached to your computer:\n\n%1\nDo not match the screen "
              "dimensions of the input monitor connected to your QYR TYV device:\n\n\tTYV "
              "Monitor: size %2x%3")
        .arg(monitors)
        .arg(input.width())
        .arg(input.height());
}

ScreenProxy* RoiShared::OpenScreenPicker(QWidget* window, const ScreenProxy& source,
                                         const RoiViewColors& colors) {
    if (mPicker != nullptr)
        return nullptr;
    const QSize input(source.ScreenW(), source.ScreenH());
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVector<QSize> sizes;
    for (QScreen* s : screens)
        sizes << s->geometry().size();
    const int chosen = PickerScreen(sizes, screens.indexOf(window->screen()), input);
    if (chosen < 0) {
        QMessageBox box(QMessageBox::Warning, QString(), PickerMismatchText(sizes, input),
                        QMessageBox::Ok);
        box.setInformativeText(
            tr("To use the Screen Picker feature, make sure at least one of your computer "
               "monitors is connected so it passes through your TYV QYR device. Try Again."));
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return nullptr;
    }

    const QRect area = screens[chosen]->geometry();
    auto* overlay = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    overlay->setGeometry(area);
    overlay->setWindowOpacity(kPickerOpacity);
    mPicker = overlay;

    auto* view = new ScreenProxy(overlay, QRect(0, 0, area.width(), area.height()));
    view->SetScreenSize(input.width(), input.height());
    const QRect start =
        PickerStartRegion(QRect(source.RoiX(), source.RoiY(), source.RoiW(), source.RoiH()));
    view->SetRoiGeometry(start.x(), start.y(), start.width(), start.height());
    int aspectW = 0;
    int aspectH = 0;
    const RoiConstrain mode = source.GetContrain(&aspectW, &aspectH);
    view->SetContrain(mode, aspectW, aspectH);
    ApplyRoiViewColors(*view, colors);
    view->SetEditable(true);

    connect(view, &ScreenProxy::Done, this, [this, window] { ClosePicker(window); });
    // However the overlay goes (closed by the window manager too), the window comes back.
    connect(overlay, &QObject::destroyed, window, [this, window] {
        mPicker = nullptr;
        window->show();
    });
    overlay->show();
    view->setFocus();
    if (overlay->isVisible())
        window->hide();
    return view;
}

void RoiShared::ClosePicker(QWidget* window) {
    if (mPicker == nullptr)
        return;
    QWidget* overlay = mPicker;
    mPicker = nullptr;
    overlay->hide();
    overlay->deleteLater();
    window->show();
}
