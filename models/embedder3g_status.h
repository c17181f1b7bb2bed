// 3G embedder status (3G-QXA, 3G-QX, KV-3G-QX): the status registers decoded, and what the
// embedder panels show of them.
#pragma once

#include "embedder_status.h"
#include "status_text.h"

// Status registers 5, 6 and 11 to 16 of a 3G embedder, as decoded. The codes are those of
// GetSdiVideoFormat_3GQX_QXA: video standard 0 to 7, frame rate 0 (none) to 8.
struct Embedder3gRegisters {
    int rxLevelB = 0;                     // the input is a 3G level B signal
    int rxProg = 0;                       // register 5 bit 3
    unsigned char embOutGrpPresent = 0;   // bit g: audio group g + 1 in the SDI output
    unsigned char embInGrpPresent = 0;    // bit g: audio group g + 1 in the SDI input
    unsigned char aesInputSigPresent = 0; // bit k: AES input pair k carries a signal
    bool sdiLocked = false;
    int vidStd = 0; // first format report (register 13)
    int fps = 0;
    int ledColor = 3;             // 0 red, 1 green, 2 amber, 3 off
    bool forceDelete = false;     // embedded audio removed although "Pass" is chosen
    bool dipSwitchRemote = false; // the DIP switch has taken control away from the program
    bool altValid = false;        // the second format report (registers 15, 16) holds
    bool altPsf = false;
    int altVidStd = 0;
    int altFps = 0;

    // The second format report when valid, else the first.
    int SdiVidStd() const { return altValid ? altVidStd : vidStd; }
    int SdiFps() const { return altValid ? altFps : fps; }
    // Segmented frames: only 1080, 525, 625 and 2K1080 can be; the second report says so
    // itself, the first is taken as segmented at 24 and 23.98.
    bool SdiPsf() const;
};

// Video standard codes 0 to 6 as they are, any other 7; frame rate codes 0 to 8 as they are,
// any other 0.
int GetVideoStandard(unsigned char code);
int GetFrameRate(unsigned char code);

// Decodes registers 5, 6 and 11 to 16 of an image of at least 17 registers.
Embedder3gRegisters DecodeEmbedder3gRegisters(const unsigned char* image);

// Which 3G embedder the status is shown for.
enum class Embedder3gKind {
    kAnalog, // 3G-QXA: one disembedded group
    kAes,    // 3G-QX and KV-3G-QX: AES pairs, a pair of groups, rate converters
};

// The settings the status display shows beside the registers.
struct Embedder3gShown {
    Embedder3gKind kind = Embedder3gKind::kAnalog;
    bool hancPass = false; // HANC data "Pass"
    int disEmbChannels = 0;
    int src[4] = {0, 0, 0, 0}; // rate converter of pairs 1/2 to 7/8 (AES kinds)
};

// The embedder labels for the decoded registers and the settings; null registers: a failed
// read, every register text unknown and the lamps off.
EmbedderStatus DescribeEmbedder3gStatus(const Embedder3gRegisters* registers,
                                        const Embedder3gShown& shown);
