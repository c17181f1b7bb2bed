// The forms' fonts: a form places its widgets in pixels around fonts given in points, so a
// form's point is one pixel on every desktop, while menus and dialogs keep the desktop's fonts.
#pragma once

class QString;
class QWidget;

/// Turns every font size of a built form into pixels, n pt becoming n px (FormPixelsOf): the fonts
/// of root and of every widget below it, and the font sizes in their style sheets. Call once, when
/// the form has been built; widget sheets set later without a font size keep the pixel fonts.
void ApplyFormFonts(QWidget* root);

/// The style sheet with every font size in points given as the same number of pixels.
QString PixelFontSheet(const QString& sheet);

/// Maps the font families the forms name and the system may lack onto installed families of
/// matching metrics (a family that is installed stays itself). Call once at start-up, after
/// the application object exists and before the first form is built.
void InstallFormFontSubstitutes();
