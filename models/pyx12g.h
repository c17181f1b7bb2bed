// PYX-12G (HDMI 2.0 to 12G-SDI converter) configuration-block model: its settings in an
// 11-byte block, behind the FPGA-alive gate, and the status it reports of its HDMI input, its
// outputs and the received HDR metadata; the developer's widget window and diagnostics latch.
#pragma once

#include "fpga_alive_gate.h"
#include "pyx12g_status.h"
#include "settings_block_base.h"

#include <QString>

// Its block holds configuration addresses 4 to 14; GetConfigByte takes the address. Its FPGA
// comes up after the module answers: writes on either path and the status reads wait for it.
class CPyx12G : public CFpgaGated<CSettingsBlock<23, 11, 4>>, public Pyx12GCodes {
public:
    // Setting codes: the positions of the panel's combo items unless noted.
    enum InCtrlColorRange : int { kInRangeAuto = 0, kInRangeSMPTE = 1, kInRangeFull = 2 };
    enum InCtrlScan : int {
        kScanAuto = 0,
        kScanInterlaced = 1,
        kScanProgressive = 2,
        kScanPsF = 3
    };
    enum OutCtrlEDIDAudOverride : int { kEdidAudio2 = 0, kEdidAudio8 = 1 };
    // The 5-bit EDID preferred-format code (hdmi_readout.h maps the panel's items).
    enum OutCtrlEDIDOverride : int { kEdidFormatAuto = 0 };
    enum EDIDSampStr : int { kEdidYCbCrYes = 0, kEdidYCbCrNo = 1 };
    enum OutCtrlColorRange : int { kOutRangeAuto = 0, kOutRangeSMPTE = 1, kOutRangeFull = 2 };
    enum OutCtrlSampStr : int {
        kSampAuto = 0,
        kSamp422YCbCr = 1,
        kSamp444RGB = 2,
        kSamp444YCbCr = 3,
    };
    enum OutCtrl4k2kCrop : int { kCropOff = 0, kCropPad = 1, kCropCrop = 2 };
    enum OutCtrlFreeRun : int { kFreeRunOff = 0, kFreeRunOn = 1 };
    enum OutCtrlDAEnable : int { kDaOff = 0, kDaOn = 1 };
    enum OutCtrlSdiLevelB : int { kLevelA = 0, kLevelB = 1 };
    enum OutCtrlPsF : int { kPsFOff = 0, kPsFOn = 1 };
    enum OutCtrlAudGroupSel : int { kChannels1To8 = 0, kChannels9To16 = 1 };
    enum OutputAnalogAudSrc : int {
        kAnalogCh12 = 0,
        kAnalogCh34 = 1,
        kAnalogCh56 = 2,
        kAnalogCh78 = 3
    };
    enum FrameRateConverter : int { kFrcOff = 0, kFrcFractional = 1, kFrcInteger = 2 };

