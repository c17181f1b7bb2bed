// Status texts the region converters' panels share: the input rate, the reference format, the
// genlock state and the SDI audio source, from the codes their status registers hold.
#pragma once

#include "status_text.h"

// The input frame rate in hundredths of a hertz for a frame length in 27 MHz clock periods
// (truncated); 0 for a length of 0, which measures no rate.
int RoiInputHz(unsigned count);
// The input text "<kind> <rate>Hz" for a frame length in 27 MHz clock periods: the rate in
// whole hertz when whole is set or it is a whole number of hundredths ("HDMI 60Hz"), else
// with two decimals ("HDMI 59.94Hz"); a length of 0 has no rate ("HDMI --Hz").
QString RoiInputProtocolString(const QString& kind, unsigned count, bool whole);
// The reference format of a standard code (bits 6-4) and rate code (bits 3-0) ("720p59.94"),
// or "No Ref" when present is false.
QString RoiRefInFormat(unsigned standard, unsigned rate, bool present);
// The two genlock labels of a lock state (0 locking, 1 locked to HDMI, 2 locked to the
// reference, 3 free running) under the genlock source chosen (0 Auto, 1 HDMI, 2 Ref In,
// 3 Free Run): a state the choice does not explain is a fault; otherwise coloured only where
// the converter chose the source.
struct RoiGenlockTexts {
    StatusText menu;    // beside the genlock menu
    StatusText picture; // on the picture
};
RoiGenlockTexts RoiGenlockStatus(unsigned select, unsigned lockState);
// The SDI audio source label for an index of the audio input menu ("Aud: HDMI" for any index
// outside it).
QString RoiSdiOutAudioText(int audioMenuIndex);
