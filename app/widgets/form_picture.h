// The forms' pictures as the forms' code loads them.
#pragma once

#include <QImage>
#include <QPixmap>

class QString;

/// The PNG picture at `path` as the file holds it; a null image when it cannot be read.
QImage ReadPng(const QString& path);

/// The PNG picture at `path` (a form's embedded picture), read and made ready to draw on this
/// thread; a null pixmap when it cannot be read.
QPixmap FormPicture(const QString& path);
