// Video-format texts of the status codes: code tables by family, the frame-rate texts they
// share and the register reads of the VOG-4K family.
#include "video_format_names.h"

namespace {

// Frame-rate codes 1 to 8 of every namer; null outside.
const char* RateText(unsigned rate) {
    static const char* const kRates[] = {"60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
    return rate >= 1 && rate <= 8 ? kRates[rate - 1] : nullptr;
}

// Format texts by code, without and with PsF.
struct FormatText {
    const char* plain;
    const char* psf;
};

// 3G embedders; codes 8 and above name as code 0.
const FormatText k3gFormats[] = {
    {"1080i", "1080psf"}, {"720p", "720p"}, {"525i", "525psf"},     {"625i", "625psf"},
    {"1080p", "1080p"},   {"1556", "1556"}, {"2K1080p", "2K1080p"}, {"2K1080i", "2K1080psf"},
};

// 12G embedders; codes 4 and 6 name the quad size at data-rate codes 4 and 5, codes 8 and
// above are unknown.
const FormatText k12gFormats[] = {
    {"1920x1080i", "1920x1080PsF"},
    {"1280x720p", "1280x720p"},
    {"525i", "525PsF"},
    {"625i", "625PsF"},
    {"1920x1080p", "1920x1080p"},
    {"1556", "1556"},
    {"2048x1080p", "2048x1080p"},
    {"2048x1080i", "2048x1080PsF"},
};

// VOG-4K family inputs, 3-bit codes.
const FormatText kVog4kInFormats[] = {
    {"1920x1080i", "1920x1080psf"},
    {"1280x720p", "1280x720p"},
    {"525i", "525psf"},
    {"625i", "625psf"},
    {"1920x1080p", "1920x1080p"},
    {"2048x1556", "2048x1556"},
    {"2048x1080p", "2048x1080p"},
    {"2048x1080i", "2048x1080psf"},
};

// VOG-4K family output, 4-bit codes; 10 and above name as code 0.
const char* const kVog4kOutFormats[] = {
    "1920x1080i", "1280x720p",  "480i",       "576i",       "1920x1080p",
    "2048x1556",  "2048x1080p", "2048x1080i", "3840x2160p", "4096x2160p",
};

// The interlaced formats that may be carried as PsF.
bool CanBePsf(unsigned format) {
    return format == 0 || format == 2 || format == 3 || format == 7;
}

QString LevelSuffix(bool is3G, bool levelB) {
    return is3G ? (levelB ? "3G-B" : "3G-A") : "";
}

} // namespace

QString GetSdiVideoFormat_3GQX_QXA(unsigned char format, unsigned char rate, bool is3G, bool levelB,
                                   bool psf) {
    const char* rateText = RateText(rate);
    if (rateText == nullptr) {
        return "?? video";
    }
    const FormatText& f = k3gFormats[format < 8 ? format : 0];
    return QString("%1%2  %3")
        .arg(TrStatus(psf ? f.psf : f.plain), rateText, LevelSuffix(is3G, levelB));
}

QString GetSdiVideoFormat_12GQX_QXA(unsigned char format, unsigned char rate, bool is3G,
                                    unsigned char dataRate, bool, bool levelB, bool, bool psf) {
    const char* rateText = RateText(rate);
    if (rateText == nullptr) {
        return "?? video";
    }
    QString text;
    if (format >= 8) {
        text = TrStatus("??");
    } else if ((format == 4 || format == 6) && (dataRate == 4 || dataRate == 5)) {
        text = TrStatus(format == 4 ? "3840x2160p" : "4096x2160p");
    } else {
        text = TrStatus(psf ? k12gFormats[format].psf : k12gFormats[format].plain);
    }
    const QString suffix = is3G ? "  " + LevelSuffix(true, levelB) : QString();
    return QString("%1%2%3").arg(text, rateText, suffix);
}

QString GetVideoInFormatVog4kDerivatives(const RegisterImage& image, unsigned char base, bool is3G,
                                         bool levelB) {
    // Register b+2 bit 7 set: its codes and the PsF mark of b+3 hold; else those of b, where
    // 24 and 23.98 on an interlaced format mean PsF.
    const auto extended = static_cast<unsigned char>(base + 2);
    unsigned format;
    unsigned rate;
    bool psf;
    if (ReadRegister(image, extended, 0x80, 7) != 0) {
        format = ReadRegister(image, extended, 0x70, 4);
        rate = ReadRegister(image, extended, 0x0F, 0);
        psf = CanBePsf(format) &&
              ReadRegister(image, static_cast<unsigned char>(base + 3), 0x20, 5) != 0;
    } else {
        format = ReadRegister(image, base, 0x70, 4);
        rate = ReadRegister(image, base, 0x0F, 0);
        psf = CanBePsf(format) && (rate == 6 || rate == 7);
    }
    const char* rateText = RateText(rate);
    if (rateText == nullptr) {
        return "?? video";
    }
    const FormatText& f = kVog4kInFormats[format];
    return QString("%1%2  %3")
        .arg(TrStatus(psf ? f.psf : f.plain), rateText, LevelSuffix(is3G, levelB));
}

QString GetVideoOutFormatVog4kDerivatives(const RegisterImage& image, unsigned char formatReg,
                                          unsigned char rateReg) {
    return GetVideoOutFormatVog4kDerivativesShift(image, formatReg, 0x0F, 0, rateReg, 0x0F, 0);
}

QString GetVideoOutFormatVog4kDerivativesShift(const RegisterImage& image, unsigned char formatReg,
                                               unsigned char formatMask, unsigned char formatShift,
                                               unsigned char rateReg, unsigned char rateMask,
                                               unsigned char rateShift) {
    const unsigned format = ReadRegister(image, formatReg, formatMask, formatShift);
    const char* rateText = RateText(ReadRegister(image, rateReg, rateMask, rateShift));
    return QString("%1%2").arg(TrStatus(kVog4kOutFormats[format < 10 ? format : 0]),
                               rateText != nullptr ? rateText : "00");
}
