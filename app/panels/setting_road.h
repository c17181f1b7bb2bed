// The road of a setting, written once: a control is a row naming its handler, its widget, the
// status label beside it, the model's getter and setter and, for numbers, its limits.
//
// The road: nothing unless the panel may change its settings (connected, the last
// configuration read good, its own type shown, no chain owning the link:
// Panel::SettingChangeQueueable); the change is queued on the link, where the setter stores the
// value and writes the block and the block is read back; the window then refreshes panel and
// status. The GUI thread waits for none of it, and a change made meanwhile follows the one
// before (a number control's queued change takes the latest value instead). A write that does
// not reach the module is reported, and the control shows the model's value again, which is
// then the module's (read back, or the last read when the module does not answer). Combo boxes
// reach the road through activated(int) and check boxes through clicked(bool), which only the
// user raises; number controls are refreshed with their signals blocked. So a refresh from the
// model never writes.
#pragma once

#include "engine_link.h"
#include "menu_map.h"
#include "panel.h"
#include "qyr_combo_box.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// A model's getter or setter as the plain function a row holds: ModelGet<&CVog::GetInputColor>,
// ModelSet<&CVog::SetInputColor>. A setter that takes a send flag is called with true. A model
// whose accessors a base class template holds (the VOG-4K line's) names itself as the second
// argument, so that the function takes the model: ModelGet<&M::GetInputColor, M>.
template <auto Getter, class Model = void>
struct ModelGetter;
template <class M, class R, R (M::*G)() const, class Model>
struct ModelGetter<G, Model> {
    using Target = std::conditional_t<std::is_void_v<Model>, M, Model>;
    static int Get(const Target& model) { return static_cast<int>((model.*G)()); }
};
template <auto Setter, class Model = void>
struct ModelSetter;
template <class M, class A, void (M::*S)(A), class Model>
struct ModelSetter<S, Model> {
    using Target = std::conditional_t<std::is_void_v<Model>, M, Model>;
    static void Set(Target& model, int value) { (model.*S)(static_cast<A>(value)); }
};
template <class M, class A, void (M::*S)(A, bool), class Model>
struct ModelSetter<S, Model> {
    using Target = std::conditional_t<std::is_void_v<Model>, M, Model>;
    static void Set(Target& model, int value) { (model.*S)(static_cast<A>(value), true); }
};
// A setter that says whether its write reached the module: the road learns that from the
// engine's count of failed writes, as for every setter.
template <class M, class A, bool (M::*S)(A, bool), class Model>
struct ModelSetter<S, Model> {
    using Target = std::conditional_t<std::is_void_v<Model>, M, Model>;
    static void Set(Target& model, int value) { (model.*S)(static_cast<A>(value), true); }
};
template <auto Getter, class Model = void>
constexpr auto ModelGet = &ModelGetter<Getter, Model>::Get;
template <auto Setter, class Model = void>
constexpr auto ModelSet = &ModelSetter<Setter, Model>::Set;

// A combo box setting; the value is the item's position, its data when byData, or what the
// menu map makes of the position.
template <class Form, class Model>
struct ComboRow {
    const char* handler;
    QYRComboBox* Form::*combo;
    QLabel* Form::*status; // null for none
    int (*get)(const Model&);
    void (*set)(Model&, int);
    bool byData = false;
    const MenuMap* menu = nullptr; // items standing for values in another order
};

// A check box setting.
template <class Form, class Model>
struct CheckRow {
    const char* handler;
    QCheckBox* Form::*box;
    QLabel* Form::*status;
    bool (*checked)(const Model&);
    void (*set)(Model&, bool);
};

// A number setting on a spin box or slider; the widget's range and step are the row's, and the
// road limits a value to the same range before the setter sees it.
template <class Form, class Model, class Widget>
struct NumberRow {
    const char* handler;
    Widget* Form::*widget;
    QLabel* Form::*status;
    int (*get)(const Model&);
    void (*set)(Model&, int);
    int minimum;
    int maximum;
    int step;
};

