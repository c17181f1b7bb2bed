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
    QString imageLed1Icon; // picture of the status lamp
    QString sdiInLedSD;    // pictures of the frame card's SD and HD lamps
    QString sdiInLedHD;
    StatusText audioInEmbeddedStatus; // the HANC notice, shown while audioInEmbeddedVisible
    bool audioInEmbeddedVisible = false;
    StatusText embInGrpPresentStatus;
    StatusText embOutGrpPresentStatus;
    StatusText aesInStatus;    // all four AES input pairs in one text
    StatusText aesInPair[4];   // one label per AES input pair
    QString aesOutPair;        // every AES output pair label, colour left alone
    StatusText audioOutStatus; // the disembedded groups
    QString srcMode[4];        // the rate converter of each pair; empty: left as it is
    QString fpgaVersion;       // Debug tab
};
