// What the region-of-interest panels of one window share: the three write throttles, the
// set-up flag, the deferred fit request, the screen picker and the matte colour dialog.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QTimer;
class QWidget;
class ScreenProxy;

// The five colours of a region view.
struct RoiViewColors {
    QColor screenFill;
    QColor screenText;
    QColor roiFill;
    QColor roiText;
    QColor border;
};
void ApplyRoiViewColors(ScreenProxy& view, const RoiViewColors& colors);

class RoiShared : public QObject {
    Q_OBJECT
public:
    // The window's one instance, made on first use as a child of window.
    static RoiShared& Of(QObject* window);

    // How long a path waits after a write before it may write again.
    static constexpr int kThrottleMs = 25;

    // Each path (input region, output region, fit): true when its flag was set, which this
    // clears and the path goes ahead; the flag comes back kThrottleMs later.
    bool TakeCalc();
    bool TakeCalcOut();
    bool TakeResize();
    // The fit path for a request that must not be lost: runs fit now when the throttle is
    // open, else keeps it (a later request replaces it) and runs it when the throttle reopens,
    // only while mayRun holds then.
    void RequestFit(std::function<void()> fit, std::function<bool()> mayRun);
    bool FitPending() const { return static_cast<bool>(mDeferredFit); }

    // Set by every region panel's set-up; cleared by the first constraint application.
    bool mRoiInitPending = false;

    bool mCalcAllowed = true;
    bool mCalcOutAllowed = true;
    bool mResizeAllowed = true;
    QTimer* mAllowCalcTimer = nullptr;
    QTimer* mAllowCalcOutTimer = nullptr;
    QTimer* mAllowResizeTimer = nullptr;

    // Asks to leave Auto so the region can be edited by hand: true on Continue.
    static bool AskLeaveAuto(QWidget* parent);
    // The matte colour dialog: every colour the user moves over is applied at once; a
    // cancelled dialog applies start again. True when a colour was accepted.
    static bool PickMatteColor(QWidget* parent, const QColor& start,
                               const std::function<void(const QColor&)>& apply);
    // Sets a button's icon to a swatch of the colour (also when disabled).
    static void SetSwatch(QWidget* button, const QColor& color);

    // The screen picker: an overlay over the monitor that shows the converter's input, with a
    // view copied from source at three quarters of its region. Returns the overlay's view,
    // or null after the warning that no monitor matches the input raster. The overlay closes
    // on the view's Done(), with window shown again.
    ScreenProxy* OpenScreenPicker(QWidget* window, const ScreenProxy& source,
                                  const RoiViewColors& colors);
    bool PickerOpen() const { return mPicker != nullptr; }
    // The warning text naming the monitors and the input raster.
    static QString PickerMismatchText(const QVector<QSize>& screens, QSize input);

public slots:
    void allowCalc();
    void allowCalcOut();
    void allowResize();

private:
    explicit RoiShared(QObject* parent);
    QTimer* MakeTimer(void (RoiShared::*slot)());
    bool Take(bool& flag, QTimer* timer);
    void ClosePicker(QWidget* window);

    std::function<void()> mDeferredFit;
    std::function<bool()> mDeferredMayRun;
    QWidget* mPicker = nullptr;
};
