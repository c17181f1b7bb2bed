// The rich-text tooltips of the ZUN form's region-selection (ttIn0 to ttIn12) and
// output-scaling (ttOut0 to ttOut4) menu entries: each a bold title equal to the entry's text,
// then its explanation.
#pragma once

#include <QString>
#include <QStringList>

// ttIn0 to ttIn12 (ttIn()[n] is ttIn<n>) and ttOut0 to ttOut4, built when first asked for: by
// the panel that shows them, so that a start which never shows them does not build them.
const QStringList& ttIn();
const QStringList& ttOut();

// A menu tooltip as a Qt rich-text document: the title in bold, then one paragraph per line, in
// which *text* runs bold and _text_ runs underlined; an empty line is an empty paragraph.
QString RoiTooltip(const char* title, const QStringList& lines);
