// The HDMI line rate of the 12G-family converters' status registers, as the developer views
// name it. A pure table, shared by every panel that shows the line rate.
#pragma once

#include <QString>

// The text of a line-rate code: 0 "HDMI LR = NULL", 1 "5G940000" ... 16 "0G250000"; any other
// code gives an empty text.
QString HdmiLineRateText(unsigned code);
