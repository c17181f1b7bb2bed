// Output delay and region-of-interest limits, and half-up rounding.
#include "region_limits.h"

#include <cmath>

int LimitDelay(int requested, int maximum) {
    // Without this test the limit below would return -1 for ordinary requests.
    if (maximum == -1) {
        return 0;
    }
    return requested > maximum ? maximum : requested;
}

bool ClipRoi(int& left, int& top, int& width, int& height, int frameWidth, int frameHeight) {
    // Moving comes first: in a 1920 frame, left 1800 with width 400 becomes 1520. A width of 2000
    // gives -80, which is raised to 0 before the width shrinks to 1920.
    int newLeft = left + width > frameWidth ? frameWidth - width : left;
    int newTop = top + height > frameHeight ? frameHeight - height : top;
    newLeft = newLeft < 0 ? 0 : newLeft;
    newTop = newTop < 0 ? 0 : newTop;
    const int newWidth = width > frameWidth ? frameWidth : width;
    const int newHeight = height > frameHeight ? frameHeight : height;
    // Compared before the references are overwritten.
    const bool changed =
        newLeft != left || newTop != top || newWidth != width || newHeight != height;
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    return changed;
}

int RoundOffDouble(double value) {
    const double below = std::floor(value);
    // 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(value - below >= 0.5 ? std::ceil(value) : below);
}
