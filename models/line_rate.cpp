// The HDMI line-rate table.
#include "line_rate.h"

#include "status_text.h"

namespace {

// By code: the link's bit rate in gigabits, "G" in place of the decimal point.
const char* const kLineRates[] = {
    "HDMI LR = NULL", "5G940000", "2G970000", "1G485000", "0G742500", "0G270000",
    "3G712500",       "1G856250", "0G928125", "0G337500", "4G455000", "2G227500",
    "1G113750",       "0G405000", "0G556875", "0G540000", "0G250000",
};

} // namespace

QString HdmiLineRateText(unsigned code) {
    static const char* const kNone = "";
    return QLatin1String(CodeEntry(kLineRates, code, kNone));
}
