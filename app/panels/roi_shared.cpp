// What the region-of-interest panels of one window share.
#include "roi_shared.h"

#include "preferences_store.h"
#include "roi_region.h"
#include "screen_proxy.h"
#include "status_text.h"
#include "user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

// Helpers and throttle state behind the region panels: filling menus and widgets, storing regions
// as preferences, and one RoiShared object per window. Panels get that object through
// RoiShared::Of, so they share its throttles and its single screen picker. A panel takes a
// throttle before it writes a drag step; a refused step is dropped here, while a refused fit is
// kept and run when the throttle opens. The widget setters block signals, so showing a value does
// not come back as a user edit.
constexpr double kPickerOpacity = 0.5;
const QSize kSwatchSize(20, 15);

// The SDI output format menu: its text, the text naming the whole raster, standard and rate
// codes.
struct SdiFormatItem {
    // QT_TRANSLATE_NOOP only marks the text for extraction; Tr() looks it up when a menu is
    // filled, so both must keep the "MainWindow" context.
    const char* text;
    const char* rasterText;
    // Standard and rate identify a format only as a pair: 1080i25 and 1080p25 both have rate 5 and
    // differ in standard, 0 against 4.
    int standard;
    int rate;
};
const SdiFormatItem kSdiFormats[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "525i29.97"), QT_TRANSLATE_NOOP("MainWindow", "525i29.97"), 2,
     4},
    {QT_TRANSLATE_NOOP("MainWindow", "625i25"), QT_TRANSLATE_NOOP("MainWindow", "625i25"), 3, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "720p50"), QT_TRANSLATE_NOOP("MainWindow", "1280x720p50"), 1,
     8},
    {QT_TRANSLATE_NOOP("MainWindow", "720p59.94"),
     QT_TRANSLATE_NOOP("MainWindow", "1280x720p59.94"), 1, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "720p60"), QT_TRANSLATE_NOOP("MainWindow", "1280x720p60"), 1,
     1},
    {QT_TRANSLATE_NOOP("MainWindow", "1080i25"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080i25"), 0,
     5},
    {QT_TRANSLATE_NOOP("MainWindow", "1080i29.97"),
     QT_TRANSLATE_NOOP("MainWindow", "1920x1080i29.97"), 0, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "1080i30"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080i30"), 0,
     3},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p23.98"),
     QT_TRANSLATE_NOOP("MainWindow", "1920x1080p23.98"), 4, 7},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p24"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080p24"), 4,
     6},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p25"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080p25"), 4,
     5},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p29.97"),
     QT_TRANSLATE_NOOP("MainWindow", "1920x1080p29.97"), 4, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p30"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080p30"), 4,
     3},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p50 3G"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080p50"),
     4, 8},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p59.94 3G"),
     QT_TRANSLATE_NOOP("MainWindow", "1920x1080p59.94"), 4, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p60 3G"), QT_TRANSLATE_NOOP("MainWindow", "1920x1080p60"),
     4, 1},
};

// The genlock menu: its text and genlock code (0 Auto, 1 HDMI, 2 Ref In, 3 Free Run).
struct GenlockItem {
    const char* text;
    int code;
};
// The order here is the menu order, not the code order: with all four rows shown, index 1 is Free
// Run with code 3. Read the selection from the item data, not from the index.
const GenlockItem kGenlockItems[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Auto"), 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Free Run"), 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Ref In"), 2},
    {nullptr, 1}, // the input, named by the panel
};

QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

const RoiViewColors kRoiInViewColors{
    {205, 203, 254}, {74, 71, 143}, {193, 235, 192}, {50, 85, 49}, {108, 108, 108}};
const RoiViewColors kRoiOutViewColors{
    {0, 0, 0}, {128, 128, 128}, {193, 235, 192}, {128, 128, 128}, {108, 108, 108}};
// Same as kRoiInViewColors, but the second and fourth colours have alpha 0 and so are fully
// transparent.
const RoiViewColors kRoiPictureInColors{
    {205, 203, 254}, {74, 71, 143, 0}, {193, 235, 192}, {50, 85, 49, 0}, {108, 108, 108}};
const RoiViewColors kRoiPictureOutColors{
    {0, 0, 0}, {0, 0, 0, 0}, {193, 235, 192}, {50, 85, 49, 0}, {108, 108, 108}};

