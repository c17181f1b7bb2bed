// Colours of the region-of-interest screen views and the monitor matrix (ZUN and TYV panels).
#pragma once

#include <QColor>

// Input screen view and its small copy over the product picture.
inline const QColor kInputScreenFillColor(205, 203, 254, 255);
inline const QColor kInputScreenTextColor(74, 71, 143, 255);
inline const QColor kInputRoiFillColor(193, 235, 192, 255);
inline const QColor kInputRoiTextColor(50, 85, 49, 255);
inline const QColor kInputBorderColor(108, 108, 108, 255);
// Output screen view and its small copy; the border also outlines the monitor matrix.
inline const QColor kOutputScreenFillColor(0, 0, 0, 255);
inline const QColor kOutputScreenTextColor(128, 128, 128, 255);
inline const QColor kOutputRoiFillColor(193, 235, 192, 255);
inline const QColor kOutputRoiTextColor(128, 128, 128, 255);
inline const QColor kOutputBorderColor(108, 108, 108, 255);
// Captions of the copies over the product picture are drawn fully transparent (alpha 0).
inline const QColor kInputScreenTextHiddenColor(74, 71, 143, 0);
inline const QColor kInputRoiTextHiddenColor(50, 85, 49, 0);
inline const QColor kOutputScreenTextHiddenColor(0, 0, 0, 0);
inline const QColor kOutputRoiTextHiddenColor(50, 85, 49, 0);
// Monitor matrix: pending is the chosen cell before Apply, selected the applied one.
inline const QColor kMatrixScreenFillColor(0, 0, 0, 255);
inline const QColor kMatrixCellFillColor(205, 203, 254, 255);
inline const QColor kMatrixPendingCellColor(230, 245, 155, 255);
inline const QColor kMatrixSelectedCellColor(193, 235, 192, 255);
