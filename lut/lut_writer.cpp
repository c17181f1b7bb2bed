// The LUT file writer: a slot's device image into the text of a LUT file.
//
// 3D: ".cube" (reals, red fastest), ".3dl" (mesh line, integers, blue fastest), ".lut" (17-point
// grids only, integers, blue fastest). 1D: ".cube" (reals), ".lut" and ".txt" (integers). Every
// line ends with a line feed; channels are red, green, blue on every data line.
#include "lut_if.h"
#include "lut_image.h"

#include <QStringList>
#include <QVector>

namespace {

QString Real(double value) {
    return QString::number(value, 'f', 6);
}

QString Triple(const QString& red, const QString& green, const QString& blue) {
    return red + ' ' + green + ' ' + blue + '\n';
}

const char kRightsLine[] = "# Copyright (c) 2026 QYR. All rights reserved.\n";

LutResult Text(const QString& text) {
    LutResult result;
    result.bytes = text.toUtf8();
    return result;
}

LutResult Refused(int code) {
    LutResult result;
    result.code = code;
    return result;
}

LutResult Write3D(const QByteArray& image, int form) {
    const int n = image[0] & 0x01 ? 17 : 16;
    if (form == kLutLut && n == 16)
        return Refused(kLutFormNotSupported);
    const int stored = Lut3DStoredPoints(n);
    const int tableBytes = Lut3DTableBytes(n);
    const int blueStart = kLutTableStart;
    const int greenStart = blueStart + tableBytes;
    const int redStart = greenStart + tableBytes;

    QString integers;
    QVector<QString> reals(n * n * n);
    for (int red = 0; red < n; ++red) {
        for (int green = 0; green < n; ++green) {
            for (int blue = 0; blue < n; ++blue) {
                const int entry = (red * stored + green) * stored + blue;
                const int r = LutWordValue(Lut3DPackedWord(image, redStart, entry));
                const int g = LutWordValue(Lut3DPackedWord(image, greenStart, entry));
                const int b = LutWordValue(Lut3DPackedWord(image, blueStart, entry));
                integers += Triple(QString::number(r), QString::number(g), QString::number(b));
                reals[(blue * n + green) * n + red] =
                    Triple(Real(r / 4095.0), Real(g / 4095.0), Real(b / 4095.0));
            }
        }
    }

    QString text = QString("#%1pt 3DLUT created by QYR Kavelo\n").arg(n) + kRightsLine;
    switch (form) {
    case kLutCube:
        text += QString("\nLUT_3D_SIZE %1\n").arg(n);
        text += "DOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
        for (const QString& line : std::as_const(reals))
            text += line;
        break;
    case kLut3dl: {
        QStringList levels;
        for (int level = 0; level < 16; ++level)
            levels << QString::number(level * 64);
        if (n == 17)
            levels << "1023";
        text += levels.join(' ') + '\n' + integers;
        break;
    }
    default:
        text += "\n3DMESH\nMesh 4 12\n\n" + integers;
        text += "\n#Tokens required by applications - do not edit\nLUT8\ngamma 1.0\n";
        break;
    }
    return Text(text);
}

LutResult Write1D(const QByteArray& image, int form) {
    const int mode = Lut1DRangeModeOfFlags(static_cast<unsigned char>(image[0]));
    const int rows = Lut1DRowsOfMode(mode);
    const int fullScale = Lut1DFullScaleOfMode(mode);
    const int bits = fullScale == 1023 ? 10 : 12;
    const int step = kLut1DTableEntries / rows * 2;
    const int greenStart = kLutTableStart;
    const int blueStart = greenStart + kLut1DTableBytes;
    const int redStart = blueStart + kLut1DTableBytes;
    const auto value = [&](int start, int row) {
        const int at = start + row * step;
        const auto word = static_cast<unsigned short>(
            static_cast<unsigned char>(image[at]) | static_cast<unsigned char>(image[at + 1]) << 8);
        const int v = LutWordValue(word);
        return bits == 10 ? v >> 2 : v;
    };

    QString integers;
    QString reals;
    for (int row = 0; row < rows; ++row) {
        const int r = value(redStart, row);
        const int g = value(greenStart, row);
        const int b = value(blueStart, row);
        integers += Triple(QString::number(r), QString::number(g), QString::number(b));
        reals += Triple(Real(double(r) / fullScale), Real(double(g) / fullScale),
                        Real(double(b) / fullScale));
    }

    QString text =
        QString("#%1 bit 1DLUT with %2 entries created by QYR Kavelo\n").arg(bits).arg(rows) +
        kRightsLine;
    switch (form) {
    case kLutCube:
        text += QString("\nLUT_1D_SIZE %1\n").arg(rows);
        text += "DOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n" + reals;
        break;
    case kLutLut:
        text += QString("\nLUT: 3 %1\n").arg(rows) + integers;
        break;
    default:
        text += integers;
        break;
    }
    return Text(text);
}

} // namespace

LutResult LutFileText(const QByteArray& image, bool is3D, int form) {
    if (form < kLutCube || form > kLutTxt || form == (is3D ? kLutTxt : kLut3dl))
        return Refused(kLutExtensionNotSupported);
    if (image.size() != kLutImageSize)
        return Refused(kLutFileReadError);
    return is3D ? Write3D(image, form) : Write1D(image, form);
}
