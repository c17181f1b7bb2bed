// Rec. 601 / Rec. 709 matrices between 8-bit studio-range Y, Cb, Cr and full-range R, G, B.
#pragma once

// 3 x 3 matrix of doubles, row by row (m0 m1 m2 / m3 m4 m5 / m6 m7 m8).
// Decode rows give B, G, R from (Cb - 128, Y - 16, Cr - 128);
// encode rows give Cb, Y, Cr from (B, G, R).
struct ColorMatrix {
    double m0 = 0, m1 = 0, m2 = 0;
    double m3 = 0, m4 = 0, m5 = 0;
    double m6 = 0, m7 = 0, m8 = 0;
};

void MakeRec601DecodeColorMatrix(ColorMatrix& m);
void MakeRec601EncodeColorMatrix(ColorMatrix& m);
void MakeRec709DecodeColorMatrix(ColorMatrix& m);
void MakeRec709EncodeColorMatrix(ColorMatrix& m);

// The value limited to lower..upper (the lower limit is tested first).
double Clamp(double lower, double value, double upper);

// One 8-bit studio-range Y, Cb, Cr triple to full-range R, G, B (Rec. 709 when rec709,
// else Rec. 601); each output rounded half up and limited to 0..255.
void YCbCrToRgb8(unsigned char y, unsigned char cb, unsigned char cr, unsigned char& r,
                 unsigned char& g, unsigned char& b, bool rec709);
// One full-range R, G, B triple to studio-range Y, Cb, Cr, rounded and limited the same way.
void RgbToYCbCr8(unsigned char r, unsigned char g, unsigned char b, unsigned char& y,
                 unsigned char& cb, unsigned char& cr, bool rec709);

// The conversions under the names the panels call them by: 8-bit studio-range Y, Cb, Cr and
// full-range R, G, B, Rec. 709 or Rec. 601.
void ConvertYCbCrToRGB(unsigned char y, unsigned char cb, unsigned char cr, unsigned char& r,
                       unsigned char& g, unsigned char& b, bool rec709);
void ConvertRGBToYCbCr(unsigned char r, unsigned char g, unsigned char b, unsigned char& y,
                       unsigned char& cb, unsigned char& cr, bool rec709);
