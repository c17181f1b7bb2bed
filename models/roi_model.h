// What the models of the region-of-interest converters (the ZUN and the TYV family) share: a
// configuration block from address 3 holding the eight 12-bit region values, the matte, the
// output format, genlock, the delays spread over addresses 21, 22, 35, 20 and 41 and the stored
// input format; the two write paths, each followed by register 23 with its bit 4 set; and the
// live bytes read beside the block. A model is its settings table, its row (RoiModelRow) and
// what only it has.
#pragma once

#include "settings_block_base.h"
#include "status_text.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

// Rows every settings table of the family holds, in its own order around them. Region values
// are 12-bit pairs in three bytes: the first value's bits 7-0, a byte of both values' bits 11-8
// (first in the high nibble), the second value's bits 7-0; addresses 3 to 14 hold input width
// and height, input left and top, output width and height, output left and top.
namespace roi_rows {
constexpr int At(int address) {
    return address - 3;
}
inline constexpr SettingField kRegions[] = {
    {"_inputActivePixels", 720, {{At(3), 0, 8}, {At(4), 4, 4, 8}}},
    {"_inputActiveLines", 486, {{At(5), 0, 8}, {At(4), 0, 4, 8}}},
    {"_inputHStartOffset", 600, {{At(6), 0, 8}, {At(7), 4, 4, 8}}},
    {"_inputVStartOffset", 357, {{At(8), 0, 8}, {At(7), 0, 4, 8}}},
    {"_outputActivePixels", 1600, {{At(9), 0, 8}, {At(10), 4, 4, 8}}},
    {"_outputActiveLines", 1080, {{At(11), 0, 8}, {At(10), 0, 4, 8}}},
    {"_outputHStartOffset", 160, {{At(12), 0, 8}, {At(13), 4, 4, 8}}},
    {"_outputVStartOffset", 0, {{At(14), 0, 8}, {At(13), 0, 4, 8}}},
};
// The stored input format, addresses 26 to 38 (copies of the first thirteen live bytes); the
// signal flags of address 35 are the model's own row.
inline constexpr SettingField kStoredBeforeMisc[] = {
    {"_stInputHStartLSB", 0, {{At(26), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHStartAndInputHWidthMSB", 0, {{At(27), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHWidthLSB", 0, {{At(28), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHTotalLSB", 0, {{At(29), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHTotalAndInputVStartMSB", 0, {{At(30), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVStartLSB", 0, {{At(31), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVHeightLSB", 0, {{At(32), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVHeightAndInputVTotalMSB", 0, {{At(33), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVTotalLSB", 0, {{At(34), 0, 8}}, BitCoding::kValue, kKeptByFactory},
};
inline constexpr SettingField kStoredAfterMisc[] = {
    {"_stHzThousandsReg0", 0, {{At(36), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg1", 0, {{At(37), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg2", 0, {{At(38), 0, 8}}, BitCoding::kValue, kKeptByFactory},
};
// The region control byte (bit 0 input region, 1 output region, 2 changed, 4 matte) whole, and
// the TYV family's save-region flag over its bit 5.
inline constexpr SettingField kRoiCtrl[] = {{"_roiCtrl", 0x57, {{At(15), 0, 8}}}};
inline constexpr SettingField kSaveRoi[] = {
    {"_saveRoi", 0, {{At(15), 5, 1}}, BitCoding::kFlag, kKeptByFactory}};
// The output control byte (standard * 16 + rate) and the matte colour, addresses 16 to 19.
inline constexpr SettingField kOutputAndMatte[] = {
    {"_sdiOutVideoCtrl", 4, {{At(16), 0, 8}}},
    {"_backColorCr", 128, {{At(17), 0, 8}}},
    {"_backColorY", 16, {{At(18), 0, 8}}},
    {"_backColorCb", 128, {{At(19), 0, 8}}},
};
// Genlock (address 20 bits 6-0, the source in bits 2-1), SMPTE range (23 bit 6), fit and
// constraint (24), and the TYV family's half-turn mark and frame-delay choice (25 bits 1-0).
inline constexpr SettingField kSelections[] = {
    {"_genLockCtrl", 0, {{At(20), 0, 7}}},
    {"_isSmpte", 0, {{At(23), 6, 1}}, BitCoding::kFlag},
    {"_swStateSelect", 0, {{At(24), 0, 8}}},
};
inline constexpr SettingField kSwState2[] = {{"_swStateSelect2", 0, {{At(25), 0, 2}}}};
// The stored signal flags as the whole of address 35, and the audio control byte (address 39)
// whole, for the models that hold them so.
inline constexpr SettingField kStoredMiscWhole[] = {
    {"_stInputMiscSignal", 0, {{At(35), 0, 8}}, BitCoding::kValue, kKeptByFactory}};
inline constexpr SettingField kAudioControl[] = {{"_audioControl", 0, {{At(39), 0, 8}}}};
// Sharp blanking and flicker filtering, address 23 bits 7 and 5.
inline constexpr SettingField kFilters[] = {
    {"_sharpBlanking", 0, {{At(23), 7, 1}}, BitCoding::kFlag},
    {"_flickerFiltering", 0, {{At(23), 5, 1}}, BitCoding::kFlag},
};
// The TYV family's rotation code (23 bits 3-2) and flips (bits 1 and 0); the frame delay is
// OR-ed into bit 2 over the rotation code by GetConfigByte and read from it by StreamIn, so its
// row names no bits.
inline constexpr SettingField kTurn[] = {
    {"_rotation", 0, {{At(23), 2, 2}}},
    {"_verticalFlip", 0, {{At(23), 1, 1}}, BitCoding::kFlag},
    {"_horizontalFlip", 0, {{At(23), 0, 1}}, BitCoding::kFlag},
    {"_frameDelay", 0, {}, BitCoding::kFlag},
};
// The TYV family's edge filter (20 bit 0, over the genlock byte), audio mute on black (25 bit
// 3) and its delay (25 bits 7-4).
inline constexpr SettingField kEdgeAndMute[] = {
    {"_roiEdgeFiltering", 0, {{At(20), 0, 1}}, BitCoding::kFlag},
    {"_muteOnBlack", 0, {{At(25), 3, 1}}, BitCoding::kFlag},
    {"_audioMuteDelay", 0, {{At(25), 4, 4}}},
};
// The input EDID of the TYV-DP, TYV-DVI and TYV-HDMI: YCbCr support, most audio channels and
// the preferred format, address 42.
inline constexpr SettingField kEdid[] = {
    {"_edidSampStr", 0, {{At(42), 6, 2}}},
    {"_edidMaxAudioChannel", 0, {{At(42), 5, 1}}},
    {"_edidFormat", 0, {{At(42), 0, 5}}},
};
// The output delays spread over the block: horizontal 21 and 35 bits 6-3 (bits 11-8);
// vertical 22, 35 bit 7 (bit 8), 20 bit 7 (bit 9) and 41 bits 7-6 (bits 11-10). They come
// after the stored signal flags, so their bits of address 35 go out.
inline constexpr SettingField kDelays[] = {
    {"_horizontalDelay", 0, {{At(21), 0, 8}, {At(35), 3, 4, 8}}},
    {"_verticalDelay",
     0,
     {{At(22), 0, 8}, {At(35), 7, 1, 8}, {At(20), 7, 1, 9}, {At(41), 6, 2, 10}}},
};
} // namespace roi_rows

// A settings table of N rows from pieces of rows, in order.
template <std::size_t N, std::size_t... Counts>
constexpr SettingTable<N> JoinRows(const SettingField (&... pieces)[Counts]) {
    static_assert((Counts + ...) == N, "one row per setting");
    SettingTable<N> table{};
    std::size_t at = 0;
    for (const auto& piece : {std::pair<const SettingField*, std::size_t>{pieces, Counts}...})
        for (std::size_t i = 0; i < piece.second; ++i)
            table[at++] = piece.first[i];
    return table;
}

// Indices of the family's rows in a model's settings table, in its (Save) order: the region
// values and the region control byte; the TYV family's save-region flag; the output byte and
// the matte; OwnRows of the model's own (the TYV-SDI's HDMI output and audio); genlock, SMPTE
// range and the fit and constraint byte; the TYV family's half-turn byte; the stored format,
// the audio control byte, the delays and the filters. A row the model has not is -1.
template <bool Tyv, int OwnRows = 0>
struct RoiFields {
    enum : int {
        kInPixels,
        kInLines,
        kInHStart,
        kInVStart,
        kOutPixels,
        kOutLines,
        kOutHStart,
        kOutVStart,
        kRoiCtrl,
        kSaveRoi = Tyv ? kRoiCtrl + 1 : -1,
        kSdiOut = kRoiCtrl + (Tyv ? 2 : 1),
        kMatteCr,
        kMatteY,
        kMatteCb,
        kOwnFirst,
        kGenlock = kOwnFirst + OwnRows,
        kSmpte,
        kSwState,
        kSwState2 = Tyv ? kSwState + 1 : -1,
        kStoredFirst = kSwState + (Tyv ? 2 : 1), // thirteen stored-format bytes, addresses 26-38
        kStoredMisc = kStoredFirst + 9,
        kStoredLast = kStoredFirst + 12,
        kAudio,
        kHDelay,
        kVDelay,
        kSharp,
        kFlicker,
        kRoiFieldsEnd
    };
};
// The TYV family's rows after those: rotation, flips and frame delay; TurnOwnRows of the
// model's own (the TYV-DP's DisplayPort rows, the TYV-SDI's input format); the edge filter and
// the audio mute; the input EDID of the models that announce one (Edid).
template <int OwnRows, int TurnOwnRows, bool Edid>
struct TyvFields : RoiFields<true, OwnRows> {
    using Head = RoiFields<true, OwnRows>;
    enum : int { kRotation = Head::kRoiFieldsEnd, kVFlip, kHFlip, kFrameDelay, kTurnOwnFirst };
    enum : int { kRoiEdge = kTurnOwnFirst + TurnOwnRows, kMuteOnBlack, kMuteDelay };
    enum : int {
        kEdidSamp = Edid ? kMuteDelay + 1 : -1,
        kEdidChannels = Edid ? kMuteDelay + 2 : -1,
        kEdidFormat = Edid ? kMuteDelay + 3 : -1,
        kFieldCount = kMuteDelay + (Edid ? 4 : 1)
    };
};

// What a model of the family does differently in the shared code.
struct RoiModelRow {
    // The settings table, its row count and the block's length from address 3.
    const SettingField* layout;
    std::size_t count;
    unsigned short length;
    // The last address GetConfigByte gives; the block's later bytes are the converter's own
    // and go out as last read.
    unsigned short lastHeld;
    // The live bytes: the first device register, how many the model keeps and how many one
    // read asks for.
    unsigned short liveAddress;
    int liveCount;
    int liveReadCount;
    // The stored signal flags' row is the whole of address 35, so storing the format keeps the
    // delay bits the block packs there beside the flags.
    bool storedMiscKeepsDelays;
    // Turning a flip off gives the frame delay the user's choice back only while the rotation
    // is not 90 degrees, whose code the frame-delay bit would turn into 270 degrees.
    bool flipOffKeepsQuarterTurn;
};

// The block exchange and the live bytes, whatever the model's settings.
class CRoiBlock : public CSettingsBlockBase {
public:
    // Configuration address of block byte 0.
    static constexpr unsigned short kFirstAddress = 3;
    // The most live bytes a model keeps.
    static constexpr int kMaxLiveCount = 43;

    // Reads the block and then the live bytes; a failed live read keeps the bytes of the last
    // good one (zero before any). The block's length, or 0 with nothing changed.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override { return StreamOut(protocol, false); }
    int StreamOutFPGA(CCommProtocol& protocol) const override { return StreamOut(protocol, true); }
    // Writes the block on the direct register path (direct) or as the configuration block,
    // then register 23 with its bit 4 set whatever the first write gave; the block write's
    // result.
    virtual int StreamOut(CCommProtocol& protocol, bool direct) const;

    // The packed byte of one configuration address; 0 for an address the model holds nothing
    // for and any address outside the block.
    unsigned char GetConfigByte(unsigned short address) const;
    // The live byte of a device register the model reads; 0 for any other.
    unsigned char GetLiveByte(unsigned short address) const;
    // The live bytes say the module measures no input (the horizontal total's two bytes 0).
    bool InvalidIO() const;
    // The live bytes of a status read's register image (the device's registers from address 0)
    // become the model's where that read measured an input timing; else the model keeps its
    // own. True when taken.
    bool TakeLiveImage(const RegisterImage& image);
    // Writes the block on the configuration-block path; false when it did not go out.
    bool FlushConfig() { return Set(); }

protected:
    CRoiBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
              const RoiModelRow& row, std::initializer_list<BitField> carried = {});

    // Live bytes by their place after the first live register.
    static constexpr int kLiveHTotal = 3;     // and the next: the input's horizontal total
    static constexpr int kLiveMisc = 9;       // signal flags, bits 2-0 stored with the format
    static constexpr int kLiveProcLimit = 13; // bit 7: the processing limit is exceeded
    static constexpr int kLiveClock = 15;     // bit 7: clock too high; bit 5: sync mode

    // Block byte of a configuration address.
    static constexpr int At(int address) { return address - kFirstAddress; }

    // After a good block read, before the live read: values the model reads beside its rows.
    virtual void TakeRead() {}
    // After a good live read.
    virtual void TakeLive() {}
    // Bits OR-ed into address 23 over its packed settings.
    virtual unsigned char ApplyAddressBits() const { return 0; }

    unsigned short Word(int field) const { return static_cast<unsigned short>(Value(field)); }
    unsigned char Byte(int field) const { return static_cast<unsigned char>(Value(field)); }
    // Stores the value; with send, writes the block on the direct path: false when that write
    // failed.
    bool Put(int field, int value, bool send);
    bool Send(bool send) { return !send || SetFPGA(); }
    // Replaces the run's bits of a one-byte setting; bits that do not fit are dropped.
    bool PutRun(int field, BitField run, unsigned value, bool send) {
        return Put(field, WithBits(field, run, value), send);
    }
    // Sets or clears a bit of the region control byte; its "changed" bit is set with it.
    bool PutRoiBit(int roiCtrl, BitField run, bool on, bool send);
    // The live input timing becomes the thirteen stored-format settings from storedFirst.
    bool StoreFormat(int storedFirst, bool send);
    const RoiModelRow& Row() const { return m_row; }

private:
    const RoiModelRow m_row;
    std::array<unsigned char, kMaxLiveCount> m_live{};
};

// The accessors every model of the family has, on its fields (M::kInPixels ...); R is what
// its setters give: void, or whether the write went out.
template <class M, class R>
class CRoiModel : public CRoiBlock {
public:
    // SDI output standard codes (bits 6-4 of the output control byte) and frame-rate codes
    // (bits 3-0).
    enum SdiStandard : int {
        kSdi1080i = 0,
        kSdi720p = 1,
        kSdi525i = 2,
        kSdi625i = 3,
        kSdi1080p = 4
    };
    enum SdiRate : int {
        kRate60 = 1,
        kRate5994 = 2,
        kRate30 = 3,
        kRate2997 = 4,
        kRate25 = 5,
        kRate24 = 6,
        kRate2398 = 7,
        kRate50 = 8,
    };
    // Genlock source codes (bits 2-1 of the genlock byte); code 1, the input, each model names.
    enum GenlockSource : int { kGenlockAuto = 0, kGenlockRefIn = 2, kGenlockFree = 3 };

    unsigned short GetInputActivePixels() const { return Word(M::kInPixels); }
    unsigned short GetInputActiveLines() const { return Word(M::kInLines); }
    unsigned short GetInputHStartOffset() const { return Word(M::kInHStart); }
    unsigned short GetInputVStartOffset() const { return Word(M::kInVStart); }
    unsigned short GetOutputActivePixels() const { return Word(M::kOutPixels); }
    unsigned short GetOutputActiveLines() const { return Word(M::kOutLines); }
    unsigned short GetOutputHStartOffset() const { return Word(M::kOutHStart); }
    unsigned short GetOutputVStartOffset() const { return Word(M::kOutVStart); }
    R SetInputActivePixels(unsigned short v, bool send) { return R(Put(M::kInPixels, v, send)); }
    R SetInputActiveLines(unsigned short v, bool send) { return R(Put(M::kInLines, v, send)); }
    R SetInputHStartOffset(unsigned short v, bool send) { return R(Put(M::kInHStart, v, send)); }
    R SetInputVStartOffset(unsigned short v, bool send) { return R(Put(M::kInVStart, v, send)); }
    R SetOutputActivePixels(unsigned short v, bool send) { return R(Put(M::kOutPixels, v, send)); }
    R SetOutputActiveLines(unsigned short v, bool send) { return R(Put(M::kOutLines, v, send)); }
    R SetOutputHStartOffset(unsigned short v, bool send) { return R(Put(M::kOutHStart, v, send)); }
    R SetOutputVStartOffset(unsigned short v, bool send) { return R(Put(M::kOutVStart, v, send)); }

    bool GetRoiInputEnable() const { return ValueBits(M::kRoiCtrl, kRoiInputBit) != 0; }
    bool GetRoiOutputEnable() const { return ValueBits(M::kRoiCtrl, kRoiOutputBit) != 0; }
    R SetRoiInputEnable(bool on, bool send) {
        return R(PutRoiBit(M::kRoiCtrl, kRoiInputBit, on, send));
    }
    R SetRoiOutputEnable(bool on, bool send) {
        return R(PutRoiBit(M::kRoiCtrl, kRoiOutputBit, on, send));
    }
    R SetRoiBGColorEnable(bool on, bool send) {
        return R(PutRoiBit(M::kRoiCtrl, kRoiMatteBit, on, send));
    }

    unsigned char GetSdiOutStandard() const { return ValueBits(M::kSdiOut, kStandardBits); }
    unsigned char GetSdiOutFrameRate() const { return ValueBits(M::kSdiOut, kRateBits); }
    // The whole output control byte: standard * 16 + rate.
    R SetSDIOutVideoCtrl(unsigned char v, bool send) { return R(Put(M::kSdiOut, v, send)); }

    void GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const {
        y = Byte(M::kMatteY);
        cb = Byte(M::kMatteCb);
        cr = Byte(M::kMatteCr);
    }
    R SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool send) {
        Store(M::kMatteY, y, false);
        Store(M::kMatteCb, cb, false);
        return R(Put(M::kMatteCr, cr, send));
    }

    unsigned char GetGenLockSelect() const { return ValueBits(M::kGenlock, kGenlockBits); }
    R SetGenLockSelect(unsigned char v, bool send) {
        return R(PutRun(M::kGenlock, kGenlockBits, v, send));
    }
    bool GetSmpteRange() const { return Value(M::kSmpte) != 0; }
    R SetSmpteRange(bool on, bool send) { return R(Put(M::kSmpte, on, send)); }
    bool GetSharpBlanking() const { return Value(M::kSharp) != 0; }
    R SetSharpBlanking(bool on, bool send) { return R(Put(M::kSharp, on, send)); }
    bool GetFlickerFiltering() const { return Value(M::kFlicker) != 0; }
    R SetFlickerFiltering(bool on, bool send) { return R(Put(M::kFlicker, on, send)); }

    unsigned short GetHorizontalDelay() const { return Word(M::kHDelay); }
    R SetHorizontalDelay(unsigned short v, bool send) { return R(Put(M::kHDelay, v, send)); }
    unsigned short GetVerticalDelay() const { return Word(M::kVDelay); }
    R SetVerticalDelay(unsigned short v, bool send) { return R(Put(M::kVDelay, v, send)); }

    unsigned char GetOutFitIndex() const { return ValueBits(M::kSwState, kFitBits); }
    R SetOutFitIndex(unsigned char v, bool send) {
        return R(PutRun(M::kSwState, kFitBits, v, send));
    }

    // The live input timing becomes the stored format; with send, a direct write.
    R StoreCurrentFormat(bool send) { return R(StoreFormat(M::kStoredFirst, send)); }

protected:
    CRoiModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
              const RoiModelRow& row, std::initializer_list<BitField> carried = {})
        : CRoiBlock(engine, fpgaID, blockID, row, carried) {}

    // Bit runs inside one setting's value (byte 0 of a one-byte value).
    static constexpr BitField kRoiInputBit{0, 0, 1};
    static constexpr BitField kRoiOutputBit{0, 1, 1};
    static constexpr BitField kRoiMatteBit{0, 4, 1};
    static constexpr BitField kStandardBits{0, 4, 3};
    static constexpr BitField kRateBits{0, 0, 4};
    static constexpr BitField kGenlockBits{0, 1, 2};
    static constexpr BitField kConstrainBits{0, 0, 4};
    static constexpr BitField kFitBits{0, 4, 4};
};

// The audio control byte (address 39) of the models that embed the input's or the analog audio
// in the SDI output (the ZUN, TYV-DP, TYV-DVI, TYV-HDMI): bit 7 mute, 6 the input's audio left
// out, 4-3 the channel map, 2 analog, 1 bypass; over the family's model Base.
template <class M, class R, class Base>
class CRoiAudio : public Base {
public:
    bool GetAudioSourceBypass() const { return this->ValueBits(M::kAudio, kBypassBit) != 0; }
    R SetAudioSourceBypass(bool on, bool send) { return R(PutAudio(kBypassBit, on, send)); }
    bool GetAudioSelectAnalog() const { return this->ValueBits(M::kAudio, kAnalogBit) != 0; }
    R SetAudioSelectAnalog(bool on, bool send) { return R(PutAudio(kAnalogBit, on, send)); }
    unsigned char GetAudioChannelMap() const { return this->ValueBits(M::kAudio, kMapBits); }
    R SetAudioChannelMap(unsigned char v, bool send) { return R(PutAudio(kMapBits, v, send)); }
    bool GetAudioMuteHDMI() const { return this->ValueBits(M::kAudio, kMuteInputBit) != 0; }
    R SetAudioMuteHDMI(bool on, bool send) { return R(PutAudio(kMuteInputBit, on, send)); }
    bool GetAudioMute() const { return this->ValueBits(M::kAudio, kMuteBit) != 0; }
    R SetAudioMute(bool on, bool send) { return R(PutAudio(kMuteBit, on, send)); }

protected:
    using Base::Base;

private:
    static constexpr BitField kBypassBit{0, 1, 1};
    static constexpr BitField kAnalogBit{0, 2, 1};
    static constexpr BitField kMapBits{0, 3, 2};
    static constexpr BitField kMuteInputBit{0, 6, 1};
    static constexpr BitField kMuteBit{0, 7, 1};

    bool PutAudio(BitField run, unsigned value, bool send) {
        return this->PutRun(M::kAudio, run, value, send);
    }
};

// Index of the TYV family's region constraint code (address 24 bits 3-0), from the panel's
// three menu indices; -1 for a combination without a code. The menu indices of a code.
int TyvConstraintCode(int type, int aspect, int size);
void TyvConstraintOfCode(int code, int& type, int& aspect, int& size);

// The TYV family's rotation, flips, frame delay, region constraint menus, the save-region flag,
// the edge filter, the audio mute on black and the live status flags.
template <class M, class R>
class CTyvModel : public CRoiModel<M, R> {
    using Base = CRoiModel<M, R>;

public:
    // Items of the rotation menu.
    enum Rotation : int { kRotateNone = 0, kRotate90 = 1, kRotate180 = 2, kRotate270 = 3 };

    bool GetSaveRoi() const { return this->Value(M::kSaveRoi) != 0; }
    R SetSaveRoi(bool on, bool send) { return R(this->Put(M::kSaveRoi, on, send)); }
    bool GetRoiEdgeFiltering() const { return this->Value(M::kRoiEdge) != 0; }
    R SetRoiEdgeFiltering(bool on, bool send) { return R(this->Put(M::kRoiEdge, on, send)); }

    // Rotation 0 to 3 (0, 90, 180, 270 degrees). A rotation by 180 degrees is sent as both
    // flips inverted, marked in address 25 bit 1, so the flips read back as the user set them;
    // every rotation and flip brings a frame delay, and the user's own frame-delay choice
    // (address 25 bit 0) comes back once the last of them is gone. Any other index changes
    // nothing.
    int GetRotation() const {
        switch (this->Value(M::kRotation)) {
        case kCode90:
            return kRotate90;
        case kCode270:
            return kRotate270;
        default:
            return Rotated180() ? kRotate180 : kRotateNone;
        }
    }
    R SetRotation(int index, bool send) { return R(PutRotation(index, send)); }
    // The flips as the user sees them (the stored flips, inverted while rotated 180 degrees).
    bool GetHorizontalFlip() const { return (this->Value(M::kHFlip) != 0) != Rotated180(); }
    bool GetVerticalFlip() const { return (this->Value(M::kVFlip) != 0) != Rotated180(); }
    R SetHorizontalFlip(bool on, bool send) { return R(PutFlip(M::kHFlip, on, send)); }
    R SetVerticalFlip(bool on, bool send) { return R(PutFlip(M::kVFlip, on, send)); }
    // Frame delay in force: always while rotated or flipped, else the user's choice.
    bool GetFrameDelay() const {
        const int code = this->Value(M::kRotation);
        if (code == kCode90 || code == kCode270 || Rotated180() || Flipped())
            return true;
        return this->Value(M::kFrameDelay) != 0;
    }
    // Sets the user's choice; it takes effect only while neither rotated nor flipped.
    R SetFrameDelay(bool on, bool send) {
        SetFrameDelayChecked(on ? 1 : 0, false);
        const int code = this->Value(M::kRotation);
        if ((code == kCodeNone || code == kCodeFrameDelay) && !Flipped() && !Rotated180()) {
            this->Store(M::kFrameDelay, on, false);
            this->Store(M::kRotation, kCodeNone, false);
        }
        return R(this->Send(send));
    }
    unsigned char GetRotated180() const { return this->ValueBits(M::kSwState2, kRotated180Bit); }
    R SetRotated180(unsigned char v, bool send) {
        return R(this->PutRun(M::kSwState2, kRotated180Bit, v, send));
    }
    unsigned char GetFrameDelayChecked() const {
        return this->ValueBits(M::kSwState2, kDelayChoiceBit);
    }
    R SetFrameDelayChecked(unsigned char v, bool send) {
        return R(this->PutRun(M::kSwState2, kDelayChoiceBit, v, send));
    }

    // The region constraint as the panel's three menu indices (type, fixed aspect, fixed
    // size) over one code; aspect and size are 0 where the type has none. A combination
    // without a code leaves the code as it was.
    void GetConstrainType(int& type, int& aspect, int& size) const {
        TyvConstraintOfCode(this->ValueBits(M::kSwState, Base::kConstrainBits), type, aspect, size);
    }
    R SetConstrainType(unsigned char type, unsigned char aspect, unsigned char size, bool send) {
        const int code = TyvConstraintCode(type, aspect, size);
        if (code >= 0)
            this->PutRun(M::kSwState, Base::kConstrainBits, unsigned(code), false);
        return R(this->Send(send));
    }

    bool GetAudioMuteOnBlack() const { return this->Value(M::kMuteOnBlack) != 0; }
    R SetAudioMuteOnBlack(bool on, bool send) { return R(this->Put(M::kMuteOnBlack, on, send)); }
    unsigned char GetAudioMuteDelay() const { return this->Byte(M::kMuteDelay); }
    R SetAudioMuteDelay(unsigned char v, bool send) { return R(this->Put(M::kMuteDelay, v, send)); }

    bool IsProcLimitExceeded() const { return LiveFlag(Base::kLiveProcLimit, kBit7); }
    bool GetClockTooHigh() const { return LiveFlag(Base::kLiveClock, kBit7); }

protected:
    CTyvModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
              const RoiModelRow& row)
        : Base(engine, fpgaID, blockID, row) {}

    static constexpr unsigned char kBit7 = 0x80;
    static constexpr unsigned char kBit5 = 0x20;

    // A live byte's bits, by its place after the first live register.
    bool LiveFlag(int offset, unsigned char mask) const {
        return (this->GetLiveByte(this->Row().liveAddress + offset) & mask) != 0;
    }
    // The rotation code's bit 0 is the frame delay as read (code 1, and 270 degrees).
    void TakeRead() override {
        this->StoreRead(M::kFrameDelay,
                        (this->ReadByte(Base::At(kApplyAddress)) & kFrameDelayMask) != 0);
    }
    // The rotation code in bits 3-2 with the frame delay OR-ed into bit 2.
    unsigned char ApplyAddressBits() const override {
        const unsigned code = unsigned(this->Value(M::kRotation)) & 3u;
        return static_cast<unsigned char>(code << 2) |
               (this->Value(M::kFrameDelay) != 0 ? kFrameDelayMask : 0);
    }

private:
    // Rotation codes of address 23 bits 3-2.
    enum RotationCode : int { kCodeNone = 0, kCodeFrameDelay = 1, kCode90 = 2, kCode270 = 3 };
    static constexpr unsigned short kApplyAddress = 23;
    static constexpr unsigned char kFrameDelayMask = 0x04;
    static constexpr BitField kDelayChoiceBit{0, 0, 1};
    static constexpr BitField kRotated180Bit{0, 1, 1};

    bool Rotated180() const { return GetRotated180() != 0; }
    bool Flipped() const { return this->Value(M::kHFlip) != 0 || this->Value(M::kVFlip) != 0; }
    // Inverts both stored flips and the 180-degree mark, without a write.
    void TurnHalf() {
        this->Store(M::kHFlip, this->Value(M::kHFlip) == 0, false);
        this->Store(M::kVFlip, this->Value(M::kVFlip) == 0, false);
        SetRotated180(Rotated180() ? 0 : 1, false);
    }
    bool PutRotation(int index, bool send) {
        switch (index) {
        case kRotateNone:
            this->Store(M::kRotation, kCodeNone, false);
            this->Store(M::kFrameDelay, GetFrameDelayChecked(), false);
            break;
        case kRotate90:
            this->Store(M::kRotation, kCode90, false);
            this->Store(M::kFrameDelay, 0, false);
            break;
        case kRotate180:
            // Only entering it inverts the flips; picking it again leaves them.
            this->Store(M::kRotation, kCodeNone, false);
            if (!Rotated180())
                TurnHalf();
            return this->Send(send);
        case kRotate270:
            this->Store(M::kRotation, kCode270, false);
            break;
        default:
            return this->Send(send);
        }
        // Leaving a rotation by 180 degrees gives the stored flips back as the user chose them.
        if (Rotated180())
            TurnHalf();
        return this->Send(send);
    }
    bool PutFlip(int flip, bool on, bool send) {
        this->Store(flip, on != Rotated180(), false);
        if (!on && !(this->Row().flipOffKeepsQuarterTurn && this->Value(M::kRotation) == kCode90))
            this->Store(M::kFrameDelay, GetFrameDelayChecked(), false);
        return this->Send(send);
    }
};

// The TYV-DP, TYV-DVI and TYV-HDMI: the audio control byte, the input EDID (address 42: YCbCr
// support, most audio channels, the preferred format) and the sync mode of the live bytes.
template <class M, class R>
class CTyvEdidModel : public CRoiAudio<M, R, CTyvModel<M, R>> {
public:
    // Preferred video format announced in the input EDID.
    enum EDIDFormat : int {
        kEdidAuto = 0,
        kEdid720p50 = 4,
        kEdid720p60 = 6,
        kEdid1080i25 = 7,
        kEdid1080i30 = 9,
        kEdid1080p50 = 10,
        kEdid1080p60 = 12,
    };
    // YCbCr support announced in the input EDID.
    enum EDIDSampStr : int { kYCbCrSupported = 0, kYCbCrNotSupported = 1 };
    // Largest number of audio channels announced.
    enum EDIDMaxAudioChannel : int { kTwoChannels = 0, kEightChannels = 1 };

    EDIDFormat GetEDIDFormat() const { return EDIDFormat(this->Value(M::kEdidFormat)); }
    R SetEDIDFormat(EDIDFormat v, bool send) { return R(this->Put(M::kEdidFormat, v, send)); }
    EDIDMaxAudioChannel GetEDIDMaxAudioChannel() const {
        return EDIDMaxAudioChannel(this->Value(M::kEdidChannels));
    }
    R SetEDIDMaxAudioChannel(EDIDMaxAudioChannel v, bool send) {
        return R(this->Put(M::kEdidChannels, v, send));
    }
    EDIDSampStr GetEDIDSampStr() const { return EDIDSampStr(this->Value(M::kEdidSamp)); }
    R SetEDIDSampStr(EDIDSampStr v, bool send) { return R(this->Put(M::kEdidSamp, v, send)); }

    bool GetSyncMode() const { return this->LiveFlag(CRoiBlock::kLiveClock, this->kBit5); }

protected:
    CTyvEdidModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                  const RoiModelRow& row)
        : CRoiAudio<M, R, CTyvModel<M, R>>(engine, fpgaID, blockID, row) {}
};
