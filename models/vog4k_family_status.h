// What the status decoders of the VOG-4K family (quad-link SDI inputs, one HDMI output) share:
// the flags and format texts of the four SDI inputs, the picture's blocks of those inputs, and
// the texts of the status codes their registers use alike.
#pragma once

#include "status_text.h"

#include <array>

// One SDI input as its four status registers from base b report it (bit 7 .. bit 0):
//   b      levelB  -  raster[3]  rate[4]   levelB: the input carries 3G level B
//   b+1    - - -  2si  lock[2]  link[2]    lock 3: signal present; link 2: 3G; 2si set:
//                                          two-sample interleave, clear: quadrants
//   b..b+3                                 the input format (the shared namer reads it)
struct SdiInputLink {
    bool present = false;
    bool is3G = false; // present and a 3G link
    bool levelB = false;
    bool interleaved = false;
    QString format; // the namer's text when present, else "No Video"
};
using SdiInputLinks = std::array<SdiInputLink, 4>;

// Inputs 1 to 4, whose registers start at firstBase, firstBase + 4, ...
SdiInputLinks DecodeSdiInputLinksVog4kDerivatives(const RegisterImage& image, int firstBase);

// The picture's block of each SDI input: its state, format and mapping labels, whether the
// mapping shows (a present input of a 4K source), and its right-facing lamp picture.
struct SdiInputBlocks {
    std::array<StatusText, 4> enabled;
    std::array<StatusText, 4> format;
    std::array<StatusText, 4> mapping;
    std::array<bool, 4> mappingVisible{};
    std::array<QString, 4> lamp;
};

// Which link the other links are compared with, and what a link's format caption is coloured
// by.
enum class SdiReference {
    kInput1,   // input 1 always; without it nothing can be said of the other links. Each format
               // caption is blue while its own link is locked.
    kLinkInUse // input 1, or the single input in use (source 5 to 7); any locked link will do.
               // Every format caption is blue while any link is locked, "No Video" included.
};

// The link the inputs are compared with for a detected source code (0 for input 1).
int SdiReferenceLink(SdiReference reference, unsigned source);

// The blocks for the detected source code and 3G level-B link code, with the video source
// setting on Auto or not, and the lamp codes of inputs 1 to 4 in bits 1-0, 3-2, 5-4, 7-6 of
// lampRegister.
SdiInputBlocks SdiInputBlocksVog4kDerivatives(const SdiInputLinks& links, unsigned source,
                                              unsigned linkMode, bool sourceAuto,
                                              unsigned char lampRegister,
                                              SdiReference reference = SdiReference::kInput1);

// A source code of 1 (four links) or 2 (two links) carries a 4K picture.
bool IsSource4kVog4kDerivatives(unsigned source);

// Texts of the register codes (translated): the detected source ("---" for 0), an input colour
// space ("422 YCbCr", "444 RGB", "444 YCbCr", "---"), a bit depth ("8 Bit", "10 Bit",
// "12 Bit", "---"), a 3G level-B link, a scan ("---", "Progressive", "Interlaced", "PsF"),
// a range (0 "SMPTE", 1 "Full") and a protocol (0 "DVI", 1 "HDMI"); "---" past a table.
QString Vog4kSourceText(unsigned code);
QString Vog4kColorSpaceText(unsigned code);
QString Vog4kBitDepthText(unsigned code);
QString Vog4kLinkModeText(unsigned code);
QString Vog4kScanText(unsigned code);
QString Vog4kRangeText(unsigned code);
QString Vog4kProtocolText(unsigned code);
// The form's items of the input range box and of the audio source box (2 x SDI input +
// group); empty past the list.
QString Vog4kInputRangeItem(int index);
QString Vog4kAudioSourceItem(int index);
// The embedded channels an output carries: "1-8" or "1-2" of the low group, "9-16" or "9-10"
// of the high one.
QString Vog4kChannelRange(bool highGroup, bool eightChannels);
// The picture's audio caption of an HDMI output: "Audio SDI1 Ch1-8", the SDI input (counted
// from 0) and the channels of the chosen group (0: 1-8, else 9-16) that the output carries,
// eight or two; "Audio None (DVI)" on a DVI output.
QString HdmiAudioCaption(bool hdmi, bool eightChannels, int sdiSource, int channelSource);
QString OnOffText(bool on);
