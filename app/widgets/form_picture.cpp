// The forms' pictures as the forms' code loads them.
#include "form_picture.h"

#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <QString>

#include <utility>

QImage ReadPng(const QString& path) {
    // Named as PNG: a reader left to find the format asks every installed image plugin about
    // the file first.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap FormPicture(const QString& path) {
    QImage image = ReadPng(path);
    // A drawing stored with a palette is read and kept at one byte a pixel, a quarter of the
    // memory of the screen's format. It draws the same pixels, converted as they are drawn: a
    // whole panel picture takes about a third of a millisecond more (a label's repaint over it,
    // a few microseconds).
    if (image.format() == QImage::Format_Indexed8) {
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    // A picture with an alpha channel is drawn premultiplied. Converted here, in place and row
    // by row: Qt's own conversion of a picture this size starts a thread pool, whose threads
    // outlive it.
    if (image.format() == QImage::Format_ARGB32) {
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                row[x] = qPremultiply(row[x]);
            }
        }
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return QPixmap::fromImage(std::move(image));
}
