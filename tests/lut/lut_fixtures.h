// Small LUT files built in code: 3D grids and 1D tables in each form, from a function of the
// grid point or row.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

using Rgb = std::array<int, 3>;

// A 3D table of n points per axis listed blue fastest (".3dl", ".lut", ".txt" order), each
// point's values at full scale; header lines first.
inline QByteArray Grid3D(int n, const std::function<Rgb(int, int, int)>& value,
                         const QByteArray& header = {}) {
    QByteArray text = header;
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b) {
                const Rgb v = value(r, g, b);
                text += QByteArray::number(v[0]) + ' ' + QByteArray::number(v[1]) + ' ' +
                        QByteArray::number(v[2]) + '\n';
            }
    return text;
}

// A ".cube" 3D table of n points listed red fastest, values as reals in 0..1.
inline QByteArray Cube3D(int n, const std::function<Rgb(int, int, int)>& value,
                         const QByteArray& header) {
    QByteArray text = header;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const Rgb v = value(r, g, b);
                text += QByteArray::number(v[0] / 4095.0, 'f', 6) + ' ' +
                        QByteArray::number(v[1] / 4095.0, 'f', 6) + ' ' +
                        QByteArray::number(v[2] / 4095.0, 'f', 6) + '\n';
            }
    return text;
}

// A 1D table of rows lines, each made by line(row).
inline QByteArray Table1D(int rows, const std::function<QByteArray(int)>& line,
                          const QByteArray& header = {}) {
    QByteArray text = header;
    for (int row = 0; row < rows; ++row)
        text += line(row) + '\n';
    return text;
}

inline QByteArray Same(const QByteArray& token) {
    return token + ' ' + token + ' ' + token;
}

// A grid that differs in every channel and point: red from r, green from g, blue from b.
inline Rgb Ramp(int r, int g, int b) {
    return {r * 255, g * 255 + 1, b * 255 + 2};
}

// The text with its line number index (counted from 0) replaced by line.
inline QByteArray WithLine(const QByteArray& text, int index, const QByteArray& line) {
    QList<QByteArray> lines = text.split('\n');
    lines[index] = line;
    return lines.join('\n');
}
