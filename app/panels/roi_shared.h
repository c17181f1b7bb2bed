// What the region-of-interest panels of one window share: the three write throttles, the
// set-up flag, the deferred fit request, the screen picker and the matte colour dialog.
#pragma once

#include "screen_proxy.h"
#include "status_widgets.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTimer;
class QWidget;
class ScreenProxy;
class UserDialogs;
struct StatusText;

// The five colours of a region view.
struct RoiViewColors {
    QColor screenFill;
    QColor screenText;
    QColor roiFill;
    QColor roiText;
    QColor border;
};
void ApplyRoiViewColors(ScreenProxy& view, const RoiViewColors& colors);
// The colours of the input and output views of a region panel's tabs, and of the small views
// over its picture (no size captions).
extern const RoiViewColors kRoiInViewColors;
extern const RoiViewColors kRoiOutViewColors;
extern const RoiViewColors kRoiPictureInColors;
extern const RoiViewColors kRoiPictureOutColors;

// A view in the place of a form's placeholder: its parent, geometry and name, the screen, region
// and colours given; the placeholder goes, and the form's pointer to it with it.
ScreenProxy* ReplaceRoiPlaceholder(QWidget*& placeholder, QSize screen, const QRect& region,
                                   const RoiViewColors& colors, bool editable);
// A view's region and editing mode.
QRect RoiOf(const ScreenProxy& view);
int ConstraintOf(const ScreenProxy& view);
// Sets a spin box without running its handlers, only when it shows another value.
void SetSpinIfDifferent(QSpinBox* box, int value);
// Sets a slider and its spin box to a value without running their handlers, each only when it
// shows another.
void SetSliderAndSpin(QSlider* slider, QSpinBox* box, int value);
// "On" or "Off".
QString SwitchText(bool on);
// A switch box set without its handler, and its text.
void ShowSwitch(QCheckBox* box, bool on);
// Status texts and colours; a null label is skipped.
void ShowStatusTexts(std::initializer_list<std::pair<QLabel*, const StatusText*>> rows);

// A region model's input and output regions (x, y, width, height; empty without a model), and
// storing one: x, y and width without send, then the height with send, negative values as 0.
template <class Model>
QRect StoredInRegion(const Model* m) {
    return m == nullptr ? QRect()
                        : QRect(m->GetInputHStartOffset(), m->GetInputVStartOffset(),
                                m->GetInputActivePixels(), m->GetInputActiveLines());
}
template <class Model>
QRect StoredOutRegion(const Model* m) {
    return m == nullptr ? QRect()
                        : QRect(m->GetOutputHStartOffset(), m->GetOutputVStartOffset(),
                                m->GetOutputActivePixels(), m->GetOutputActiveLines());
}
template <class Model>
void StoreInRegion(Model& m, const QRect& r, bool send) {
    m.SetInputHStartOffset(static_cast<unsigned short>(std::max(0, r.x())), false);
    m.SetInputVStartOffset(static_cast<unsigned short>(std::max(0, r.y())), false);
    m.SetInputActivePixels(static_cast<unsigned short>(std::max(0, r.width())), false);
    m.SetInputActiveLines(static_cast<unsigned short>(std::max(0, r.height())), send);
}
template <class Model>
void StoreOutRegion(Model& m, const QRect& r, bool send) {
    m.SetOutputHStartOffset(static_cast<unsigned short>(std::max(0, r.x())), false);
    m.SetOutputVStartOffset(static_cast<unsigned short>(std::max(0, r.y())), false);
    m.SetOutputActivePixels(static_cast<unsigned short>(std::max(0, r.width())), false);
    m.SetOutputActiveLines(static_cast<unsigned short>(std::max(0, r.height())), send);
}