namespace setting_road {

// How a control shows the model's value after a write that did not reach the module: read
// takes the value on the link, show puts it in the control on the GUI thread.
template <class Model>
struct ShowBack {
    std::function<int(const Model&)> read;
    std::function<void(int)> show;
};

// A change of the model queued on the link: write changes it there and may write its block.
// After a write that did not reach the module the control shows the model's value again,
// which is the module's. False when nothing was queued.
template <class Model>
bool QueueWriteNow(Panel& panel, std::function<void(Model&)> write, ShowBack<Model> back = {});

template <class Model>
bool QueueWrite(Panel& panel, std::function<void(Model&)> write, ShowBack<Model> back = {}) {
    return panel.SettingChangeQueueable() &&
           QueueWriteNow<Model>(panel, std::move(write), std::move(back));
}

// QueueWrite without asking whether the panel shows the module's settings: for changes owed to
// a converter connected again, queued before the refresh that shows its settings, whose model
// the connection has just read.
template <class Model>
bool QueueWriteNow(Panel& panel, std::function<void(Model&)> write, ShowBack<Model> back) {
    const CEngineLink* link = panel.Host().Link();
    if (link == nullptr)
        return false;
    auto held = std::make_shared<int>(0);
    return panel.Host().QueueSettingChange(
        [link, write = std::move(write), read = back.read, held](CConfigBlockIF& block) {
            auto* model = dynamic_cast<Model*>(&block);
            if (model == nullptr)
                return true; // another type's model: nothing of this panel to write
            const unsigned int failedBefore = link->FailedBlockWrites();
            write(*model);
            if (read)
                *held = read(*model);
            return link->FailedBlockWrites() == failedBefore;
        },
        [show = back.show, held](bool written) {
            if (!written && show)
                show(*held);
        });
}

// The road itself: value() gives the value when the change runs on the link.
template <class Model, class Value, class Get>
bool Queue(Panel& panel, void (*set)(Model&, Value), Get value, ShowBack<Model> back = {}) {
    return QueueWrite<Model>(
        panel, [set, value](Model& model) { set(model, value()); }, std::move(back));
}

template <class Model, class Value>
void Apply(Panel& panel, void (*set)(Model&, Value), Value value, ShowBack<Model> back = {}) {
    Queue(
        panel, set, [value] { return value; }, std::move(back));
}

// The whole block written as the model holds it (its FlushConfig), queued as a setting change.
template <class Model>
bool QueueFlush(Panel& panel) {
    return QueueWrite<Model>(panel, [](Model& model) { model.FlushConfig(); });
}

// A number control's change not taken by the link yet: a later change replaces its value.
struct QueuedValue {
    std::atomic<int> value{0};
    std::atomic<bool> taken{false};
};

// The road of a control whose value may change many times a second (a slider being dragged):
// while its last change waits on the link, a new value replaces the waiting one.
template <class Model>
void ApplyLatest(Panel& panel, void (*set)(Model&, int), int value,
                 std::shared_ptr<QueuedValue>& queued, ShowBack<Model> back) {
    if (queued != nullptr) {
        queued->value = value;
        if (!queued->taken)
            return; // the waiting change takes the value when it runs
    }
    auto next = std::make_shared<QueuedValue>();
    next->value = value;
    const bool posted = Queue(
        panel, set,
        [waiting = next] {
            waiting->taken = true;
            return waiting->value.load();
        },
        std::move(back));
    // A change not queued leaves nothing waiting.
    queued = posted ? std::move(next) : nullptr;
}

// One control bound to its widget.
class Control {
public:
    Control(const char* handler, QWidget* widget, QLabel* status)
        : mHandler(handler)
        , mWidget(widget)
        , mStatus(status) {}
    virtual ~Control() = default;
    const char* Handler() const { return mHandler; }
    QWidget* Widget() const { return mWidget; }
    QLabel* Status() const { return mStatus; }
    // Shows the model's value; nothing when the panel shows no model of its type.
    virtual void Refresh() = 0;
    // Runs the road with a value as the user would choose it.
    virtual void Handle(int value) = 0;

private:
    const char* mHandler;
    QWidget* mWidget;
    QLabel* mStatus;
};

template <class Form, class Model>
class ComboControl : public Control {
public:
    ComboControl(Panel& panel, Form& ui, const ComboRow<Form, Model>& row)
        : Control(row.handler, ui.*row.combo, row.status ? ui.*row.status : nullptr)
        , mPanel(panel)
        , mCombo(ui.*row.combo)
        , mRow(row) {
        QObject::connect(mCombo, QOverload<int>::of(&QComboBox::activated), &panel,
                         [this](int index) { Handle(index); });
    }
    void Refresh() override {
        if (const Model* model = mPanel.ShownModel<Model>())
            Show(*model);
    }
    void Handle(int index) override {
        // The item showing a value no item stands for is not a choice (it cannot be chosen).
        if (index >= 0 && index == mCombo->UnknownIndex())
            return;
        const int value = mRow.menu     ? mRow.menu->ValueAt(index)
                          : mRow.byData ? mCombo->itemData(index).toInt()
                                        : index;
        Apply(mPanel, mRow.set, value, ShowBack<Model>{mRow.get, [this](int v) { ShowValue(v); }});
    }
    void Show(const Model& model) { ShowValue(mRow.get(model)); }
    void ShowValue(int value) {
        // A value no item carries shows as unknown, unless a menu map names the item such a
        // value shows.
        mCombo->ShowValue(mRow.menu     ? mRow.menu->IndexOf(value)
                          : mRow.byData ? mCombo->findData(value, Qt::UserRole, Qt::MatchExactly)
                                        : value,
                          value);
    }

private:
    Panel& mPanel;
    QYRComboBox* mCombo;
    const ComboRow<Form, Model>& mRow;
};

template <class Form, class Model>
class CheckControl : public Control {
public:
    CheckControl(Panel& panel, Form& ui, const CheckRow<Form, Model>& row)
        : Control(row.handler, ui.*row.box, row.status ? ui.*row.status : nullptr)
        , mPanel(panel)
        , mBox(ui.*row.box)
        , mRow(row) {
        QObject::connect(mBox, &QCheckBox::clicked, &panel,
                         [this](bool checked) { Handle(checked ? 1 : 0); });
    }
    void Refresh() override {
        if (const Model* model = mPanel.ShownModel<Model>())
            mBox->setChecked(mRow.checked(*model));
    }
    void Handle(int checked) override {
        Apply(mPanel, mRow.set, checked != 0,
              ShowBack<Model>{[get = mRow.checked](const Model& m) { return int(get(m)); },
                              [this](int v) { mBox->setChecked(v != 0); }});
    }

private:
    Panel& mPanel;
    QCheckBox* mBox;
    const CheckRow<Form, Model>& mRow;
};

template <class Form, class Model, class NumberWidget>
class NumberControl : public Control {
public:
    NumberControl(Panel& panel, Form& ui, const NumberRow<Form, Model, NumberWidget>& row)
        : Control(row.handler, ui.*row.widget, row.status ? ui.*row.status : nullptr)
        , mPanel(panel)
        , mWidget(ui.*row.widget)
        , mRow(row) {
        mWidget->setRange(row.minimum, row.maximum);
        mWidget->setSingleStep(row.step);
        QObject::connect(mWidget, QOverload<int>::of(&NumberWidget::valueChanged), &panel,
                         [this](int value) { Handle(value); });
    }
    void Refresh() override {
        if (const Model* model = mPanel.ShownModel<Model>())
            Show(*model);
    }
    void Handle(int value) override {
        const int limited = value < mRow.minimum   ? mRow.minimum
                            : value > mRow.maximum ? mRow.maximum
                                                   : value;
        ApplyLatest(mPanel, mRow.set, limited, mQueued,
                    ShowBack<Model>{mRow.get, [this](int v) { ShowValue(v); }});
    }
    void Show(const Model& model) { ShowValue(mRow.get(model)); }
    void ShowValue(int value) {
        const QSignalBlocker quiet(mWidget);
        mWidget->setValue(value);
    }

private:
    Panel& mPanel;
    NumberWidget* mWidget;
    const NumberRow<Form, Model, NumberWidget>& mRow;
    std::shared_ptr<setting_road::QueuedValue> mQueued;
};

} // namespace setting_road

