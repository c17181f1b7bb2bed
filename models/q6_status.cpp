// Q6DIGITL and Q6ANALOG status: register layouts, the ADC and DAC mode tables (one row per
// mode), the DIP switch rule, and the texts, braces and lamp the panels show.
#include "q6_status.h"

#include "q6analog.h"
#include "q6digital.h"

#include <iterator>

namespace {

// Status registers of the Q6DIGITL (bit 7 .. bit 0):
//   1, 2  FPGA version, major and minor
//   3  lock  standard[3]  rate[4]
//   5  - - - -  pedestal  colorSpace  format  remote       DIP switches
//   7  -  valid  clock  adcCode[5]                         clock set: the integer rates
// and of the Q6ANALOG:
//   1, 2  FPGA version
//   3  -  standard[3]  rate[4]                             SDI input
//   4  - - - -  lock  modeLock  - -
//   5  - -  lamp[2]  pedestal  colorSpace  format  remote
//   6, 7  payload identifier (debug_reports.h)
//   8  DAC mode register
constexpr BitField kFpgaMajor{1, 0, 8};
// A field is given as register, lowest bit and width. Register 3 holding A2 hex (1010 0010) thus
// gives lock 1, standard 2 and rate 2, which the Q6DIGITL shows as a locked 525i59.94.
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kStandard{3, 4, 3};
constexpr BitField kRate{3, 0, 4};
constexpr BitField kDigitalLock{3, 7, 1};
// The four switches sit in the same bits on both converters, so one set of fields and one
// DecodeDip serve the two decoders.
constexpr BitField kDipRemote{5, 0, 1};
constexpr BitField kDipFormat{5, 1, 1};
constexpr BitField kDipColorSpace{5, 2, 1};
constexpr BitField kDipPedestal{5, 3, 1};
// Five bits can give 0 to 31, and the mode table leaves some of these codes without a row;
// ModeOfCode turns those into mode 0.
constexpr BitField kAdcCode{7, 0, 5};
constexpr BitField kIntegerClock{7, 5, 1};
constexpr BitField kInputValid{7, 6, 1};
constexpr BitField kSdiLock{4, 3, 1};
constexpr BitField kSdiModeLock{4, 2, 1};
constexpr BitField kLamp{5, 4, 2};
constexpr BitField kDacRegister{8, 0, 8};
// Plain register indices rather than bit fields, because both bytes go whole to
// DecodeSdiPayloadId.
constexpr int kPayloadA = 6;
constexpr int kPayloadB = 7;
// The last row of kRateTexts. The field is four bits wide, so RateCode has to fold 9 to 15 back; a
// new rate row needs this raised with it.
constexpr int kLastRate = 8;

// Both models' codes go through the same text tables and Q6ColorSpaceInForce, so they have to
// agree. The assertion below stops the build if Betacam or composite is renumbered in one model
// alone.
constexpr int kComponent = CQ6Digital::kInputFormat_Component;
constexpr int kComposite = CQ6Digital::kInputFormat_Composite;
constexpr int kSVideo = CQ6Digital::kInputFormat_SVideo;
constexpr int kRGB = CQ6Digital::kInputColorSpace_RGB;
constexpr int kSMPTE = CQ6Digital::kInputColorSpace_SMPTE;
constexpr int kBeta = CQ6Digital::kInputColorSpace_Beta;
static_assert(int(CQ6Analog::kOutputColorSpace_Beta) == kBeta &&
                  int(CQ6Analog::kOutputFormat_Composite) == kComposite,
              "the two converters number formats and colour spaces alike");

// One ADC or DAC mode: the register codes that give it (-1: none), the signal on each analog
// connector, the raster at the integer and the 1/1.001 rates (one text: both), the signal's
// name, the connectors' format (Composite, S-Video, Component) and the Debug tab's name (null:
// no index, "Unknown").
struct ModeRow {
    // Starts at 1 in both tables: 0 is what ModeOfCode returns for no mode, so no row may use it.
    int mode;
    // The first code is also the index printed on the Debug tab. The second slot serves a mode
    // that two codes give, as 17 and 21 both give ADC mode 11.
    int codes[2];
    const char* connectors[3];
    const char* raster;
    // Null where the raster has a single form, as with 720p50; Raster then falls back to the text
    // before it.
    const char* rasterFractional;
    const char* signal;
    int format;
    // A row with a name here must also have a first code, because ModeIndexLine prints the two
    // together.
    const char* debugName;
};

// Marks an unused code slot. A row with two of these, such as ADC mode 3, cannot come out of
// ModeOfCode, yet RowOfMode still finds it by its number.
constexpr int kNo = -1;
// Macros, because an array member of a row can be filled from a braced list but not from a named
// array. They are undefined again after the two tables.
#define Q6_NONE                                                                                    \
    { "", "", "" }
#define Q6_YC                                                                                      \
    { "Y", "C", "" }
#define Q6_YPBPR                                                                                   \
    { "Y", "Pb", "Pr" }
#define Q6_GBR                                                                                     \
    { "G", "B", "R" }
const char* const kSmpte = "SMPTE/EBU N10";

// The Q6DIGITL's ADC modes: register 7 bits 4-0. Codes 5, 18, 19, 22, 23, 26 and 27 give none.
const ModeRow kAdcModes[] = {
    {1, {3, kNo}, Q6_NONE, "525i59.94", nullptr, "Composite", kComposite, "525i60 NTSC"},
    {2, {7, kNo}, Q6_NONE, "525i59.94", nullptr, "Composite-J", kComposite, "525i60 NTSC-J"},
    {3, {kNo, kNo}, Q6_NONE, "525i59.94", nullptr, "PAL-M", kComposite, nullptr},
    {4, {2, kNo}, Q6_YC, "525i59.94", nullptr, "S-Video", kSVideo, "525i60 S-Video"},
    {5, {6, kNo}, Q6_YC, "525i59.94", nullptr, "S-Video J", kSVideo, "525i60 S-Video-J"},
    {6, {1, kNo}, Q6_YPBPR, "525i59.94", nullptr, kSmpte, kComponent, "525i60 SMPTE"},
    {7, {0, kNo}, Q6_YPBPR, "525i59.94", nullptr, "Betacam", kComponent, "525i60 Betacam"},
    {8, {4, kNo}, Q6_YPBPR, "525i59.94", nullptr, "Betacam-J", kComponent, "525i60 Betacam-J"},
    {9, {16, kNo}, Q6_GBR, "525i59.94", nullptr, "RGB (NTSC)", kComponent, "525i60 RGB"},
    {10,
     {20, kNo},
     Q6_GBR,
     "525i59.94",
     nullptr,
     "RGB (NTSC-J)",
     kComponent,
     "525i60 RGB (No Setup)"},
    {11, {17, 21}, Q6_GBR, "525i59.94", nullptr, "RGB (SMPTE)", kComponent, "525i60 SMPTE"},
    {12, {11, kNo}, Q6_NONE, "625i50", nullptr, "Composite", kComposite, "576i50 PAL"},
    {13, {25, kNo}, Q6_GBR, "625i50", nullptr, "RGB", kComponent, "576i50 RGB"},
    {14, {9, kNo}, Q6_YPBPR, "625i50", nullptr, kSmpte, kComponent, "576i50 SMPTE"},
    {15, {10, kNo}, Q6_YC, "625i50", nullptr, "S-Video", kSVideo, "576i50 S-Video"},
    {16, {30, kNo}, Q6_GBR, "720p50", nullptr, "RGB", kComponent, "720p50 RGB"},
    {17, {14, kNo}, Q6_YPBPR, "720p50", nullptr, kSmpte, kComponent, "720p50 SMPTE"},
    {18, {28, kNo}, Q6_GBR, "720p60", "720p59.94", "RGB", kComponent, "720p60 RGB"},
    {19, {12, kNo}, Q6_YPBPR, "720p60", "720p59.94", kSmpte, kComponent, "720p60 SMPTE"},
    {20, {31, kNo}, Q6_GBR, "1080i50", nullptr, "RGB", kComponent, "1080i50 RGB"},
    {21, {15, kNo}, Q6_YPBPR, "1080i50", nullptr, kSmpte, kComponent, "1080i50 SMPTE"},
    {22, {29, kNo}, Q6_GBR, "1080i60", "1080i59.94", "RGB", kComponent, "1080i60 RGB"},
    {23, {13, kNo}, Q6_YPBPR, "1080i60", "1080i59.94", kSmpte, kComponent, "1080i60 SMPTE"},
    {24, {24, kNo}, Q6_GBR, "1080psf24", "1080psf23.98", "RGB", kComponent, "1080psf24 RGB"},
    {25, {8, kNo}, Q6_YPBPR, "1080psf24", "1080psf23.98", kSmpte, kComponent, "1080psf24 SMPTE"},
    {26, {kNo, kNo}, Q6_GBR, "1080p24", "1080p23.98", "RGB", kComponent, nullptr},
    {27, {kNo, kNo}, Q6_YPBPR, "1080p24", "1080p23.98", kSmpte, kComponent, nullptr},
    {28, {kNo, kNo}, Q6_GBR, "1080p25", nullptr, "RGB", kComponent, nullptr},
    {29, {kNo, kNo}, Q6_YPBPR, "1080p25", nullptr, kSmpte, kComponent, nullptr},
    {30, {kNo, kNo}, Q6_GBR, "1080p30", "1080p29.97", "RGB", kComponent, nullptr},
    {31, {kNo, kNo}, Q6_YPBPR, "1080p30", "1080p29.97", kSmpte, kComponent, nullptr},
};

// The Q6ANALOG's DAC modes: register 8. A composite mode carries composite on the first output
// and S-Video on the other two; its signal names the S-Video pair.
const ModeRow kDacModes[] = {
    {1,
     {22, kNo},
     {"Composite", "Y", "C"},
     "525i60",
     "525i59.94",
     "S-Video",
     kComposite,
     "525i60 NTSC"},
    {2,
     {23, kNo},
     {"Composite-J", "Y", "C"},
     "525i60",
     "525i59.94",
     "S-Video J",
     kComposite,
     "525i60 NTSC-J"},
    {3,
     {25, kNo},
     {"PAL-M", "Y", "C"},
     "525i60",
     "525i59.94",
     "S-Video PAL-M",
     kComposite,
     "525i60 PAL-M"},
    {4, {0, kNo}, Q6_GBR, "525i60", "525i59.94", "RGB (NTSC)", kComponent, "525i60 RGB"},
    {5, {1, kNo}, Q6_YPBPR, "525i60", "525i59.94", kSmpte, kComponent, "525i60 SMPTE"},
    {6, {2, kNo}, Q6_YPBPR, "525i60", "525i59.94", "Betacam", kComponent, "525i60 Betacam"},
    {7, {3, kNo}, Q6_YPBPR, "525i60", "525i59.94", "Betacam-J", kComponent, "525i60 Betacam-J"},
    {8, {4, kNo}, Q6_GBR, "525i60", "525i59.94", "RGB", kComponent, "525i60 RGB (No Setup)"},
    {9, {24, kNo}, {"Composite", "Y", "C"}, "625i50", nullptr, "S-Video", kComposite, "576i50 PAL"},
    {10, {6, kNo}, Q6_GBR, "625i50", nullptr, "RGB", kComponent, "576i50 RGB"},
    {11, {7, kNo}, Q6_YPBPR, "625i50", nullptr, kSmpte, kComponent, "576i50 SMPTE"},
    {12, {11, kNo}, Q6_GBR, "720p50", nullptr, "RGB", kComponent, "720p50 RGB"},
    {13, {18, kNo}, Q6_YPBPR, "720p50", nullptr, kSmpte, kComponent, "720p50 SMPTE"},
    {14, {21, kNo}, Q6_GBR, "720p60", "720p59.94", "RGB", kComponent, "720p60 RGB"},
    {15, {14, kNo}, Q6_YPBPR, "720p60", "720p59.94", kSmpte, kComponent, "720p60 SMPTE"},
    {16, {20, kNo}, Q6_GBR, "1080i50", nullptr, "RGB", kComponent, "1080i50 RGB"},
    {17, {19, kNo}, Q6_YPBPR, "1080i50", nullptr, kSmpte, kComponent, "1080i50 SMPTE"},
    {18, {9, kNo}, Q6_GBR, "1080i60", "1080i59.94", "RGB", kComponent, "1080i60 RGB"},
    {19, {12, kNo}, Q6_YPBPR, "1080i60", "1080i59.94", kSmpte, kComponent, "1080i60 SMPTE"},
    {20, {10, kNo}, Q6_GBR, "1080psf24", "1080psf23.98", "RGB", kComponent, "1080psf24 RGB"},
    {21, {13, kNo}, Q6_YPBPR, "1080psf24", "1080psf23.98", kSmpte, kComponent, "1080psf24 SMPTE"},
    {22, {26, kNo}, Q6_GBR, "1080p24", "1080p23.98", "RGB", kComponent, "1080p24 RGB"},
    {23, {15, kNo}, Q6_YPBPR, "1080p24", "1080p23.98", kSmpte, kComponent, "1080p24 SMPTE"},
    {24, {27, kNo}, Q6_GBR, "1080p25", nullptr, "RGB", kComponent, "1080p25 RGB"},
    {25, {17, kNo}, Q6_YPBPR, "1080p25", nullptr, kSmpte, kComponent, "1080p25 SMPTE"},
    {26, {28, kNo}, Q6_GBR, "1080p30", "1080p29.97", "RGB", kComponent, "1080p30 RGB"},
    {27, {16, kNo}, Q6_YPBPR, "1080p30", "1080p29.97", kSmpte, kComponent, "1080p30 SMPTE"},
};

#undef Q6_NONE
#undef Q6_YC
#undef Q6_YPBPR
#undef Q6_GBR

// Searches by mode number, not by position, so the rows may be reordered freely. Callers must
// handle null, which is the result for mode 0.
template <std::size_t N>
const ModeRow* RowOfMode(const ModeRow (&rows)[N], int mode) {
    for (const ModeRow& row : rows)
        if (row.mode == mode)
            return &row;
    return nullptr;
}

// Maps a register code to a mode through either slot of a row: ADC code 21 gives 11, ADC code 5
// gives 0. The first matching row wins, so a code must not appear twice in one table.
template <std::size_t N>
int ModeOfCode(const ModeRow (&rows)[N], unsigned code) {
    for (const ModeRow& row : rows)
        for (int c : row.codes)
            if (c >= 0 && unsigned(c) == code)
                return row.mode;
    return 0;
}

const char* Raster(const ModeRow& row, bool integerRate) {
    // DAC mode 14 gives "720p60" at an integer rate and "720p59.94" otherwise; DAC mode 12 gives
    // "720p50" for both.
    return integerRate || row.rasterFractional == nullptr ? row.raster : row.rasterFractional;
}

// "ADC Mode Index: " then "3  (525i60 NTSC)", index 99 "Unknown" for a mode without a name.
template <std::size_t N>
QString ModeIndexLine(const char* prefix, const ModeRow (&rows)[N], int mode, bool connected) {
    QString line = QLatin1String(prefix);
    if (!connected)
        return line;
    const ModeRow* row = RowOfMode(rows, mode);
    // The row is tested before its name because mode 0 has no row at all, while ADC mode 3 has a
    // row without a name; both end as "99  (Unknown)". The printed number is the row's first code,
    // so ADC mode 11 shows 17 even when the register held 21.
    const bool named = row != nullptr && row->debugName != nullptr;
    return line + QString("%1  (%2)")
                      .arg(named ? row->codes[0] : 99)
                      .arg(QLatin1String(named ? row->debugName : "Unknown"));
}

// The raster of a standard code, and whether it is interlaced.
struct StandardText {
    const char* text;
    // Chooses which of the two rate texts SdiFormat appends to the raster.
    bool interlaced;
};
// Indexed by the standard code, so the order is fixed by the register. The field is three bits
// wide and its eight values each have a row.
const StandardText kStandards[] = {
    {"1080", true},  {"720", false},  {"525", true},     {"625", true},
    {"1080", false}, {"1556", false}, {"2K1080", false}, {"2K1080", true},
};
constexpr StandardText kUnknownStandard{"Unknown", false};

// The rate of a rate code after the raster, progressive and interlaced, and whether it is an
// integer rate.
struct RateText {
    // The two texts can differ in number as well as letter, since an interlaced raster is named by
    // its field rate: code 4 is "p29.97" or "i59.94".
    const char* progressive;
    const char* interlaced;
    bool integer;
};
// Indexed by the rate code. Row 0 is the missing rate and adds nothing to the raster. Codes 1, 2
// and 8 read as progressive in both columns, and codes 6 and 7 turn into PsF on an interlaced
// standard.
const RateText kRateTexts[] = {
    {"", "", false},        {"p60", "p60", true},          {"p59.94", "p59.94", false},
    {"p30", "i60", true},   {"p29.97", "i59.94", false},   {"p25", "i50", true},
    {"p24", "psf24", true}, {"p23.98", "psf23.98", false}, {"p50", "p50", true},
};

// The SDI raster of a standard and rate code ("1080i59.94", "525i59.94", "720p50"), and
// whether the rate is an integer one.
QString SdiFormat(int standard, int rate, bool* integerRate) {
    // Standard 0 with rate 6 gives "1080psf24", standard 4 with the same rate "1080p24", and
    // standard 2 with rate 4 "525i59.94".
    const StandardText& s = CodeEntry(kStandards, unsigned(standard), kUnknownStandard);
    const RateText& r = CodeEntry(kRateTexts, unsigned(rate), kRateTexts[0]);
    // The Q6DIGITL passes null here, as it takes its integer or fractional choice from the clock
    // bit instead.
    if (integerRate != nullptr)
        *integerRate = r.integer;
    return QLatin1String(s.text) + QLatin1String(s.interlaced ? r.interlaced : r.progressive);
}

// Both text tables are indexed by the setting codes of the models, so their order must follow
// those enumerations.
const char* const kFormatTexts[] = {"Component", "Composite", "S-Video"};
const char* const kColorSpaceTexts[] = {"RGB", "YPbPr (SMPTE)", "YPbPr (Betacam)"};
// Stands in for a code outside the tables. That can occur because the setters store values
// unchecked and a stored setting is shown under remote control.
const char* const kUnnamed = "???";

StatusText Black(const QString& text) {
    return StatusText{text, true, false};
}
StatusText Blue(const QString& text) {
    return StatusText{text, true, true};
}

template <std::size_t N>
StatusText BlackCode(const char* const (&table)[N], int code) {
    // The cast makes a negative code a very large one, so a single upper bound covers both ends of
    // the table.
    return Black(QLatin1String(CodeEntry(table, unsigned(code), kUnnamed)));
}

QString FpgaVersion(const RegisterImage& image) {
    // Both parts are printed as decimal numbers without padding: registers holding 1 and 5 read
    // "1.5".
    return QString("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
}

Q6DipSwitches DecodeDip(const unsigned char* r) {
    Q6DipSwitches dip;
    // With register 5 at 06 hex, format and colorSpace are on while remote and pedestal are off,
    // so the switches choose and not the program.
    dip.remote = GetBits(r, kDipRemote) != 0;
    dip.format = GetBits(r, kDipFormat) != 0;
    dip.colorSpace = GetBits(r, kDipColorSpace) != 0;
    dip.pedestal = GetBits(r, kDipPedestal) != 0;
    return dip;
}

int RateCode(const unsigned char* r) {
    const int rate = int(GetBits(r, kRate));
    // Code 12, for example, becomes 0, and the format text is then the raster alone, such as
    // "1080".
    return rate <= kLastRate ? rate : 0;
}

// Reads exactly three entries, so a shorter list must be filled up with empty strings, which also
// clear the labels of unused connectors.
void SetConnectors(const char* const* names, QString& first, QString& second, QString& third) {
    first = QLatin1String(names[0]);
    second = QLatin1String(names[1]);
    third = QLatin1String(names[2]);
}

// Indexed by sdiInLedState, which is the two-bit register field plus one: field 0 is off, 1 green,
// 2 red and 3 amber. The decoder never yields index 0, whose entry is off as well.
const char* const kLamps[] = {kLedOffIcon, kLedOffIcon, kLedGreenIcon, kLedRedIcon, kLedAmberIcon};

} // namespace

int Q6AdcModeOfCode(unsigned code) {
    return ModeOfCode(kAdcModes, code);
}

// Takes the whole byte, so most values match no row: 22 gives mode 1, while 5 or 200 gives 0.
int Q6DacModeOfRegister(unsigned value) {
    return ModeOfCode(kDacModes, value);
}

// Reads up to index 7, so the image must reach at least that far. Each field is decoded by itself,
// and a missing lock or valid bit does not clear the others; the display decides what to hide.
Q6DigitalSignals DecodeQ6DigitalSignals(const unsigned char* r) {
    Q6DigitalSignals s;
    s.inputLock = GetBits(r, kDigitalLock) != 0;
    s.videoStandard = int(GetBits(r, kStandard));
    s.frameRate = RateCode(r);
    s.dip = DecodeDip(r);
    // Code 0 is a real mode (7, Betacam), so an all-zero register does not read as "no mode".
    // Whether a signal is there has to be taken from inputValid.
    s.adcMode = Q6AdcModeOfCode(GetBits(r, kAdcCode));
    // The sense is turned round: a set bit means the integer rates, which pixelClock codes as 0.
    s.pixelClock = GetBits(r, kIntegerClock) != 0 ? 0 : 1;
    s.inputValid = GetBits(r, kInputValid) != 0;
    return s;
}

// Reads up to index 8, one register further than the Q6DIGITL's decoder. Here too the mode and
// standard are filled in whether or not the input is locked.
Q6AnalogSignals DecodeQ6AnalogSignals(const unsigned char* r) {
    Q6AnalogSignals s;
    s.videoStandard = int(GetBits(r, kStandard));
    s.frameRate = RateCode(r);
    s.sdiRxLock = GetBits(r, kSdiLock) != 0;
    s.sdiRxModeLock = GetBits(r, kSdiModeLock) != 0;
    s.dacMode = Q6DacModeOfRegister(GetBits(r, kDacRegister));
    s.dip = DecodeDip(r);
    // Shifts the field from 0 to 3 up to the lamp states 1 to 4, which kLamps is indexed by.
    s.sdiInLedState = int(GetBits(r, kLamp)) + 1;
    s.payload = DecodeSdiPayloadId(r[kPayloadA], r[kPayloadB]);
    return s;
}

int Q6ColorSpaceInForce(const Q6DipSwitches& dip, int setting) {
    // The setting is passed on as stored, without a range check.
    if (dip.remote)
        return setting;
    // The Color Space switch is tested first, so with both switches on the result is RGB and not
    // Betacam. Q6PedestalInForce still reports the pedestal as on in that case.
    return dip.colorSpace ? kRGB : dip.pedestal ? kBeta : kSMPTE;
}

int Q6PedestalInForce(const Q6DipSwitches& dip, int setting) {
    if (dip.remote)
        return setting;
    return dip.pedestal ? 1 : 0;
}

// Works out the whole layout afresh from its arguments, so two results can be compared with
// operator== to see whether anything has moved.
Q6Grouping Q6DigitalGrouping(bool standardDefinition, bool inputValid, int inputFormat) {
    Q6Grouping g;
    // Provisional: the last branch takes it back for a valid input that has no drawing.
    g.captions = inputValid;
    if (inputValid && standardDefinition && inputFormat == kComposite) {
        // The signal's name stands in the first (empty) input's place, the raster after it.
        g.formatAt = QPoint(615, 64);
        g.colorSpaceAt = QPoint(536, 64);
    } else if (inputValid && standardDefinition && inputFormat == kSVideo) {
        g.group2 = true;
        g.formatAt = QPoint(588, 82);
        g.colorSpaceAt = QPoint(588, 98);
    } else if (inputValid && inputFormat == kComponent) {
        // Does not ask for standard definition, since component and RGB also carry the 720 and
        // 1080 rasters.
        g.group3 = true;
        g.formatAt = QPoint(588, 104);
        g.colorSpaceAt = QPoint(588, 120);
    } else {
        // Reached without a valid input, but also by composite or S-Video when the SDI standard is
        // not 525 or 625. The captions are hidden and rest at the composite position.
        g.captions = false;
        g.formatAt = QPoint(615, 64);
        g.colorSpaceAt = QPoint(536, 64);
    }
    return g;
}

Q6Grouping Q6AnalogGrouping(bool composite, bool locked) {
    Q6Grouping g;
    g.captions = locked;
    // The brace sits lower than the Q6DIGITL's S-Video brace (130 against 82), because composite
    // takes the first output and the pair the two below it.
    if (locked && composite) {
        g.group2 = true;
        g.formatAt = QPoint(588, 130);
        g.colorSpaceAt = QPoint(588, 146);
    } else if (locked) {
        // Also the layout of a locked input whose DAC mode has no row, because composite stays
        // false for it.
        g.group3 = true;
        g.formatAt = QPoint(588, 104);
        g.colorSpaceAt = QPoint(588, 120);
    } else {
        g.formatAt = QPoint(615, 66);
        g.colorSpaceAt = QPoint(536, 66);
    }
    return g;
}

QString Q6AdcModeLine(int adcMode, bool connected) {
    return ModeIndexLine("ADC Mode Index: ", kAdcModes, adcMode, connected);
}

QString Q6DacModeLine(int dacMode, bool connected) {
    return ModeIndexLine("DAC Mode Index: ", kDacModes, dacMode, connected);
}

Q6DigitalStatus DecodeQ6DigitalStatus(const RegisterImage& image, const Q6DigitalSignals& in,
                                      const CQ6Digital& model) {
    // The picture depends on inputValid and the recognised mode; the lock bit only decides
    // lockedStatus. The image itself is read for the FPGA version alone.
    Q6DigitalStatus s;
    s.inputPedestalMode = Black(model.GetInputPedestalStatus(in) != 0 ? "On" : "Off");
    // Not constant, because a recognised mode replaces it further down. The "Input" tab text is
    // made before that and so keeps showing the setting or switch choice.
    int format = model.GetInputFormatStatus(in);
    const int colorSpace = model.GetInputColorSpaceStatus(in);
    s.inputFormatMode = BlackCode(kFormatTexts, format);
    s.inputColorSpaceMode = BlackCode(kColorSpaceTexts, colorSpace);
    s.controlAllowed = in.dip.remote;

    const QString sdiFormat = SdiFormat(in.videoStandard, in.frameRate, nullptr);
    // Codes 2 and 3 are 525 and 625.
    const bool standardDefinition = in.videoStandard == 2 || in.videoStandard == 3;
    s.lockedStatus = in.inputLock ? QString() : QStringLiteral("Unlocked");

    if (in.inputValid) {
        // A recognised mode names what the inputs carry, and that is the format in use.
        if (const ModeRow* row = RowOfMode(kAdcModes, in.adcMode)) {
            // For composite these are three empty texts, as the signal's name appears in the
            // caption instead. If no row was found, labels and captions stay empty and the format
            // in force is kept.
            SetConnectors(row->connectors, s.ygInputStatus, s.pbbInputStatus, s.prrInputStatus);
            // ADC code 12 gives mode 19; with the clock bit clear pixelClock is 1 and the text is
            // "720p59.94".
            s.vidInFormat = QLatin1String(Raster(*row, in.pixelClock == 0));
            s.vidInColorSpace = QLatin1String(row->signal);
            // Must come before the grouping below, so that the brace fits the signal found and not
            // the one selected.
            format = row->format;
        }
    } else {
        // Without a valid input the labels name the connectors of the format in use.
        const char* const composite[] = {"Composite", "", ""};
        const char* const svideo[] = {"Y", "C", ""};
        const char* const ypbpr[] = {"Y", "Pb", "Pr"};
        const char* const gbr[] = {"G", "B", "R"};
        // The colour space only matters for component. Any code other than Betacam or SMPTE falls
        // to the G, B, R names.
        const char* const* names = format == kComposite                          ? composite
                                   : format == kSVideo                           ? svideo
                                   : colorSpace == kBeta || colorSpace == kSMPTE ? ypbpr
                                                                                 : gbr;
        SetConnectors(names, s.ygInputStatus, s.pbbInputStatus, s.prrInputStatus);
    }
    s.grouping = Q6DigitalGrouping(standardDefinition, in.inputValid, format);
    // Register 3 still decodes to some format without a valid input, so both SDI texts are blanked
    // explicitly.
    s.sdiOutFormat = Blue(in.inputValid ? sdiFormat : QString());
    s.sdiOutColorSpace = Blue(in.inputValid ? QStringLiteral("YCbCr") : QString());
    s.fpgaVersion = FpgaVersion(image);
    s.adcModeLine = Q6AdcModeLine(in.adcMode, true);
    return s;
}

Q6AnalogStatus DecodeQ6AnalogStatus(const RegisterImage& image, const Q6AnalogSignals& in,
                                    const CQ6Analog& model) {
    Q6AnalogStatus s;
    // Compared with one code instead of looked up, so any value but composite reads "Component".
    s.outputFormatMode =
        Black(model.GetOutputFormatStatus(in) == kComposite ? "Composite" : "Component");
    s.outputColorSpaceMode = BlackCode(kColorSpaceTexts, model.GetOutputColorSpaceStatus(in));
    s.outputPedestalMode = Black(model.GetOutputPedestalStatus(in) != 0 ? "On" : "Off");
    s.controlAllowed = in.dip.remote;

    bool integerRate = false;
    // The rate flag picks the analog raster below. This converter's decoding has no clock bit, so
    // the SDI rate code decides: DAC mode 1 reads "525i60" with rate 3 and "525i59.94" with rate
    // 4.
    const QString sdiFormat = SdiFormat(in.videoStandard, in.frameRate, &integerRate);
    // Both locks are needed; with one alone the panel shows "No Input".
    const bool locked = in.sdiRxLock && in.sdiRxModeLock;
    s.sdiInFormat = Blue(locked ? sdiFormat : QStringLiteral("No Input"));
    s.sdiInColorSpace = Blue(locked ? QStringLiteral("YCbCr") : QString());

    // Stays false when the DAC mode has no row, and the output texts then stay empty.
    bool composite = false;
    if (const ModeRow* row = RowOfMode(kDacModes, in.dacMode)) {
        composite = row->format == kComposite;
        // Set before the connectors because its text is appended to the first one, giving for
        // example "Composite   525i59.94".
        s.vidOutFormat = QLatin1String(Raster(*row, integerRate));
        SetConnectors(row->connectors, s.ygOutputStatus, s.pbbOutputStatus, s.prrOutputStatus);
        // Composite on the first output is named with its raster, after three blanks.
        if (composite)
            s.ygOutputStatus += QStringLiteral("   ") + s.vidOutFormat;
        s.vidOutColorSpace = QLatin1String(row->signal);
    }
    // The row's texts are filled in without a lock too; it is the grouping that hides the captions
    // then.
    s.grouping = Q6AnalogGrouping(composite, locked);
    s.ledIcon = QLatin1String(CodeEntry(kLamps, unsigned(in.sdiInLedState), kLedOffIcon));
    s.fpgaVersion = FpgaVersion(image);
    s.dacModeLine = Q6DacModeLine(in.dacMode, true);
    return s;
}

QString Q6AnalogPayloadReport(const Q6AnalogSignals* decoded) {
    QString text = QStringLiteral("SDI Input Payload ID:\n");
    // The pointer is only read during the call, so the caller keeps ownership of the decoding.
    if (decoded != nullptr)
        text += SdiPayloadIdLines(decoded->payload);
    return text;
}