// Swaps a form's placeholder widget for a live view in the same place and under the same object
// name. The caller's pointer is set to null, so the form field must not be used afterwards; work
// with the returned view instead.
ScreenProxy* ReplaceRoiPlaceholder(QWidget*& placeholder, QSize screen, const QRect& region,
                                   const RoiViewColors& colors, bool editable) {
    // Parent, geometry and name have to be read before the placeholder is deleted.
    auto* view = new ScreenProxy(placeholder->parentWidget(), placeholder->geometry());
    view->setObjectName(placeholder->objectName());
    delete placeholder;
    placeholder = nullptr;
    view->SetScreenSize(screen.width(), screen.height());
    view->SetRoiGeometry(region.x(), region.y(), region.width(), region.height());
    ApplyRoiViewColors(*view, colors);
    view->SetEditable(editable);
    // Qt does not show a child added to an already visible parent by itself.
    view->show();
    return view;
}

QRect RoiOf(const ScreenProxy& view) {
    return QRect(view.RoiX(), view.RoiY(), view.RoiW(), view.RoiH());
}

int ConstraintOf(const ScreenProxy& view) {
    return view.GetContrain(nullptr, nullptr);
}

// The signal blocker keeps a refresh from running the box's change handlers. QSpinBox clamps to
// its range: with a maximum of 1920, a value of 2000 is shown as 1920.
void SetSpinIfDifferent(QSpinBox* box, int value) {
    if (box->value() != value) {
        const QSignalBlocker block(box);
        box->setValue(value);
    }
}

// Slider and box are compared and set separately. The slider's signals are blocked, so a box that
// normally follows it through a connection would otherwise keep its old number.
void SetSliderAndSpin(QSlider* slider, QSpinBox* box, int value) {
    if (slider->value() != value) {
        const QSignalBlocker block(slider);
        slider->setValue(value);
    }
    SetSpinIfDifferent(box, value);
}

QString SwitchText(bool on) {
    return on ? TrStatus("On") : TrStatus("Off");
}

void ShowSwitch(QCheckBox* box, bool on) {
    if (box->isChecked() != on) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    // Set even when the state already matches, so the caption is right on the first call too, when
    // the box may still carry another text.
    box->setText(SwitchText(on));
}

// A null label skips its row, so a panel without that label can pass the same list. The text
// pointer is not checked and must be valid whenever the label is.
void ShowStatusTexts(std::initializer_list<std::pair<QLabel*, const StatusText*>> rows) {
    for (const auto& [label, text] : rows) {
        if (label == nullptr)
            continue;
        label->setText(text->text);
        SetStatusColor(label, text->ok, text->automatic);
    }
}

// The item data is a QRect used as four integers: x is the standard, y the rate, width and height
// the raster. "1080p50 3G" carries x 4 and y 8. Signals are not blocked here, so a connected index
// handler sees the clearing and refilling unless the caller blocks it.
void FillSdiFormatMenu(QComboBox& menu, bool rasterNames) {
    menu.clear();
    for (const SdiFormatItem& item : kSdiFormats) {
        const QSize raster = SdiRasterOfStandard(item.standard);
        menu.addItem(Tr(rasterNames ? item.rasterText : item.text),
                     QRect(item.standard, item.rate, raster.width(), raster.height()));
    }
}

// Without followsInput, the Auto and input rows are left out and only Free Run (3) and Ref In (2)
// remain, so the same index means different codes in the two forms. The input text is translated
// like the others and fills the row that has no text of its own.
void FillGenlockMenu(QComboBox& menu, const char* input, bool followsInput) {
    constexpr int kAuto = 0;
    constexpr int kInput = 1;
    menu.clear();
    for (const GenlockItem& item : kGenlockItems)
        if (followsInput || (item.code != kAuto && item.code != kInput))
            menu.addItem(Tr(item.text != nullptr ? item.text : input), item.code);
}

// Each side has its own key, for example PrefRoiX, PrefRoiY, PrefRoiW and PrefRoiH for the prefix
// PrefRoi. A missing key falls back alone, so a partly stored region is mixed with the defaults.
// WriteRoiPreferenceRect must keep the same suffixes.
QRect ReadRoiPreferenceRect(const QString& prefix, const QRect& defaults) {
    const PreferencesStore s;
    return QRect(s.value(prefix + "X", defaults.x()).toInt(),
                 s.value(prefix + "Y", defaults.y()).toInt(),
                 s.value(prefix + "W", defaults.width()).toInt(),
                 s.value(prefix + "H", defaults.height()).toInt());
}

