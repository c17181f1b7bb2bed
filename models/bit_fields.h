// Bit fields of configuration blocks and status registers: runs of bits in a byte buffer.
#pragma once

// A run of bits inside one byte of a byte buffer: bits shift .. shift + width - 1 of byte
// (bit 0 the least significant). valueShift names the lowest value bit the run holds, for a
// value split over several runs (its low bits here, its high bits elsewhere).
struct BitField {
    int byte = 0;
    int shift = 0;
    int width = 0; // 0: no run (an unused second piece of a setting)
    int valueShift = 0;

    constexpr unsigned Mask() const { return ((1u << width) - 1u) << shift; }
};

// Stores the field's share of value into its bits; the byte's other bits stay.
inline void PutBits(unsigned char* bytes, BitField f, unsigned value) {
    if (f.width == 0)
        return;
    const unsigned bits = ((value >> f.valueShift) << f.shift) & f.Mask();
    bytes[f.byte] = static_cast<unsigned char>((bytes[f.byte] & ~f.Mask()) | bits);
}

// The field's bits, placed at their value position.
inline unsigned GetBits(const unsigned char* bytes, BitField f) {
    if (f.width == 0)
        return 0;
    return ((bytes[f.byte] & f.Mask()) >> f.shift) << f.valueShift;
}
