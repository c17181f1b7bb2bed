// The forms' pictures as the forms' code loads them.
#include "form_picture.h"

#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <QString>

#include <utility>

QPixmap FormPicture(const QString& path) {
    // Named as PNG, which every picture of the forms is: a reader left to find the format asks
    // every installed image plugin about the file first.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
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
