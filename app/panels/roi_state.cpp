// A region panel's state: the live registers' questions and the count of the panel's writes.
#include "roi_state.h"

#include "tyv_hdmi_status.h"

// After a failed read, Read() still answers from the registers kept earlier, while ReadGood()
// turns false and makes a refresh wait.
void RoiLive::ReadEnded(bool good, const RegisterImage& image) {
    mReadGood = good;
    if (good)
        mLive = image;
}

void RoiLive::Forget() {
    mLive.reset();
    mReadGood = false;
}

// Depends on mLive, not on mReadGood, so old registers still answer after Outdated(); on false,
// value is left untouched.
bool RoiLive::Read(unsigned char address, unsigned char& value) const {
    if (!mLive)
        return false;
    value = (*mLive)[address];
    return true;
}

bool RoiLive::InputConnected() const {
    unsigned char input = 0;
    return Read(mAt.connected, input) && (input & kTyvHdmiConnectedBit) != 0;
}

bool RoiLive::InputMatchesStored() const {
    unsigned char format = 0;
    return Read(mAt.formatMatch, format) && (format & kTyvHdmiFormatMatchBit) != 0 &&
           InputConnected();
}

// Not the opposite of InputConnected(): before the first good read both are false.
bool RoiLive::NoInputMeasured() const {
    unsigned char input = 0;
    return Read(mAt.connected, input) && (input & kTyvHdmiConnectedBit) == 0;
}

void RoiLive::InputSize(int& w, int& h) const {
    const unsigned char addresses[] = {mAt.widthLow, mAt.widthHigh, mAt.heightLow, mAt.heightHigh};
    unsigned char bytes[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!Read(addresses[i], bytes[i]))
            return;
    // The width's low byte was gathered first, but the call takes its high byte first, hence 1
    // before 0.
    const QSize size = TyvHdmiInputSize(bytes[1], bytes[0], bytes[2], bytes[3]);
    w = size.width();
    h = size.height();
}

QSize RoiLive::InputSizeOr(QSize fallback) const {
    int w = fallback.width();
    int h = fallback.height();
    InputSize(w, h);
    return QSize(w, h);
}

void RoiOwn::Wrote(RoiEditSteps steps) {
    if (steps == 0) {
        ++mWrites.none;
        return;
    }
    // A write carrying two steps adds one to each count, so the counts can sum to more than the
    // writes.
    for (std::size_t step = 0; step < kRoiEditStepCount; ++step)
        if ((steps & RoiEditStepBit(RoiEditStep(step))) != 0)
            ++mWrites.carried[step];
}
