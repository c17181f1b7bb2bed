// The status texts the single-SDI-input converters of the VOG-4K family (the VOG-PLUS, VOG-FIBR
// and JV-T-SDI) show alike: their register codes of the input's colour, depth, scan and 3G-B
// link mode and of the output's colour, depth and range, and the caption of the embedded audio
// the output carries.
#pragma once

#include <QString>

// "422 YCbCr", "444 RGB", "444 YCbCr"; "---" for 3 (none).
QString SdiColorText(unsigned code);
// "8 Bit", "10 Bit", "12 Bit"; "---" for 3 (none).
QString SdiDepthText(unsigned code);
// "---" (none), "Progressive", "Interlaced", "PsF".
QString SdiScanText(unsigned code);
// "Dual Link", "2xHD", "1xHD DS1", "1xHD DS2".
QString Sdi3gbModeText(unsigned code);
// "SMPTE", "Full".
QString SdiRangeText(unsigned code);
// "Audio SDI1 Ch9-16": the SDI input (counted from 0) and the channels of the chosen group
// (channel source 0: 1-8, 1: 9-16) that the output carries, eight or the first two.
QString EmbeddedAudioCaption(int sdiSource, int channelSource, bool eightChannels);
