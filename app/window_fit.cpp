// The window on its screens: the form's view, and the window's size and place on the free area.
#include "window_fit.h"

#include "window_placement.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVector>
#include <QWindow>

#include <algorithm>

WindowFit::WindowFit(QMainWindow& window)
    : QObject(&window)
    , mWindow(window)
    , mView(new QScrollArea(&window)) {
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFocusPolicy(Qt::NoFocus);
    window.setCentralWidget(mView);
    window.installEventFilter(this);
}

QWidget* WindowFit::Viewport() const {
    return mView->viewport();
}

void WindowFit::SetForm(QWidget* form) {
    mView->setWidget(form);
}

QWidget* WindowFit::Form() const {
    return mView->widget();
}

void WindowFit::SetFormSize(QSize size) {
    mFormSize = size;
    mView->widget()->setFixedSize(size);
    Fit();
}

void WindowFit::Fit() {
    // The window's size is the form's; a menu bar inside the window adds its height.
    const QMenuBar* bar = mWindow.menuBar();
    const QSize menu(0, bar->isNativeMenuBar() ? 0 : bar->sizeHint().height());
    const QSize whole = mFormSize + menu;
    mFittedFrame = FrameMargins();
    // The available area of the screen the window stands on, or where it stands on none (a
    // place saved with a screen since gone or shrunk), of the nearest.
    QVector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    const QRect available = window_placement::AreaFor(
        QRect(mWindow.frameGeometry().topLeft(), whole.grownBy(mFittedFrame)), areas);
    const QSize free = (available - mFittedFrame).size();
    QSize size = whole;
    if (available.isEmpty() || (whole.width() <= free.width() && whole.height() <= free.height())) {
        mWindow.setFixedSize(whole);
    } else {
        // The form scrolls in the room the screen leaves: a scroll bar across one side takes
        // from the other.
        const int extent = mWindow.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mView);
        const QSize room = free - menu;
        QSize view = mFormSize;
        if (view.height() > room.height()) {
            view = QSize(view.width() + extent, room.height());
        }
        if (view.width() > room.width()) {
            view = QSize(room.width(), std::min(view.height() + extent, room.height()));
        }
        // Never larger than the form and its scroll bars, and as small as the user wants it.
        mWindow.setMinimumSize(0, 0);
        mWindow.setMaximumSize(whole + view - view.boundedTo(mFormSize));
        size = (view + menu).boundedTo(free);
        mWindow.resize(size);
    }
    // The whole window, frame and all, stands on the area: at the first start as at a place
    // saved on a larger screen, moved the least that does it.
    const QRect frame(mWindow.frameGeometry().topLeft(), size.grownBy(mFittedFrame));
    const QPoint placed = window_placement::PlacedOn(frame, available);
    if (placed != frame.topLeft()) {
        mWindow.move(placed);
    }
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mWindow && event->type() == QEvent::Show) {
        WatchScreens();
        Fit();
    } else if (watched == &mWindow && event->type() == QEvent::Move) {
        // The desktop frames the window after it shows: fitted again with that frame.
        if (mWindow.isVisible() && FrameMargins() != mFittedFrame) {
            Fit();
        }
    }
    return false;
}

void WindowFit::WatchScreens() {
    if (mScreensWatched || mWindow.windowHandle() == nullptr) {
        return;
    }
    connect(mWindow.windowHandle(), &QWindow::screenChanged, this, [this] { Fit(); });
    // A screen whose free area changes (another resolution, a panel added) fits the window
    // again.
    const auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { Fit(); });
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    mScreensWatched = true;
}

QMargins WindowFit::FrameMargins() const {
    const QRect frame = mWindow.frameGeometry();
    const QRect inside = mWindow.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}
