// The audio-offset pair: two widgets kept in step, the model storing, the settling timer writing.
#include "audio_offset_pair.h"

#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

AudioOffsetPair::AudioOffsetPair(Panel& panel, QSlider* slider, QDoubleSpinBox* spinBox,
                                 int minimum, int maximum, std::function<std::optional<int>()> get,
                                 std::function<bool(int)> store, std::function<bool()> write)
    : mPanel(panel)
    , mSlider(slider)
    , mSpinBox(spinBox)
    , mMinimum(minimum)
    , mMaximum(maximum)
    , mGet(std::move(get))
    , mStore(std::move(store))
    , mWrite(std::move(write))
    , mTimer(panel.Host().CreatePanelTimer(panel.Type(), kSettleMs, true,
                                           [this] { UpdateConfig(); })) {
    mSlider->setRange(minimum, maximum);
    QObject::connect(mSlider, &QSlider::valueChanged, &panel,
                     [this](int value) { OutputAudioDelayInt(value); });
    QObject::connect(mSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &panel,
                     [this](double frames) { OutputAudioDelayDouble(frames); });
}

int AudioOffsetPair::Sixteenths(double frames) {
    return static_cast<int>(std::floor(16.0 * frames + 0.5));
}

int AudioOffsetPair::Limit(int sixteenths) const {
    return sixteenths > mMaximum ? mMaximum : sixteenths < mMinimum ? mMinimum : sixteenths;
}

void AudioOffsetPair::Show(int sixteenths) {
    const QSignalBlocker quietSlider(mSlider);
    const QSignalBlocker quietSpinBox(mSpinBox);
    mSlider->setValue(sixteenths);
    mSpinBox->setValue(sixteenths / 16.0);
}

void AudioOffsetPair::Refresh() {
    if (const std::optional<int> stored = mGet()) {
        Show(Limit(*stored));
    }
}

void AudioOffsetPair::Edit(int sixteenths) {
    const int limited = Limit(sixteenths);
    if (!mStore(limited)) {
        return;
    }
    Show(limited);
    StartConfigTimer();
}

void AudioOffsetPair::OutputAudioDelayInt(int sixteenths) {
    Edit(sixteenths);
}

void AudioOffsetPair::OutputAudioDelayDouble(double frames) {
    Edit(Sixteenths(frames));
}

void AudioOffsetPair::StartConfigTimer() {
    mTimer->start(kSettleMs);
}

void AudioOffsetPair::UpdateConfig() {
    const bool queued = mWrite();
    if (mAfterWrite) {
        mAfterWrite(queued);
    }
}

void AudioOffsetPair::SetEnabled(bool enable) {
    mSlider->setEnabled(enable);
    mSpinBox->setEnabled(enable);
}