// The region controls of a region panel's Input and Output tabs (the same widget names on
// every such form) live or dead: the views online, the menus enabled; the position controls
// while the input view's mode moves the region, the size controls while it sizes it, the
// output's region controls only in its free mode.
template <class Ui>
void SetRoiInputControlsEnable(Ui& ui, ScreenProxy& view, ScreenProxy& picture, bool enable) {
    const int mode = ConstraintOf(view);
    view.SetOnlineState(enable);
    picture.SetOnlineState(enable);
    ui.mInConstraintsComboBox->setEnabled(enable);
    SetEnableColor(ui.mInConstraintsLabel, enable);
    const bool move = enable && mode != RoiConstrainAuto;
    const bool size = enable && (mode == RoiConstrainVariable || mode == RoiConstrainFixedAspect);
    for (QWidget* w :
         {static_cast<QWidget*>(ui.mInXOffsetSpinner), static_cast<QWidget*>(ui.mInYOffsetSpinner),
          static_cast<QWidget*>(ui.mInCenterButton)})
        w->setEnabled(move);
    SetEnableColor(ui.mInXOffsetLabel, move);
    SetEnableColor(ui.mInYOffsetLabel, move);
    for (QWidget* w :
         {static_cast<QWidget*>(ui.mInWidthSpinner), static_cast<QWidget*>(ui.mInHeightSpinner),
          static_cast<QWidget*>(ui.mInAllButton)})
        w->setEnabled(size);
    SetEnableColor(ui.mInWidthLabel, size);
    SetEnableColor(ui.mInHeightLabel, size);
}
template <class Ui>
void SetRoiOutputControlsEnable(Ui& ui, ScreenProxy& view, ScreenProxy& picture, bool enable) {
    const int mode = ConstraintOf(view);
    view.SetOnlineState(enable);
    picture.SetOnlineState(enable);
    ui.mOutFitComboBox->setEnabled(enable);
    SetEnableColor(ui.mOutFitLabel, enable);
    ui.mOutVideoFormatComboBox->setEnabled(enable);
    SetEnableColor(ui.mOutVideoFormatLabel, enable);
    const bool free = enable && mode == RoiConstrainVariable;
    for (QWidget* w :
         {static_cast<QWidget*>(ui.mOutXOffsetSpinner),
          static_cast<QWidget*>(ui.mOutYOffsetSpinner), static_cast<QWidget*>(ui.mOutWidthSpinner),
          static_cast<QWidget*>(ui.mOutHeightSpinner), static_cast<QWidget*>(ui.mOutCenterButton)})
        w->setEnabled(free);
    for (QWidget* l :
         {static_cast<QWidget*>(ui.mOutXOffsetLabel), static_cast<QWidget*>(ui.mOutYOffsetLabel),
          static_cast<QWidget*>(ui.mOutWidthLabel), static_cast<QWidget*>(ui.mOutHeightLabel)})
        SetEnableColor(l, free);
}

// Fills the SDI output format menu: its sixteen formats, each with the data QRect(standard
// code, rate code, raster width, raster height); named "1080i25" or, with rasterNames,
// "1920x1080i25".
void FillSdiFormatMenu(QComboBox& menu, bool rasterNames = false);
// Fills the genlock menu: "Auto", "Free Run", "Ref In" and the input ("HDMI", "SDI"), each with
// its genlock code; without followsInput only "Free Run" and "Ref In", for a converter that
// cannot lock to its input.
void FillGenlockMenu(QComboBox& menu, const char* input = "HDMI", bool followsInput = true);

// The user's remembered region-panel choices, in the window's preferences store: a rectangle
// under prefix + "X", "Y", "W", "H" (the defaults where none is stored) and menu indices (default
// 1). A store the window refused (not a regular file) gives the defaults and keeps nothing.
QRect ReadRoiPreferenceRect(const QString& prefix, const QRect& defaults);
void WriteRoiPreferenceRect(const QString& prefix, const QRect& r);
int ReadRoiPreferenceIndex(const QString& key);
void WriteRoiPreferenceIndex(const QString& key, int index);

