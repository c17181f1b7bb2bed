// The rich-text tooltips of the ZUN form's region-selection (ttIn0 to ttIn12) and
// output-scaling (ttOut0 to ttOut4) menu entries: each a bold title equal to the entry's text,
// then its explanation.
#pragma once

#include <QString>

extern const QString ttIn0, ttIn1, ttIn2, ttIn3, ttIn4, ttIn5, ttIn6, ttIn7, ttIn8, ttIn9, ttIn10,
    ttIn11, ttIn12;
extern const QString ttOut0, ttOut1, ttOut2, ttOut3, ttOut4;
