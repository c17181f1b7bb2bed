// The status texts of the single-SDI-input converters: one table per register field.
#include "sdi_input_status.h"

#include "status_text.h"

namespace {

// Texts by register code; every code of the field has an entry.
const char* const kColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "444 RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "---")};
// These are register codes, one below the setting codes of SdiCommonCodes: register 0 is 8 bit
// here, while setting 0 is Auto and setting 1 is 8 bit. A setting value must not index this table.
const char* const kDepthTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "8 Bit"), QT_TRANSLATE_NOOP("MainWindow", "10 Bit"),
    QT_TRANSLATE_NOOP("MainWindow", "12 Bit"), QT_TRANSLATE_NOOP("MainWindow", "---")};
// The register's numbering differs from InputLinkMode too: 1xHD DS1 is 2 here but 4 as a setting.
const char* const k3gbTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Dual Link"), QT_TRANSLATE_NOOP("MainWindow", "2xHD"),
    QT_TRANSLATE_NOOP("MainWindow", "1xHD DS1"), QT_TRANSLATE_NOOP("MainWindow", "1xHD DS2")};
// Here "none" is code 0, not 3 as for colour and depth.
const char* const kScanTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "---"), QT_TRANSLATE_NOOP("MainWindow", "Progressive"),
    QT_TRANSLATE_NOOP("MainWindow", "Interlaced"), QT_TRANSLATE_NOOP("MainWindow", "PsF")};
const char* const kRangeTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "SMPTE"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Full")};

// Taking the table by array reference keeps its length N in the type, so the two-entry range table
// and the four-entry ones share this lookup.
template <std::size_t N>
QString Text(const char* const (&table)[N], unsigned code) {
    static const char* const kNone = "---";
    return TrStatus(CodeEntry(table, code, kNone));
}

} // namespace

QString SdiColorText(unsigned code) {
    return Text(kColorTexts, code);
}

QString SdiDepthText(unsigned code) {
    return Text(kDepthTexts, code);
}

QString SdiScanText(unsigned code) {
    return Text(kScanTexts, code);
}

QString Sdi3gbModeText(unsigned code) {
    return Text(k3gbTexts, code);
}

QString SdiRangeText(unsigned code) {
    return Text(kRangeTexts, code);
}

QString EmbeddedAudioCaption(int sdiSource, int channelSource, bool eightChannels) {
    // Any channel source but 0 selects the upper group: source 1 gives 9-16 with eight channels
    // and 9-10 with two.
    const int first = channelSource == 0 ? 1 : 9;
    const int last = first + (eightChannels ? 7 : 1);
    return QString("Audio SDI%1 Ch%2-%3").arg(sdiSource + 1).arg(first).arg(last);
}