void WriteRoiPreferenceRect(const QString& prefix, const QRect& r) {
    PreferencesStore s;
    s.setValue(prefix + "X", r.x());
    s.setValue(prefix + "Y", r.y());
    s.setValue(prefix + "W", r.width());
    s.setValue(prefix + "H", r.height());
}

int ReadRoiPreferenceIndex(const QString& key) {
    const PreferencesStore s;
    return s.value(key, 1).toInt();
}

void WriteRoiPreferenceIndex(const QString& key, int index) {
    PreferencesStore s;
    s.setValue(key, index);
}

void ApplyRoiViewColors(ScreenProxy& view, const RoiViewColors& colors) {
    view.SetScreenFillColor(colors.screenFill);
    view.SetScreenTextColor(colors.screenText);
    view.SetRoiFillColor(colors.roiFill);
    view.SetRoiTextColor(colors.roiText);
    view.SetBorderColor(colors.border);
}

// The instance is created on first use as a child of the window, which both owns it and lets the
// next call find it. Callers must pass the same window object, or they get separate throttles and
// pickers. Only direct children are searched, so an instance belonging to a nested object is not
// picked up.
RoiShared& RoiShared::Of(QObject* window) {
    if (auto* shared = window->findChild<RoiShared*>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    return *new RoiShared(window);
}

RoiShared::RoiShared(QObject* parent)
    : QObject(parent)
    , mClock([] {
        // The steady clock never goes backwards, so changing the system time can neither hold a
        // throttle closed nor open it early.
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    }) {
    mAllowCalcTimer = MakeTimer(mCalcOpensAt, &RoiShared::allowCalc);
    mAllowCalcOutTimer = MakeTimer(mCalcOutOpensAt, &RoiShared::allowCalcOut);
    mAllowResizeTimer = MakeTimer(mResizeOpensAt, &RoiShared::allowResize);
}

// One timer per flag for the window's life. It runs only while its flag is clear: the time-out
// sets the flag and stops it until the flag is taken again, once the clock has reached the
// time the path opens (a held clock keeps it closed).
QTimer* RoiShared::MakeTimer(const qint64& opensAt, void (RoiShared::*slot)()) {
    // The lambda keeps a reference to opensAt, so it must be a member that lives as long as the
    // timer; that way each time-out sees the value set by the latest Take().
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(kThrottleMs);
    connect(timer, &QTimer::timeout, this, [this, timer, &opensAt, slot] {
        const qint64 left = opensAt - mClock();
        // A time-out that comes early waits for the rest only: with 5 ms left, the timer restarts
        // for 5 ms. The wait is capped at kThrottleMs, which also keeps the value within int.
        if (left > 0)
            timer->start(int(std::min<qint64>(left, kThrottleMs)));
        else
            (this->*slot)();
    });
    return timer;
}

// The first caller gets true and closes the path for kThrottleMs. Refused calls change nothing, so
// a steady stream of drag steps cannot push the opening time further away.
bool RoiShared::Take(bool& flag, QTimer* timer, qint64& opensAt) {
    if (!flag)
        return false;
    flag = false;
    opensAt = mClock() + kThrottleMs;
    timer->start(kThrottleMs);
    return true;
}

bool RoiShared::TakeCalc() {
    return Take(mCalcAllowed, mAllowCalcTimer, mCalcOpensAt);
}

// Input and output have separate flags, so dragging one region does not hold back writes of the
// other.
bool RoiShared::TakeCalcOut() {
    return Take(mCalcOutAllowed, mAllowCalcOutTimer, mCalcOutOpensAt);
}

bool RoiShared::TakeResize() {
    return Take(mResizeAllowed, mAllowResizeTimer, mResizeOpensAt);
}

// Runs the fit at once when the resize path is open, otherwise keeps it for allowResize(). Only
// the latest request is kept; an older one is replaced, or dropped when a newer one runs directly.
// This does not close the path: only TakeResize() or a waiting gate does.
void RoiShared::RequestFit(std::function<void()> fit, std::function<FitGate()> gate) {
    if (mResizeAllowed) {
        mDeferredFit = nullptr;
        mDeferredGate = nullptr;
        fit();
        return;
    }
    mDeferredFit = std::move(fit);
    mDeferredGate = std::move(gate);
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
    // The gate is asked now rather than at request time, since the state may have changed during
    // the wait. No gate means run; an answer other than kRun or kWait drops the fit.
    const FitGate gate = mDeferredGate ? mDeferredGate() : FitGate::kRun;
    if (gate == FitGate::kWait) {
        // The user's fit is not lost while the link is busy: the throttle stays closed and
        // the fit is asked again a throttle later.
        mResizeAllowed = false;
        mResizeOpensAt = mClock() + kThrottleMs;
        mAllowResizeTimer->start(kThrottleMs);
        return;
    }
    // The fit is moved out and the members cleared before it runs, so it can call RequestFit()
    // itself without its new request being wiped afterwards.
    const std::function<void()> fit = std::move(mDeferredFit);
    mDeferredFit = nullptr;
    mDeferredGate = nullptr;
    if (gate == FitGate::kRun)
        fit();
}

// Only asks and returns the answer; changing the mode is up to the caller. enteredMode is inserted
// as it is, so it must already be translated.
bool RoiShared::AskLeaveAuto(UserDialogs& dialogs, const QString& enteredMode) {
    Question question;
    question.title = tr("QYR Dalvor");
    question.text = tr("You must leave Auto mode in order to manually resize the screen "
                       "selection. Do you wish to continue?");
    question.informative = tr("ROI will enter '%1' mode on clicking Continue.").arg(enteredMode);
    question.acceptLabel = tr("Continue");
    question.rejectLabel = tr("Cancel");
    return dialogs.Ask(question);
}

// The dialog receives apply so that colours can take effect while it is open; restore runs only
// when it is not accepted and must undo what apply did.
bool RoiShared::PickMatteColor(UserDialogs& dialogs, const QColor& start,
                               const std::function<void(const QColor&)>& apply,
                               const std::function<void()>& restore) {
    const bool accepted = dialogs.PickColor(start, apply);
    if (!accepted)
        restore();
    return accepted;
}

void RoiShared::SetSwatch(QWidget* button, const QColor& color) {
    auto* push = qobject_cast<QPushButton*>(button);
    if (push == nullptr)
        return;
    QPixmap swatch(kSwatchSize);
    swatch.fill(color);
    QIcon icon(swatch);
    // Without a pixmap for the disabled state, Qt would derive a greyed one and the swatch would
    // show a different colour.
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

// Returns the new view for the caller to connect, or null when a picker is already open or no
// monitor fits the input. The overlay has no parent, so it stays up while the window is hidden,
// and it deletes itself on close.
ScreenProxy* RoiShared::OpenScreenPicker(QWidget* window, UserDialogs& dialogs,
                                         const ScreenProxy& source, const RoiViewColors& colors) {
    if (mPicker != nullptr)
        return nullptr;
    const QSize input(source.ScreenW(), source.ScreenH());
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVector<QSize> sizes;
    for (QScreen* s : screens)
        sizes << s->geometry().size();
    // sizes is built in the order of screens, so the chosen index is valid for both lists.
    const int chosen = PickerScreen(sizes, screens.indexOf(window->screen()), input);
    if (chosen < 0) {
        dialogs.ShowMessage(
            MessageKind::kWarning, QString(), PickerMismatchText(sizes, input),
            tr("To use the Screen Picker feature, make sure at least one of your computer "
               "monitors is connected so it passes through your TYV QYR device. Try Again."));
        return nullptr;
    }

    const QRect area = screens[chosen]->geometry();
    auto* overlay = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    overlay->setGeometry(area);
    overlay->setWindowOpacity(kPickerOpacity);
    mPicker = overlay;

    auto* view = new ScreenProxy(overlay, QRect(0, 0, area.width(), area.height()));
    // The view covers the monitor but counts in the input's pixels, so its regions can be used by
    // the panel's handlers without conversion.
    view->SetScreenSize(input.width(), input.height());
    const QRect start =
        PickerStartRegion(QRect(source.RoiX(), source.RoiY(), source.RoiW(), source.RoiH()));
    view->SetRoiGeometry(start.x(), start.y(), start.width(), start.height());
    int aspectW = 0;
    int aspectH = 0;
    // The source's constraint and aspect are copied so that a drag in the picker follows the same
    // rule as in the panel.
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
    // The window is hidden only once the overlay is really up; otherwise the user could be left
    // with neither.
    if (overlay->isVisible())
        window->hide();
    return view;
}

void RoiShared::ClosePicker(QWidget* window) {
    if (mPicker == nullptr)
        return;
    QWidget* overlay = mPicker;
    // Cleared first, so a repeated Done finds no picker and returns early.
    mPicker = nullptr;
    overlay->hide();
    // This runs inside a signal of the view, which sits in the overlay; deleting at once would
    // destroy the sender during its own emission.
    overlay->deleteLater();
    window->show();
}
