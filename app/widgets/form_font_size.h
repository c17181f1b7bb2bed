// The forms' point-to-pixel rule, for the fonts made in code as for the forms' own: a form's
// point is one pixel on every desktop, so text keeps to the room the forms give it.
#pragma once

class QFont;
class QString;

/// The pixel size of a font given in points: n pt is n px (at least 1).
int FormPixelsOf(double points);

/// A font of the family (the application's when empty) at the given point size, sized in
/// pixels by the forms' rule.
QFont FormFont(double points, const QString& family);
QFont FormFont(double points);
