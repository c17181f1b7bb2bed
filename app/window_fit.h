// The window on its screens: the main form in a frameless view that scrolls it, and the window
// fitted to the form's size, or to the free area of its screen where that is smaller.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QEvent;
class QMainWindow;
class QScrollArea;
class QWidget;

class WindowFit : public QObject {
    Q_OBJECT
public:
    // The view, which takes no keyboard focus, becomes the window's central widget; the window
    // is fitted again when it shows, gets its desktop frame, moves to another screen, or a
    // screen's free area changes.
    explicit WindowFit(QMainWindow& window);

    // The view's viewport, where the form is built (a form built elsewhere and moved there is
    // styled again, every widget of it), and the form the view then shows.
    QWidget* Viewport() const;
    void SetForm(QWidget* form);
    QWidget* Form() const;
    // The form at size, fixed; the window fitted to it.
    void SetFormSize(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window at the form's size below the menu bar, fixed; where the screen's free area is
    // smaller, the window fits it and the form scrolls. The whole window stands on that area.
    void Fit();
    // The desktop's frame around the window (none before it shows).
    QMargins FrameMargins() const;
    void WatchScreens();

    QMainWindow& mWindow;
    QScrollArea* mView = nullptr;
    QSize mFormSize;
    // The frame the window was last fitted with.
    QMargins mFittedFrame;
    bool mScreensWatched = false;
};