class RoiShared : public QObject {
    Q_OBJECT
public:
    // The window's one instance, made on first use as a child of window.
    static RoiShared& Of(QObject* window);

    // How long a path waits after a write before it may write again.
    static constexpr int kThrottleMs = 25;
    // The clock the throttle's wait is measured by, in ms: the steady clock, or a test's, which
    // the test holds and moves on. A path's timer opens it once the clock stands kThrottleMs
    // past the take; a time-out before that waits again for the rest.
    void UseClock(std::function<qint64()> clock) { mClock = std::move(clock); }

    // Each path (input region, output region, fit): true when its flag was set, which this
    // clears and the path goes ahead; the flag comes back kThrottleMs later.
    bool TakeCalc();
    bool TakeCalcOut();
    bool TakeResize();
    // Whether a held-back fit runs as the throttle reopens, waits for the panel to be free to
    // write again (the link busy with other work), or goes (the converter gone).
    enum class FitGate { kRun, kWait, kDrop };
    // The fit path for a request that must not be lost: runs fit now when the throttle is
    // open, else keeps it (a later request replaces it) and runs it when the throttle reopens
    // and gate says so; while gate says wait, it is kept and asked again a throttle later.
    void RequestFit(std::function<void()> fit, std::function<FitGate()> gate);
    bool FitPending() const { return static_cast<bool>(mDeferredFit); }

    // Set by every region panel's set-up; cleared by the first constraint application.
    bool mRoiInitPending = false;

    bool mCalcAllowed = true;
    bool mCalcOutAllowed = true;
    bool mResizeAllowed = true;
    QTimer* mAllowCalcTimer = nullptr;
    QTimer* mAllowCalcOutTimer = nullptr;
    QTimer* mAllowResizeTimer = nullptr;

    // Asks to leave Auto so the region can be edited by hand, naming the mode the selection
    // enters on Continue: true on Continue.
    static bool AskLeaveAuto(UserDialogs& dialogs, const QString& enteredMode);
    // The matte colour dialog: every colour the user moves over is applied at once; a
    // cancelled dialog calls restore, which puts back the stored colour as it was (not start,
    // the stored colour's RGB form, which its round trip may change). True when a colour was
    // accepted.
    static bool PickMatteColor(UserDialogs& dialogs, const QColor& start,
                               const std::function<void(const QColor&)>& apply,
                               const std::function<void()>& restore);
    // Sets a button's icon to a swatch of the colour (also when disabled).
    static void SetSwatch(QWidget* button, const QColor& color);

    // The screen picker: an overlay over the monitor that shows the converter's input, with a
    // view copied from source at three quarters of its region. Returns the overlay's view,
    // or null after the warning that no monitor matches the input raster. The overlay closes
    // on the view's Done(), with window shown again.
    ScreenProxy* OpenScreenPicker(QWidget* window, UserDialogs& dialogs, const ScreenProxy& source,
                                  const RoiViewColors& colors);
    // The warning text naming the monitors and the input raster.
    static QString PickerMismatchText(const QVector<QSize>& screens, QSize input);

public slots:
    void allowCalc();
    void allowCalcOut();
    void allowResize();

private:
    explicit RoiShared(QObject* parent);
    // A path's timer: it opens the path (slot) once the clock reaches opensAt.
    QTimer* MakeTimer(const qint64& opensAt, void (RoiShared::*slot)());
    bool Take(bool& flag, QTimer* timer, qint64& opensAt);
    void ClosePicker(QWidget* window);

    std::function<qint64()> mClock;
    // When each path opens again, by mClock.
    qint64 mCalcOpensAt = 0;
    qint64 mCalcOutOpensAt = 0;
    qint64 mResizeOpensAt = 0;
    std::function<void()> mDeferredFit;
    std::function<FitGate()> mDeferredGate;
    QWidget* mPicker = nullptr;
};
