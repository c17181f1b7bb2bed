// An audio offset shown twice: a slider in sixteenths of a frame and a spin box in frames, kept
// in step, stored in the model at each edit and written to the module once the edits settle.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <QDoubleSpinBox>
#include <QSlider>

#include <functional>
#include <optional>

// The pair's row: its two widgets, the model's getter, its setter (which stores, and may also
// send the offset by a direct path of its own), the write of the whole block, and the limits of
// the offset in sixteenths of a frame.
template <class Form, class Model>
struct AudioOffsetRow {
    QSlider* Form::*slider;
    QDoubleSpinBox* Form::*spinBox;
    int (*get)(const Model&);
    void (*store)(Model&, int);
    void (*write)(Model&);
    int minimum;
    int maximum;
};

class AudioOffsetPair {
public:
    // The settling time: the block is written this long after the last edit.
    static constexpr int kSettleMs = 2000;

    // Wires the two widgets (range, signals) and makes the configuration timer, a panel timer
    // of the host that runs only while the panel may write.
    template <class Form, class Model>
    AudioOffsetPair(Panel& panel, Form& ui, const AudioOffsetRow<Form, Model>& row)
        : AudioOffsetPair(
              panel, ui.*row.slider, ui.*row.spinBox, row.minimum, row.maximum,
              [&panel, get = row.get]() -> std::optional<int> {
                  if (const Model* model = panel.template ShownModel<Model>())
                      return get(*model);
                  return std::nullopt;
              },
              [&panel, store = row.store](int sixteenths) {
                  if (!panel.SettingChangeQueueable())
                      return false;
                  // On the link, with the live model, after the work queued before.
                  return panel.Host().QueueModelWork(
                      [store, sixteenths](CConfigBlockIF& block) {
                          if (auto* model = dynamic_cast<Model*>(&block))
                              store(*model, sixteenths);
                      },
                      {});
              },
              [&panel, write = row.write]() {
                  return setting_road::QueueWrite<Model>(panel, write);
              }) {}

    // Frames to sixteenths of a frame, the nearest one, halves up: floor(16 x frames + 0.5).
    static int Sixteenths(double frames);
    // The offset limited to the row's range.
    int Limit(int sixteenths) const;

    // Shows the model's offset, limited to the range, with the widgets' signals blocked: a
    // refresh never stores or writes, even when the module holds an offset out of range.
    void Refresh();
    // The handlers of the slider and the spin box: the offset limited, both widgets showing
    // it, its store queued on the link and the configuration timer restarted. Nothing while
    // the panel may not write its model.
    void OutputAudioDelayInt(int sixteenths);
    void OutputAudioDelayDouble(double frames);
    // Restarts the configuration timer.
    void StartConfigTimer();
    // The timer's work: the write of the whole block queued on the link; the window refreshes
    // once it has ended. Then the AfterWrite work runs, told whether a write was queued.
    void UpdateConfig();
    void AfterWrite(std::function<void(bool queued)> then) { mAfterWrite = std::move(then); }

    void SetEnabled(bool enable);
    QTimer* ConfigTimer() const { return mTimer; }

private:
    AudioOffsetPair(Panel& panel, QSlider* slider, QDoubleSpinBox* spinBox, int minimum,
                    int maximum, std::function<std::optional<int>()> get,
                    std::function<bool(int)> store, std::function<bool()> write);
    void Show(int sixteenths);
    void Edit(int sixteenths);

    Panel& mPanel;
    QSlider* mSlider;
    QDoubleSpinBox* mSpinBox;
    int mMinimum;
    int mMaximum;
    std::function<std::optional<int>()> mGet;
    std::function<bool(int)> mStore;
    std::function<bool()> mWrite;
    std::function<void(bool)> mAfterWrite;
    QTimer* mTimer;
};
