// Pictures compared as a painter draws them. A drawing stored with a palette is kept at one byte
// a pixel, so a label's picture and the file it came from are each compared in the premultiplied
// format they are drawn in.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

inline QImage AsDrawn(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
inline QImage AsDrawn(const QPixmap& pixmap) {
    return AsDrawn(pixmap.toImage());
}
// The picture a label shows (null when none).
inline QImage Picture(const QLabel* label) {
    return AsDrawn(label->pixmap(Qt::ReturnByValue));
}
// The picture in a file (null when it cannot be read).
inline QImage PictureFile(const QString& path) {
    return AsDrawn(QImage(path));
}
