// The audio-offset pair: two widgets kept in step, the model storing, the settling timer writing.
#include "audio_offset_pair.h"

#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

// The timer's callbacks and the slots capture this, so the pair must stay at its address while
// they can run. The connections use the panel as their context and end with it, not with the pair.
AudioOffsetPair::AudioOffsetPair(Panel& panel, QSlider* slider, QDoubleSpinBox* spinBox,
                                 int minimum, int maximum, std::function<std::optional<int>()> get,
                                 std::function<Step(int)> offsetStep,
                                 std::function<bool(std::vector<Step>)> write)
    : mPanel(panel)
    , mSlider(slider)
    , mSpinBox(spinBox)
    , mMinimum(minimum)
    , mMaximum(maximum)
    , mGet(std::move(get))
    , mOffsetStep(std::move(offsetStep))
    , mWrite(std::move(write))
    , mTimer(panel.Host().CreateSaveTimer(panel.Type(), kSettleMs, [this] { UpdateConfig(); },
                                          {[this] { return ResumeSave(); },
                                           [this] {
                                               // Gives the changes up without writing them;
                                               // mAfterWrite, where set, hears false, as for a
                                               // write that was not queued.
                                               mUnsaved.clear();
                                               if (mAfterWrite)
                                                   mAfterWrite(false);
                                           },
                                           [this] { return UnsavedSettings(); }})) {
    // Set before the slider is connected: setRange may move the value into the range and emit
    // valueChanged, which would otherwise count as an edit.
    mSlider->setRange(minimum, maximum);
    QObject::connect(mSlider, &QSlider::valueChanged, &panel,
                     [this](int value) { OutputAudioDelayInt(value); });
    QObject::connect(mSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &panel,
                     [this](double frames) { OutputAudioDelayDouble(frames); });
}

// Rounds to the nearest sixteenth, halves upward: 0.1 frames gives floor(1.6 + 0.5) = 2. A bare
// cast would cut toward zero and give 1.
int AudioOffsetPair::Sixteenths(double frames) {
    return static_cast<int>(std::floor(16.0 * frames + 0.5));
}

int AudioOffsetPair::Limit(int sixteenths) const {
    return sixteenths > mMaximum ? mMaximum : sixteenths < mMinimum ? mMinimum : sixteenths;
}

// Without the blockers each setValue would emit valueChanged and come back through Edit, storing
// the value again and restarting the timer. The division is by 16.0 so that 24 shows as 1.5, not
// 1.
void AudioOffsetPair::Show(int sixteenths) {
    const QSignalBlocker quietSlider(mSlider);
    const QSignalBlocker quietSpinBox(mSpinBox);
    mSlider->setValue(sixteenths);
    mSpinBox->setValue(sixteenths / 16.0);
}

// Without a stored value the widgets stay as they are. The limit applies to what is shown; the
// model is not changed.
void AudioOffsetPair::Refresh() {
    if (const std::optional<int> stored = mGet()) {
        Show(Limit(*stored));
    }
}

void AudioOffsetPair::Edit(int sixteenths) {
    const int limited = Limit(sixteenths);
    if (!Store(Panel::tr("Audio Offset"), mOffsetStep(limited))) {
        return;
    }
    // Brings the other widget into step and puts the limited value in both.
    Show(limited);
    StartConfigTimer();
}

// False means that nothing was queued or noted. The step is copied into the queued work, so the
// original can still be moved into mUnsaved afterwards.
bool AudioOffsetPair::Store(const QString& setting, Step step) {
    if (!mPanel.SettingChangeQueueable()) {
        return false;
    }
    // On the link, with the live model, after the work queued before.
    if (!mPanel.Host().QueueModelWork(
            [step](CConfigBlockIF& block, const LinkRegisters&) { step(block); }, {})) {
        return false;
    }
    mUnsaved.emplace_back(setting, std::move(step));
    return true;
}

void AudioOffsetPair::OutputAudioDelayInt(int sixteenths) {
    Edit(sixteenths);
}

void AudioOffsetPair::OutputAudioDelayDouble(double frames) {
    Edit(Sixteenths(frames));
}

// Starting a running timer restarts it, so a drag leads to one write, kSettleMs after its last
// edit.
void AudioOffsetPair::StartConfigTimer() {
    mTimer->start(kSettleMs);
}

void AudioOffsetPair::UpdateConfig() {
    // The live model holds what was stored: written as it stands.
    const bool queued = mWrite({});
    mUnsaved.clear();
    if (mAfterWrite) {
        mAfterWrite(queued);
    }
}

// Replays the noted steps in the order they were made, so the last edit of a setting wins. The
// list is emptied before mWrite runs.
bool AudioOffsetPair::ResumeSave() {
    std::vector<Step> stored;
    for (auto& change : std::exchange(mUnsaved, {})) {
        stored.push_back(std::move(change.second));
    }
    // An empty list must not reach mWrite, where it means writing the live model as it stands;
    // nothing left to save counts as success.
    const bool queued = stored.empty() || mWrite(std::move(stored));
    if (mAfterWrite) {
        mAfterWrite(queued);
    }
    return queued;
}

// A drag notes one entry per edit, so repeated names are left out and the first occurrence sets
// the order.
QStringList AudioOffsetPair::UnsavedSettings() const {
    QStringList settings;
    for (const auto& change : mUnsaved) {
        if (!settings.contains(change.first)) {
            settings << change.first;
        }
    }
    return settings;
}

void AudioOffsetPair::SetEnabled(bool enable) {
    mSlider->setEnabled(enable);
    mSpinBox->setEnabled(enable);
}
