// TOVO-family status registers: the decoders.
#include "tovo_status.h"

namespace {

// Bits hi..lo of v, shifted down.
int Bits(unsigned char v, int hi, int lo) {
    // The mask is as wide as the field: for bits 7 to 4 of 0xA5 the shift leaves 0x0A and the mask
    // is 15, giving 10.
    return (v >> lo) & ((1 << (hi - lo + 1)) - 1);
}

// r points at the link's first register and a at its three skew bytes, which lie in a separate
// block; r[3] is not read.
TovoInputLink InputLink(const unsigned char* r, const unsigned char* a) {
    TovoInputLink l;
    l.fps = Bits(r[0], 7, 4);
    l.vidStandard = Bits(r[0], 3, 0);
    l.is2SI = Bits(r[1], 7, 7);
    l.rxModeLock = Bits(r[1], 6, 6);
    l.detect3GB = Bits(r[1], 4, 3);
    l.sdiMode = Bits(r[1], 2, 0);
    l.scan = Bits(r[2], 7, 6);
    l.bitRate = Bits(r[2], 3, 0);
    l.bitDepth = Bits(r[4], 5, 4);
    l.colorRange = Bits(r[4], 3, 3);
    l.sampStruct = Bits(r[4], 1, 0);
    l.alignLSB = a[0];
    l.alignMidSB = a[1];
    l.alignMSB = a[2];
    return l;
}

TovoOutputLink OutputLink(const unsigned char* q) {
    TovoOutputLink l;
    l.fps = Bits(q[0], 7, 4);
    l.vidStandard = Bits(q[0], 3, 0);
    l.levelB = Bits(q[1], 3, 3);
    l.sdiMode = Bits(q[1], 2, 0);
    l.scan = Bits(q[2], 7, 6);
    l.bitRate = Bits(q[2], 3, 0);
    l.bitDepth = Bits(q[3], 5, 4);
    l.colorRange = Bits(q[3], 3, 3);
    l.sampStruct = Bits(q[3], 1, 0);
    return l;
}

} // namespace

// The image is indexed by register number, so it must start at register 0 and reach at least 111,
// the last byte of the fourth output link.
TovoStatus ParseTovoStatusRegisters(const unsigned char* image) {
    TovoStatus s;
    s.dieTemp = image[7];
    s.curCksmBlock = Bits(image[kTovoChecksumBlockRegister], 3, 0);

    s.in2SIInterp = Bits(image[48], 7, 6);
    s.inBitDepth = Bits(image[48], 5, 4);
    s.inSampStruct = Bits(image[48], 3, 2);
    s.inScan = Bits(image[48], 1, 0);
    s.in2SI = Bits(image[49], 7, 6);
    s.in3GBMode = Bits(image[49], 5, 4);
    s.inColorRange = Bits(image[49], 3, 3);
    s.inSource = Bits(image[49], 2, 0);
    s.inFPS = Bits(image[50], 7, 4);
    s.inVidStd = Bits(image[50], 3, 0);

    // Bit 4 belongs to the first output and bit 7 to the fourth.
    for (int n = 0; n < kTovoLinkCount; ++n)
        s.outTxEnabled[n] = Bits(image[52], 4 + n, 4 + n);
    s.outMapping = Bits(image[52], 1, 0);
    s.outDAEnabled = Bits(image[53], 7, 7);
    s.outTxRate = Bits(image[53], 6, 4);
    s.outPhysLink = Bits(image[53], 3, 2);
    s.outLevelLinkStream = Bits(image[53], 1, 0);
    s.outVidStandard = Bits(image[54], 3, 0);
    s.outColorRange = Bits(image[55], 6, 6);
    s.outScanType = Bits(image[55], 5, 4);
    s.outBitDepth = Bits(image[55], 3, 2);
    s.outSampStr = Bits(image[55], 1, 0);
    s.outFPS = Bits(image[56], 7, 4);

    // The strides differ by block: for n = 3 the input link starts at 79, its skew bytes at 93 and
    // the output link at 108.
    for (int n = 0; n < kTovoLinkCount; ++n) {
        s.in[n] = InputLink(image + 64 + 5 * n, image + kTovoTimingRegister + 3 * n);
        s.out[n] = OutputLink(image + 96 + 4 * n);
    }
    return s;
}

// Here timing points at register 84 itself, not at the whole image; all other fields of status
// keep their earlier values.
void ParseTovoTimingRegisters(const unsigned char* timing, TovoStatus& status) {
    for (int n = 0; n < kTovoLinkCount; ++n) {
        status.in[n].alignLSB = timing[3 * n];
        status.in[n].alignMidSB = timing[3 * n + 1];
        status.in[n].alignMSB = timing[3 * n + 2];
    }
}

std::int32_t TovoSkewCount(const TovoInputLink& link) {
    const std::uint32_t raw = std::uint32_t(link.alignLSB) | std::uint32_t(link.alignMidSB) << 8 |
                              std::uint32_t(link.alignMSB) << 16;
    // Flipping bit 23 and subtracting its weight extends the sign: 0xFFFFFF becomes 0x7FFFFF and
    // then -1, while 0x000001 becomes 0x800001 and then 1.
    return std::int32_t(raw ^ 0x800000u) - 0x800000;
}
