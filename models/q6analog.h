// Q6ANALOG (SDI to analog video) configuration-block model: the output format, colour space and
// pedestal in byte 9 of a 15-byte block, and the status registers it decodes.
#pragma once

#include "q6_status.h"
#include "settings_block_base.h"

class CQ6Analog : public CSettingsBlock<3, 15> {
public:
    enum OutputFormat : int {
        kOutputFormat_Component = 0, // component on all three outputs
        kOutputFormat_Composite = 1, // composite on the first, S-Video (Y, C) on the others
    };
    // 0 RGB, 1 YPbPr with SMPTE levels, 2 YPbPr with Betacam levels.
    enum OutputColorSpace : int {
        kOutputColorSpace_RGB = 0,
        kOutputColorSpace_SMPTE = 1,
        kOutputColorSpace_Beta = 2,
    };
    enum OutputPedestal : int { kOutputPedestal_Off = 0, kOutputPedestal_On = 1 };

    CQ6Analog(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    OutputFormat GetOutputFormat() const { return OutputFormat(Value(kFormat)); }
    OutputColorSpace GetOutputColorSpace() const { return OutputColorSpace(Value(kColorSpace)); }
    OutputPedestal GetOutputPedestal() const { return OutputPedestal(Value(kPedestal)); }
    // Each setter stores its value unchecked and writes the whole block to the module.
    void SetOutputFormat(OutputFormat value) { Store(kFormat, value); }
    void SetOutputColorSpace(OutputColorSpace value) { Store(kColorSpace, value); }
    void SetOutputPedestal(OutputPedestal value) { Store(kPedestal, value); }

    // Decodes the status register image (bytes 3 to 8); a null image changes nothing.
    void ParseHardwareStatusRegisters(const unsigned char* registers);

    int GetVideoStandard() const { return mSignals.videoStandard; }
    int GetFrameRate() const { return mSignals.frameRate; }
    bool GetSdiRxLock() const { return mSignals.sdiRxLock; }
    bool GetSdiRxModeLock() const { return mSignals.sdiRxModeLock; }
    int GetDacMode() const { return mSignals.dacMode; }
    bool GetPayloadIdPresent() const { return mSignals.payload.present; }
    int GetPayloadIdVideoStandard() const { return mSignals.payload.videoStandard; }
    int GetPayloadIdFrameRate() const { return mSignals.payload.frameRate; }
    int GetPayloadIdLinkMode() const { return mSignals.payload.linkMode; }
    int GetPayloadIdProgressiveScan() const { return mSignals.payload.pictureScan; }
    int GetPayloadIdProgressiveTransport() const { return mSignals.payload.transportScan; }
    int GetPayloadIdBitDepth() const { return mSignals.payload.bitDepth; }
    int GetPayloadIdSample() const { return mSignals.payload.sample; }
    bool GetDIPSwitch_Pedestal() const { return mSignals.dip.pedestal; }
    bool GetDIPSwitch_ColorSpace() const { return mSignals.dip.colorSpace; }
    bool GetDIPSwitch_Format() const { return mSignals.dip.format; }
    bool GetDIPSwitch_Remote() const { return mSignals.dip.remote; }
    int GetSdiInLedState() const { return mSignals.sdiInLedState; }
    const Q6AnalogSignals& Signals() const { return mSignals; }

    // What the converter uses: the settings under remote control, else the DIP switches' choice.
    int GetOutputFormatStatus() const;
    int GetOutputColorSpaceStatus() const;
    int GetOutputPedestalStatus() const;

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field { kFormat, kColorSpace, kPedestal, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;

    Q6AnalogSignals mSignals;
};
