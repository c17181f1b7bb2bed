// Status labels of the panels: the status colour rule, placement next to a label's text, the
// status lamps and the SDI input label of the quad-input converters.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QRect;
class QTextEdit;
class QWidget;

// The status colour as the widget's whole style sheet: black unless automatic; then blue when
// ok, dark red when not. A sheet equal to the one the widget has is not set again.
void SetStatusColor(QWidget* widget, bool ok, bool automatic);
// Sets the widget's whole style sheet unless it already is that text.
void SetStyleSheetWhenChanged(QWidget* widget, const QString& sheet);
// The label shows the picture at path (a resource), set only when it shows another one; a null
// label is skipped.
void ShowPicture(QLabel* label, const QString& path);
// Black when enabled, gray when not.
void SetEnableColor(QWidget* widget, bool enabled);
// The width of the label's text as the label draws it, unwrapped: its widest line, or the
// ideal width of rich text.
int LabelTextWidth(QLabel* label);
// Where the label draws its text: the lines' extent placed in the label by its alignment, cut
// to the label, in its parent's coordinates; empty for no text.
QRect LabelTextRect(QLabel* label);

// Moves target, at its height, gap pixels right of the anchor's text (from the anchor's left
// edge), or gap pixels left of it (text right-aligned in the anchor).
void PositionToRightOfText(const QLabel* anchor, QLabel* target, int gap);
void PositionToLeftOfText(const QLabel* anchor, QLabel* target, int gap);

// The font of the developer Debug tabs' text views: a fixed-pitch family at 8 points, sized in
// pixels as the forms size theirs, "Courier New" where the preferred one is missing.
QFont DebugTextFont();

// Lamps show the picture LampPicture (KvLampPictures for the pair) names for a code; a null
// lamp is skipped.
void SetLEDStatusIcon_3GQX_QXA(QLabel* lamp, int code, bool right);
void SetLEDStatusIcon_12GQX_QXA(QLabel* lamp, int code, bool enabled);
void SetLEDStatusIcon_KV(QLabel* first, QLabel* second, int code);
void SetLEDStatusIconVog4kDerivatives(QLabel* lamp, int code, bool right);

// The label shows SdiInputStatusTextVog4kDerivatives for these values, in black.
void SetSdiInputStatusVog4kDerivatives(int input, QLabel* label, int selection, bool locked,
                                       bool is3GB, int linkType, const QString& referenceFormat,
                                       const QString& inputFormat);

// Empties a developer Debug tab's text view and makes DebugTextFont its current font, so that
// the next text shows in it.
void ClearDebugText(QTextEdit* view);
// A developer Debug tab's report in its text view: the view cleared (ClearDebugText), then the
// report as plain text.
void ShowDebugReport(QTextEdit* view, const QString& report);
