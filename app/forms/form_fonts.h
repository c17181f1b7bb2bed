// The forms' fonts: a form places its widgets in pixels around fonts given in points, so a
// form's point is one pixel on every desktop, while menus and dialogs keep the desktop's fonts.
#pragma once

class QString;

// The forms' own fonts and style sheets are in pixels as uic's headers are written by the build
// (form_pixel_fonts.cmake), by the same rule as PixelFontSheet and FormPixelsOf.

/// The style sheet with every font size in points given as the same number of pixels.
QString PixelFontSheet(const QString& sheet);

/// Maps the font families the forms name and the system may lack onto installed families of
/// matching metrics (a family that is installed stays itself). Call once at start-up, after
/// the application object exists and before the first form is built.
void InstallFormFontSubstitutes();
