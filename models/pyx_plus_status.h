// Status display of the HDMI and HDBaseT to SDI converters (PYX-PLUS, PYX-FIBR, JV-R-SDI): the
// status register image decoded into the texts, colours and lamp of their panels. The three
// differ only in the rules of their row (input name, SDI colour, lamp).
#pragma once

#include "pyx_plus.h"
#include "status_text.h"

#include <QString>

// The models of the family, in the order of their rows.
enum class PyxModel { kPyxPlus, kPyxFiber, kJvRSdi };

// What one model does differently.
struct PyxStatusRules {
    const char* lockedProtocol; // the protocol text of a locked input whose protocol bit is set
    // The SDI texts are fine when input and SDI output are locked and the input is not
    // HDCP-protected; otherwise whenever the input is locked or HDCP-protected.
    bool sdiOkNeedsSdiLock;
    // An HDCP-protected input leaves the SDI texts at "HDCP" and the lamp as it was.
    bool hdcpSkipsOutput;
    // The lamp goes off while the SDI output is not locked.
    bool lampOffWithoutSdi;
    bool rightLamp; // right-facing lamp pictures
};
const PyxStatusRules& PyxRules(PyxModel model);

// Everything the panel shows of one status refresh, named after its labels.
struct PyxStatus {
    StatusText inputProtocol;
    StatusText inputFormat;
    StatusText inputColorSpace;
    StatusText sdiFormat;
    StatusText sdiColorSpace;
    StatusText level3G; // beside the 3G level setting
    QString lamp;       // empty: the lamp keeps its picture
    QString fpgaVersion;
    QString vic;
};

// Registers 5, 9 and 12 of the image, as the models decode them.
PyxSignals DecodePyxSignals(const unsigned char* registers);
// Standard codes 0 to 6 name themselves, any other is unknown; rate codes 1 to 8 likewise, 0
// and 9 to 15 unknown.
PyxSignals::VideoStandard PyxVideoStandard(unsigned char code);
PyxSignals::FrameRate PyxFrameRate(unsigned char code);
// "1080i59.94", "1080psf23.98" (interlaced at 24 and 23.98), "720p50"; "?? video" for an
// unknown rate. The unknown standard reads "1080i", never in PsF form.
QString PyxVideoFormatName(PyxSignals::VideoStandard standard, PyxSignals::FrameRate rate);

// The display of the decoded signals with the image's HDCP, lamp, version and VIC registers,
// the model's PsF and 3G level settings, by the model's rules.
PyxStatus DecodePyxStatus(const RegisterImage& image, const PyxSignals& decoded, bool psf,
                          int level3G, PyxModel model);

// The unlit lamp of the model's form.
QString PyxLampOff(PyxModel model);
