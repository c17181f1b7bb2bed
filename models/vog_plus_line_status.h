// The single-SDI-input models of the VOG-4K line (VOG-PLUS, VOG-FIBR, JV-T-SDI): one status
// register layout and the labels they fill alike. Each model's decoder adds the labels only it
// has (the output protocol, the picture's copies of the output labels, the audio caption).
#pragma once

#include "sdi_input_status.h"
#include "status_codes.h"
#include "status_text.h"
#include "video_format_names.h"
#include "vog4k_family_status.h"

// Status registers (bit 7 .. bit 0):
//   1, 2  FPGA version, major and minor
//   16    levelB  raster[3]  rate[4]               SDI input 1 without a payload identifier
//   17    - - - -  lock[2]  rate3g[2]              locked: both lock bits set; 3G: rate3g = 2
//   18-31 payload identifiers of links 1 to 4 (read by the input-format namer and the
//         Debug reports)
//   32    - -  depth[2]  color[2]  scan[2]          input; scan 0 none
//   33    - -  3gb[2]  - - - -                      3G-B link mode
//   34    depth[2]  color[2]  rate[4]               output
//   35    range  out  protocol  crop  raster[4]     out: an HDMI sink is connected, or the
//                                                   HDBaseT link is up; protocol: HDMI, or
//                                                   HDBaseT
//   37    eight  - - - - - - -                      output audio: 1 eight channels, 0 two
//   46    - - - - - -  lamp[2]                      0 off, 1 green, 2 red, 3 amber
namespace vog_plus_line_registers {

constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kLevelB{16, 7, 1};
constexpr BitField kInputLock{17, 2, 2};
constexpr BitField kInputRate{17, 0, 2};
constexpr BitField kInputScan{32, 0, 2};
constexpr BitField kInputColor{32, 2, 2};
constexpr BitField kInputDepth{32, 4, 2};
constexpr BitField k3gbMode{33, 4, 2};
constexpr BitField kOutputColor{34, 4, 2};
constexpr BitField kOutputDepth{34, 6, 2};
constexpr BitField kCrop{35, 4, 1};
constexpr BitField kProtocol{35, 5, 1};
constexpr BitField kOutputUp{35, 6, 1};
constexpr BitField kOutputRange{35, 7, 1};
constexpr BitField kEightChannels{37, 7, 1};
constexpr BitField kLamp{46, 0, 2};

constexpr unsigned char kInputFormatRegister = 16;
constexpr unsigned char kOutputRasterRegister = 35;
constexpr unsigned char kOutputRateRegister = 34;
constexpr unsigned kLocked = 3;
constexpr unsigned k3GRate = 2;

} // namespace vog_plus_line_registers

// The labels every model of the line shows alike, named after them.
struct VogPlusLineStatus {
    // Input tab
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText input3gbMode;
    StatusText inputVideoFormat;
    // Output tab
    StatusText outputColorSpace;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText output2kCenterCut;
    // Audio tab
    StatusText outputAudioChannels;
    // Picture overlay
    StatusText imageSdiIn1Format;
    StatusText imageConnect;
    QString imageDither; // not coloured
    QString ledIcon;     // picture of mImageLed1IconLabel
};

// A model's row of differences.
struct VogPlusLineStatusRow {
    bool translateNoInput; // "No Video", the input format without a locked input
    bool lampFacesRight;
};

// What the shared decoding read that a model's own labels show.
struct VogPlusLineSignal {
    bool output = false;   // register 35 bit 6: the sink or the link
    bool protocol = false; // register 35 bit 5
    bool eight = false;    // the output carries eight audio channels
    QString outputFormat;  // the output raster and rate, or "No Video"
    QString crop;          // "On" or "Off"
    QString dither;        // the requested dithering, "On" or "Off"
};

// Fills the shared labels from registers 0 to 63 and the model's settings (any model of the
// line: they share the setting codes).
template <class Model>
VogPlusLineSignal DecodeVogPlusLineStatus(VogPlusLineStatus& s, const RegisterImage& image,
                                          const Model& model, const VogPlusLineStatusRow& row) {
    using namespace vog_plus_line_registers;
    const bool locked = ReadField(image, kInputLock) == kLocked;
    const bool is3G = locked && ReadField(image, kInputRate) == k3GRate;
    const bool levelB = ReadField(image, kLevelB) != 0;
    VogPlusLineSignal r;
    r.output = ReadField(image, kOutputUp) != 0;
    r.protocol = ReadField(image, kProtocol) != 0;
    r.eight = ReadField(image, kEightChannels) != 0;
    r.outputFormat = locked ? GetVideoOutFormatVog4kDerivatives(image, kOutputRasterRegister,
                                                                kOutputRateRegister)
                            : QStringLiteral("No Video");
    r.crop = OnOffText(ReadField(image, kCrop) != 0);
    r.dither = OnOffText(model.GetOutputVideoDitherMode());
    const QString noInput =
        row.translateNoInput ? TrStatus("No Video") : QStringLiteral("No Video");

    s.inputColorSpace = {SdiColorText(ReadField(image, kInputColor)), locked,
                         model.GetInputColor() == Model::kInputVideoColorAuto};
    s.inputBitDepth = {SdiDepthText(ReadField(image, kInputDepth)), locked,
                       model.GetInputBitDepth() == Model::kInputVideoBitDepthAuto};
    s.input3gbMode = {Sdi3gbModeText(ReadField(image, k3gbMode)), locked,
                      model.GetInputLinkMode() == Model::kInputLinkModeAuto};
    s.inputVideoFormat = {SdiScanText(ReadField(image, kInputScan)), locked,
                          model.GetInputVideoFormat() == Model::kInputVideoFormatAuto};

    s.outputColorSpace = {SdiColorText(ReadField(image, kOutputColor)), r.output,
                          model.GetOutputVideoFormat() == Model::kOutputVideoFormatAuto};
    s.outputBitDepth = {SdiDepthText(ReadField(image, kOutputDepth)), r.output,
                        model.GetOutputBitDepth() == Model::kOutputVideoBitDepthAuto};
    s.outputColorRange = {SdiRangeText(ReadField(image, kOutputRange)), r.output,
                          model.GetOutputRGBRange() == Model::kOutputVideoRGBRangeAuto};
    s.output2kCenterCut = {r.crop, r.output, model.GetOutputVideo2K() == Model::kOutput2KAuto};
    s.outputAudioChannels = {r.eight ? QStringLiteral("8 Channels") : QStringLiteral("2 Channels"),
                             r.output,
                             model.GetOutputAudioChannels() == Model::kOutputAudioChannelsAuto};

    s.imageSdiIn1Format = {
        locked ? GetVideoInFormatVog4kDerivatives(image, kInputFormatRegister, is3G, levelB)
               : noInput,
        locked, true};
    s.imageConnect = {r.output ? QStringLiteral("Connected") : QStringLiteral("Disconnected"),
                      r.output, true};
    s.imageDither = QString("Dither:%1").arg(r.dither);
    s.ledIcon = LampPicture(LampRow::Vog4kFamily, int(ReadField(image, kLamp)), row.lampFacesRight);
    return r;
}