// A panel's setting controls: wired from its rows once, then refreshed, enabled and shown as a
// whole, in row order. Twin panels share one table of rows and name their handlers each with
// its own prefix ("VogPlus" + "SelectOutputFormat").
class SettingControls {
public:
    explicit SettingControls(Panel& panel, QString handlerPrefix = QString())
        : mPanel(panel)
        , mPrefix(std::move(handlerPrefix)) {}

    template <class Form, class Model, std::size_t N>
    void Add(Form& ui, const ComboRow<Form, Model> (&rows)[N]) {
        for (const auto& row : rows)
            Add(ui, row);
    }
    // One row, for a panel that builds its rows (the row must outlive the controls).
    template <class Form, class Model>
    void Add(Form& ui, const ComboRow<Form, Model>& row) {
        mControls.push_back(
            std::make_unique<setting_road::ComboControl<Form, Model>>(mPanel, ui, row));
    }
    template <class Form, class Model, std::size_t N>
    void Add(Form& ui, const CheckRow<Form, Model> (&rows)[N]) {
        for (const auto& row : rows)
            mControls.push_back(
                std::make_unique<setting_road::CheckControl<Form, Model>>(mPanel, ui, row));
    }
    template <class Form, class Model, class Widget, std::size_t N>
    void Add(Form& ui, const NumberRow<Form, Model, Widget> (&rows)[N]) {
        for (const auto& row : rows)
            mControls.push_back(std::make_unique<setting_road::NumberControl<Form, Model, Widget>>(
                mPanel, ui, row));
    }

    // Every control shows the model's value (when the panel shows a model of its type).
    void Refresh() {
        for (const auto& control : mControls)
            control->Refresh();
    }
    // Enables or disables every control; nothing when the first one already is as asked.
    void SetEnabled(bool enable) {
        if (mControls.empty() || mControls.front()->Widget()->isEnabled() == enable)
            return;
        for (const auto& control : mControls)
            control->Widget()->setEnabled(enable);
    }
    // Shows or hides the status label of every control that has one.
    void SetStatusVisible(bool visible) {
        for (const auto& control : mControls) {
            if (control->Status() != nullptr)
                control->Status()->setVisible(visible);
        }
    }
    // Runs the named handler as if the user had chosen value (an item index, 0 or 1 for a
    // check box, a number); false when the panel has no such handler.
    bool Handle(const QString& handler, int value) {
        for (const auto& control : mControls) {
            if (handler == mPrefix + QLatin1String(control->Handler())) {
                control->Handle(value);
                return true;
            }
        }
        return false;
    }
    std::size_t Count() const { return mControls.size(); }

private:
    Panel& mPanel;
    QString mPrefix;
    std::vector<std::unique_ptr<setting_road::Control>> mControls;
};
