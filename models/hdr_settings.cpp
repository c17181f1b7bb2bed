// The HDR settings of the models with an HDR tab: the preset keys of the saved custom gamut.
#include "hdr_settings.h"

QString SavedChromaticityKey(HdrField field) {
    static const char* const kKeys[kChromaticityCount] = {
        "_savedDigitalPrimariesX0", "_savedDigitalPrimariesY0", "_savedDigitalPrimariesX1",
        "_savedDigitalPrimariesY1", "_savedDigitalPrimariesX2", "_savedDigitalPrimariesY2",
        "_savedWhitePointX",        "_savedWhitePointY"};
    return IsChromaticity(field) ? QLatin1String(kKeys[field]) : QString();
}
