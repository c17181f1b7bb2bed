// Rec. 601 / Rec. 709 colour matrices and the 8-bit conversions that apply them.
#include "color_matrix.h"

namespace {

// Takes the nine values as a braced list, in the row order of the matrix. A tenth value would not
// compile, but a missing one would silently become 0.
void Fill(ColorMatrix& m, const double (&v)[9]) {
    m.m0 = v[0];
    m.m1 = v[1];
    m.m2 = v[2];
    m.m3 = v[3];
    m.m4 = v[4];
    m.m5 = v[5];
    m.m6 = v[6];
    m.m7 = v[7];
    m.m8 = v[8];
}

// Adds 0.5, limits to 0..255 and truncates.
unsigned char ToByte(double v) {
    // The limit has to come before the cast, because converting a double outside the range of
    // unsigned char is undefined: 270.2 becomes 255 and -3 becomes 0, while 81.48 gives 81.
    return static_cast<unsigned char>(Clamp(0, v + 0.5, 255));
}

} // namespace

// The Y weight 1.16438355 is 255 / 219, which stretches Y 16..235 over 0..255. It is the same in
// every row, so neutral chroma gives equal B, G and R.
void MakeRec601DecodeColorMatrix(ColorMatrix& m) {
    Fill(m, {2.01723105, 1.16438355, 0,           //  B from Cb, Y, Cr
             -0.3911598, 1.16438355, -0.81296805, //  G
             0, 1.16438355, 1.59602715});         //  R
}

// The Cb and Cr rows each sum to 0, so any grey gives 128 for both. The Y row sums to about
// 0.8588, so white gives 0.8588 * 255 + 16 = 235.
void MakeRec601EncodeColorMatrix(ColorMatrix& m) {
    Fill(m, {0.4392157, -0.2909922, -0.1482235,   //  Cb from B, G, R
             0.0979059, 0.5041294, 0.2567882,     //  Y
             -0.0714275, -0.3677882, 0.4392157}); //  Cr
}

void MakeRec709DecodeColorMatrix(ColorMatrix& m) {
    Fill(m, {2.11240215, 1.16438355, 0,           //  B from Cb, Y, Cr
             -0.21324885, 1.16438355, -0.5329092, //  G
             0, 1.16438355, 1.7927418});          //  R
}

void MakeRec709EncodeColorMatrix(ColorMatrix& m) {
    Fill(m, {0.43921569, -0.33857255, -0.10064314,   //  Cb from B, G, R
             0.06200784, 0.61423137, 0.18258431,     //  Y
             -0.04027451, -0.39894118, 0.43921569}); //  Cr
}

double Clamp(double lower, double value, double upper) {
    if (lower > value)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

void YCbCrToRgb8(unsigned char y, unsigned char cb, unsigned char cr, unsigned char& r,
                 unsigned char& g, unsigned char& b, bool rec709) {
    ColorMatrix m;
    if (rec709)
        MakeRec709DecodeColorMatrix(m);
    else
        MakeRec601DecodeColorMatrix(m);
    // Y below 16 or chroma below 128 gives a negative term here; the arithmetic is in double, so
    // nothing wraps.
    const double yy = y - 16.0;
    const double cbb = cb - 128.0;
    const double crr = cr - 128.0;
    // The matrix rows run B, G, R, so red takes the last row and blue the first.
    r = ToByte(m.m6 * cbb + m.m7 * yy + m.m8 * crr);
    g = ToByte(m.m3 * cbb + m.m4 * yy + m.m5 * crr);
    b = ToByte(m.m0 * cbb + m.m1 * yy + m.m2 * crr);
}

void RgbToYCbCr8(unsigned char r, unsigned char g, unsigned char b, unsigned char& y,
                 unsigned char& cb, unsigned char& cr, bool rec709) {
    ColorMatrix m;
    if (rec709)
        MakeRec709EncodeColorMatrix(m);
    else
        MakeRec601EncodeColorMatrix(m);
    const double rr = r, gg = g, bb = b;
    const double cbv = m.m0 * bb + m.m1 * gg + m.m2 * rr + 128;
    const double yv = m.m3 * bb + m.m4 * gg + m.m5 * rr + 16;
    const double crv = m.m6 * bb + m.m7 * gg + m.m8 * rr + 128;
    y = ToByte(yv);
    cb = ToByte(cbv);
    cr = ToByte(crv);
}

void ConvertYCbCrToRGB(unsigned char y, unsigned char cb, unsigned char cr, unsigned char& r,
                       unsigned char& g, unsigned char& b, bool rec709) {
    YCbCrToRgb8(y, cb, cr, r, g, b, rec709);
}

void ConvertRGBToYCbCr(unsigned char r, unsigned char g, unsigned char b, unsigned char& y,
                       unsigned char& cb, unsigned char& cr, bool rec709) {
    RgbToYCbCr8(r, g, b, y, cb, cr, rec709);
}
