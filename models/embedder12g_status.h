// 12G embedder status (12G-QXA, 12G-QX): the status registers of both inputs decoded, and what
// the embedder panels show of them.
#pragma once

#include "embedder_status.h"
#include "status_text.h"

// One input's status fields. The standard codes are those of GetSdiVideoFormat_12GQX_QXA
// (0 to 7), the frame rate codes 1 to 8 name a rate, the data rate code picks the lamp colour
// (2 is the 3G rate, 4 and 5 carry the 2160-line pictures).
struct Embedder12gInput {
    bool locked = false;
    int standard = 0; // as the input's status reports it
    int rate = 0;
    bool is2K = false;
    bool progressive = false;
    bool levelB = false;
    int dataRate = 0;
    bool vpidValid = false; // the payload identifier's codes hold and take precedence
    int vpidStandard = 0;
    int vpidRate = 0;
    bool vpidScanFirst = false;
    bool vpidScanSecond = false;

    // The payload identifier's codes when valid, else the status codes.
    int VideoStandard() const { return vpidValid ? vpidStandard : standard; }
    int FrameRate() const { return vpidValid ? vpidRate : rate; }
    // Segmented frames: only 1080, 525, 625 and 2048x1080 can be; a valid payload identifier
    // says so itself, else 24 and 23.98 are taken as segmented.
    bool Psf() const;
};

// The payload identifier's scan flags name segmented frames: the first set, the second clear.
constexpr bool VpidScanPsF(bool first, bool second) {
    return first && !second;
}

// Status registers 5, 6, 11 to 13, 15, 16, 18 and 24 to 27 of a 12G embedder, as decoded.
struct Embedder12gRegisters {
    Embedder12gInput bnc;
    Embedder12gInput sfp;
    unsigned char outGroups = 0; // bit g: audio group g + 1 in the output stream
    unsigned char bncGroups = 0; // the same on the BNC input
    unsigned char sfpGroups = 0; // the same on the SFP input
    unsigned char aesPairs = 0;  // bit k: AES input pair k carries a signal (12G-QX)
    bool localMode = false;      // the DIP switch has taken control away from the program
    bool forceDelete = false;    // incoming HANC audio removed although "Pass" is chosen
};

// Decodes an image of at least 28 registers.
Embedder12gRegisters DecodeEmbedder12gRegisters(const unsigned char* image);

// The settings the status display shows beside the registers.
struct Embedder12gShown {
    bool aes = false;          // 12G-QX: AES pairs and pairs of groups
    bool bncSelected = true;   // the input the module sends out
    bool hancPass = false;     // HANC data "Pass"
    int disembedGroup = 0;     // a group (0 to 3), or a pair of groups (0, 1) on the 12G-QX
    bool streamBShown = false; // the stream control shows "Stream B"
};

// The embedder labels for the decoded registers and the settings; null registers: a failed
// read, every register text unknown and the lamps off.
EmbedderStatus DescribeEmbedder12gStatus(const Embedder12gRegisters* registers,
                                         const Embedder12gShown& shown);
