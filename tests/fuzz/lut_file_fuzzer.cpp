// Fuzz target: a LUT file of one form (LUT_SUFFIX, set per target) through the LUT reader, for
// each slot kind that takes the form; a converted image is read back into a file of that form.
#include "fuzz_support.h"

#include "lut_if.h"
#include "lut_image.h"

#ifndef LUT_SUFFIX
#error "LUT_SUFFIX names the form of the LUT files this target reads"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder(); // quiets the log
    const QByteArray text = fuzz::Bytes(data, size);
    for (const bool is3D : {true, false}) {
        const int format = LutReadFormat(QStringLiteral(LUT_SUFFIX), is3D);
        if (format < 0)
            continue;
        const LutResult result = ConvertLutText(text, QStringLiteral("fuzz"), format, is3D);
        if (result.code != kLutOK)
            continue;
        if (result.bytes.size() != kLutImageSize)
            __builtin_trap(); // a converted image is always one whole slot
        const int form = LutWriteForm(QStringLiteral(LUT_SUFFIX), is3D);
        if (form >= 0)
            LutFileText(result.bytes, is3D, form);
    }
    return 0;
}
