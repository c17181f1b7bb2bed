// An audio offset shown twice: a slider in sixteenths of a frame and a spin box in frames, kept
// in step, stored in the model at each edit and written to the module once the edits settle.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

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
    // A change stored in the model on the link, to be written with the block.
    using Step = std::function<void(CConfigBlockIF&)>;

    // Wires the two widgets (range, signals) and makes the configuration timer, a save timer of
    // the host that runs only while the panel may write.
    template <class Form, class Model>
    AudioOffsetPair(Panel& panel, Form& ui, const AudioOffsetRow<Form, Model>& row)
        : AudioOffsetPair(
              panel, ui.*row.slider, ui.*row.spinBox, row.minimum, row.maximum,
              [&panel, get = row.get]() -> std::optional<int> {
                  if (const Model* model = panel.template ShownModel<Model>())
                      return get(*model);
                  return std::nullopt;
              },
              [store = row.store](int sixteenths) -> Step {
                  return [store, sixteenths](CConfigBlockIF& block) {
                      if (auto* model = dynamic_cast<Model*>(&block))
                          store(*model, sixteenths);
                  };
              },
              [&panel, write = row.write](std::vector<Step> stored) {
                  // With nothing to store anew, the model as it stands; else the converter was
                  // connected again, and its model read afresh takes the changes first.
                  const bool again = !stored.empty();
                  const auto writeAll = [stored = std::move(stored), write](Model& model) {
                      for (const Step& step : stored)
                          step(model);
                      write(model);
                  };
                  return again ? setting_road::QueueWriteNow<Model>(panel, writeAll)
                               : setting_road::QueueWrite<Model>(panel, writeAll);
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
    // Stores a change in the model on the link, to go out with the timer's write; setting names
    // it for the user should it not be saved. False when nothing was queued.
    bool Store(const QString& setting, Step step);
    // Restarts the configuration timer.
    void StartConfigTimer();
    // The timer's work: the write of the whole block queued on the link; the window refreshes
    // once it has ended. Then the AfterWrite work runs, told whether a write was queued.
    void UpdateConfig();
    void AfterWrite(std::function<void(bool queued)> then) { mAfterWrite = std::move(then); }

    void SetEnabled(bool enable);
    QTimer* ConfigTimer() const { return mTimer; }

private:
    // write queues the block's write, the stored steps made first.
    AudioOffsetPair(Panel& panel, QSlider* slider, QDoubleSpinBox* spinBox, int minimum,
                    int maximum, std::function<std::optional<int>()> get,
                    std::function<Step(int)> offsetStep,
                    std::function<bool(std::vector<Step>)> write);
    void Show(int sixteenths);
    void Edit(int sixteenths);
    // The save kept across a disconnection (PanelSave): the stored changes made again in the
    // model read afresh and written.
    bool ResumeSave();
    QStringList UnsavedSettings() const;

    Panel& mPanel;
    QSlider* mSlider;
    QDoubleSpinBox* mSpinBox;
    int mMinimum;
    int mMaximum;
    std::function<std::optional<int>()> mGet;
    std::function<Step(int)> mOffsetStep;
    std::function<bool(std::vector<Step>)> mWrite;
    std::function<void(bool)> mAfterWrite;
    // The changes stored since the last write was queued, in order, with the settings' names.
    std::vector<std::pair<QString, Step>> mUnsaved;
    QTimer* mTimer;
};
