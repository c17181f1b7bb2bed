// What the embedder panels show of one status refresh, named after the labels of the embedder
// forms; a form shows the labels it has.
#pragma once

#include "status_text.h"

#include <QString>

struct EmbedderStatus {
    // The DIP switch has taken control away from the program.
    bool lockedOut = false;
    StatusText imageSdiInFormat;
    StatusText imageSdiOutFormat;
    StatusText imageSfpInFormat;   // the second (SFP) input of the 12G embedders
    StatusText imageSelectedInput; // which of the two inputs goes out
    StatusText audioLinkABStatus;  // the stream of a 3G level B input
    QString imageLed1Icon;         // picture of the status lamp
    QString imageLed1SfpIcon;      // picture of the SFP input's lamp
    QString sdiInLedSD;            // pictures of the frame card's SD and HD lamps
    QString sdiInLedHD;
    StatusText audioInEmbeddedStatus; // the HANC notice, shown while audioInEmbeddedVisible
    bool audioInEmbeddedVisible = false;
    StatusText embInGrpPresentStatus;
    StatusText sfpEmbInGrpPresentStatus;
    StatusText embOutGrpPresentStatus;
    StatusText aesInStatus;    // all four AES input pairs in one text
    StatusText aesInPair[4];   // one label per AES input pair
    QString aesOutPair;        // every AES output pair label, colour left alone
    StatusText audioOutStatus; // the disembedded groups
    QString srcMode[4];        // the rate converter of each pair; empty: left as it is
    QString fpgaVersion;       // Debug tab
};

// What every embedder shows alike.
// The audio groups of a presence mask (bit g: group g + 1): "Grp1 ------- Grp3 -------".
QString EmbedderGroupsText(unsigned mask);
// The AES input pairs of a presence mask (bit k: pair k), "Ch1/2 ------- ------- Ch7/8", blue
// while any pair carries a signal, dark red when none does.
StatusText EmbedderAesInText(unsigned mask);
// The disembedded audio: one group ("Grp3"), or on an AES embedder a pair of groups ("Grp1
// Grp2" for groups 0 and 1, else "Grp3 Grp4").
QString EmbedderDisembeddedText(bool groupPair, int group);
// The Debug tab's FPGA version: registers 1 and 2 in lower-case hexadecimal ("1.a").
QString EmbedderFpgaVersion(const RegisterImage& image);
// The rate converter mode's text ("Auto", "On", "Off"); empty for any other value.
QString EmbedderSrcText(int mode);
