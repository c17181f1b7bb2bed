// Output delay and region-of-interest limits, and half-up rounding.
#pragma once

// The delay rule: 0 without a known maximum (-1), else the request limited to it.
int LimitDelay(int requested, int maximum);
// Moves, then shrinks, a rectangle into a frame; true when any value changed.
bool ClipRoi(int& left, int& top, int& width, int& height, int frameWidth, int frameHeight);
// Halves round up (toward positive infinity).
int RoundOffDouble(double value);