    CPyx12G(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
    // The direct path: the block into FPGA registers 4 to 14 in one exchange; refused, as the
    // other path, while the gate is probing.
    int StreamOutFPGA(CCommProtocol& protocol) const override;

    InCtrlColorRange getInCtrlColorRange() const { return InCtrlColorRange(Value(kInRange)); }
    InCtrlScan GetInCtrlScan() const { return InCtrlScan(Value(kScan)); }
    OutCtrlEDIDAudOverride getOutCtrlEDIDAudOverride() const {
        return OutCtrlEDIDAudOverride(Value(kEdidAudio));
    }
    OutCtrlEDIDOverride getOutCtrlEDIDOverride() const {
        return OutCtrlEDIDOverride(Value(kEdidFormat));
    }
    EDIDSampStr GetEDIDSampStr() const { return EDIDSampStr(Value(kEdidSamp)); }
    OutCtrlColorRange getOutCtrlColorRange() const { return OutCtrlColorRange(Value(kOutRange)); }
    OutCtrlSampStr getOutCtrlSampStr() const { return OutCtrlSampStr(Value(kOutSamp)); }
    OutCtrl4k2kCrop getOutCtrl4k2kCrop() const { return OutCtrl4k2kCrop(Value(kCrop)); }
    OutCtrlSdiLevelB getOutCtrlSdiLevelB() const { return OutCtrlSdiLevelB(Value(kLevel)); }
    OutCtrlPsF GetOutCtrlPsF() const { return OutCtrlPsF(Value(kPsF)); }
    bool getHdmiFreeze() const { return Value(kFreeze) != 0; }
    bool getPair1Mute() const { return Value(kPair1) != 0; }
    bool getPair2Mute() const { return Value(kPair2) != 0; }
    bool getPair3Mute() const { return Value(kPair3) != 0; }
    bool getPair4Mute() const { return Value(kPair4) != 0; }
    OutCtrlAudGroupSel getOutCtrlAudGroupSel() const { return OutCtrlAudGroupSel(Value(kGroup)); }
    bool getCtrlBypassAudSampleRateConvert() const { return Value(kBypass) != 0; }
    bool getCtrlEnableAnlgAudio() const { return Value(kAnalogOn) != 0; }
    OutputAnalogAudSrc GetOutputAnalogAudSrc() const { return OutputAnalogAudSrc(Value(kAnalog)); }
    FrameRateConverter GetFRC() const { return FrameRateConverter(Value(kFrc)); }
    // Kept for presets only, -128 to 127.
    int GetAudioDelay() const { return Value(kDelay); }

    // Each stores the value and writes the whole block; the block carries the value cut to its
    // field. The input scan is not in the block: the block goes out unchanged.
    void setHdmiFreeze(bool on) { Store(kFreeze, on ? 1 : 0); }
    void setInCtrlColorRange(InCtrlColorRange value) { Store(kInRange, value); }
    void SetInCtrlScan(InCtrlScan value) { Store(kScan, value); }
    void setOutCtrlEDIDAudOverride(OutCtrlEDIDAudOverride value) { Store(kEdidAudio, value); }
    void setOutCtrlEDIDOverride(OutCtrlEDIDOverride value) { Store(kEdidFormat, value); }
    void SetEDIDSampStr(EDIDSampStr value) { Store(kEdidSamp, value); }
    void setOutCtrlColorRange(OutCtrlColorRange value) { Store(kOutRange, value); }
    void setOutCtrlSampStr(OutCtrlSampStr value) { Store(kOutSamp, value); }
    void setOutCtrl4k2kCrop(OutCtrl4k2kCrop value) { Store(kCrop, value); }
    void setOutCtrlFreeRun(OutCtrlFreeRun value) { Store(kFreeRun, value); }
    void setOutCtrlDAEnable(OutCtrlDAEnable value) { Store(kDa, value); }
    void setOutCtrlSdiLevelB(OutCtrlSdiLevelB value) { Store(kLevel, value); }
    void SetOutCtrlPsF(OutCtrlPsF value) { Store(kPsF, value); }
    void setOutCtrlAudGroupSel(OutCtrlAudGroupSel value) { Store(kGroup, value); }
    void setCtrlBypassAudSampleRateConvert(bool on) { Store(kBypass, on ? 1 : 0); }
    void SetOutputAnalogAudSrc(OutputAnalogAudSrc value) { Store(kAnalog, value); }
    void SetFRC(FrameRateConverter value) { Store(kFrc, value); }
    // Store the flag; write the block only with write, so that several share one write.
    void setPair1Mute(bool mute, bool write) { Store(kPair1, mute ? 1 : 0, write); }
    void setPair2Mute(bool mute, bool write) { Store(kPair2, mute ? 1 : 0, write); }
    void setPair3Mute(bool mute, bool write) { Store(kPair3, mute ? 1 : 0, write); }
    void setPair4Mute(bool mute, bool write) { Store(kPair4, mute ? 1 : 0, write); }
    void setCtrlEnableAnlgAudio(bool enable, bool write) {
        Store(kAnalogOn, enable ? 1 : 0, write);
    }

    // Writes the whole block.
    void FlushConfig() { Set(); }

    // The audio of the SDI outputs as one choice over the analog enable and the pair mutes.
    enum AudioInput : int {
        kAudioHdmi = 0,          // analog off, every pair heard
        kAudioAnalog = 1,        // analog on, only its pair heard
        kAudioAnalogAndHdmi = 2, // analog on, every pair heard
        kAudioNone = 3,          // analog off, every pair muted
    };
    // Every pair muted: none; none muted with analog on: analog and HDMI; analog off: HDMI;
    // else analog.
    AudioInput GetAudioInput() const;
    // Sets the analog enable and the four mutes in one block write; any other choice, and
    // "Analog" while the analog pair is outside 1 to 4, changes nothing.
    void SetAudioInput(AudioInput input);
    // Chooses the analog output pair; while analog is on with some pair muted the new pair is
    // the one heard and the other three are muted. One block write.
    void SelectAnalogAudioPair(OutputAnalogAudSrc pair);

    // The status register image decoded; the model keeps none of it.
    Pyx12GSignals ParseHardwareStatusRegisters(const RegisterImage& registers) const;

    static QString GetVideoInFormatString(InStatResolution raster, InStatScan scan,
                                          InStatDigiCinema cinema, InStatFps rate) {
        return Pyx12GVideoInFormatName(raster, scan, cinema, rate);
    }
    static QString GetVideoOutFormatString(bool levelB, OutStatRate sdiRate,
                                           OutStatResolution raster, OutStatScan scan,
                                           OutStatDigiCinema cinema, OutStatFps rate, bool psf) {
        return Pyx12GVideoOutFormatName(levelB, sdiRate, raster, scan, cinema, rate, psf);
    }

private:
    // Settings in Save order, then those presets do not hold; the index of each in the table.
    enum Field {
        kInRange,
        kEdidSamp,
        kEdidAudio,
        kEdidFormat,
        kOutRange,
        kOutSamp,
        kCrop,
        kPsF,
        kFreeRun,
        kDa,
        kLevel,
        kPair4,
        kPair3,
        kPair2,
        kPair1,
        kGroup,
        kBypass,
        kAnalog,
        kAnalogOn,
        kDelay, // kept for presets, never sent
        kFrc,
        kFreeze, // sent, not saved
        kScan,   // neither sent nor saved, left by the factory reset
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
