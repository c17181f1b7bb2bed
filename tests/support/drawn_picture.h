// Pictures compared as a painter draws them. A drawing stored with a palette is kept at one byte
// a pixel, so a label's picture and the file it came from are each compared in the premultiplied
// format they are drawn in. And how well a widget's text stands out as it is drawn.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

// The relative luminance of a colour on a screen (sRGB).
inline double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a widget's text stands out as it is drawn: the contrast between its ground (the
// colour most of the drawn pixels have) and the pixel that stands out most from it (its ink).
inline double DrawnTextContrast(QWidget* widget, QString* seen, QColor* drawnInk = nullptr) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    QColor ink;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = Contrast(QColor(ground), QColor(it.key()));
        if (contrast > best) {
            best = contrast;
            ink = QColor(it.key());
        }
    }
    *seen = QStringLiteral("%1 on %2").arg(ink.name(), QColor(ground).name());
    if (drawnInk != nullptr) {
        *drawnInk = ink;
    }
    return best;
}

// Where a widget draws: the box of the pixels it draws, drawn alone on nothing, in its own
// coordinates; empty when it draws none.
inline QRect DrawnInk(const QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget*>(widget)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}
