// The forms' fonts: a form places its widgets in pixels around fonts given in points, so a
// form's point is one pixel on every desktop, while menus and dialogs keep the desktop's fonts.
#pragma once

class QString;
class QWidget;

/// The style sheet with every font size in points given as the same number of pixels.
QString PixelFontSheet(const QString& sheet);

/// Gives the fonts a form's setupUi set on `form` and its widgets in pixels, by the forms' rule
/// (FormPixelsOf): each font the form sets a point size for the same number of pixels, and each
/// widget's style sheet as PixelFontSheet gives it. A font the form sets without a size keeps
/// inheriting its size; a font in pixels stays. SetUpForm calls it after setupUi, so a form is
/// built with the fonts it shows while its .ui keeps the points Designer writes for a font. The
/// forms' style sheets give their font sizes in pixels already: a sheet changed here restyles
/// its widget and every widget below it, which then are styled twice before they are shown.
void PixelFormFonts(QWidget* form);

/// Maps the font families the forms name and the system may lack onto installed families of
/// matching metrics (a family that is installed stays itself). Call once at start-up, after
/// the application object exists and before the first form is built.
void InstallFormFontSubstitutes();
