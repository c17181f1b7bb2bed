// Q6DIGITL and Q6ANALOG status: the status registers as the two models decode them, the ADC and
// DAC mode tables, the rule by which the converters' DIP switches take over from the program,
// and the texts, braces and lamp of the two panels.
#pragma once

#include "debug_reports.h"
#include "status_text.h"

#include <QPoint>
#include <QString>

class CQ6Analog;
class CQ6Digital;

// The four DIP switches on either box (status register 5, bits 0 to 3). With Remote on the
// converter follows the program's block; with it off the other three choose.
struct Q6DipSwitches {
    bool remote = false;
    bool format = false;
    bool colorSpace = false;
    bool pedestal = false;
};

// Registers 3, 5 and 7 of the Q6DIGITL. Codes: video standard 0 1080i, 1 720p, 2 525i, 3 625i,
// 4 1080p, 5 1556p, 6 2K1080p, 7 2K1080i (or sF); frame rate 1 60, 2 59.94, 3 30, 4 29.97, 5 25,
// 6 24, 7 23.98, 8 50, 0 none; pixel clock 0 the integer rates, 1 the 1/1.001 rates.
struct Q6DigitalSignals {
    bool inputLock = false;
    int videoStandard = 0;
    int frameRate = 0;
    Q6DipSwitches dip;
    int adcMode = 0; // 0: no recognised mode
    int pixelClock = 0;
    bool inputValid = false;
};
Q6DigitalSignals DecodeQ6DigitalSignals(const unsigned char* registers);
// The ADC mode (0 to 31) a code of register 7 bits 4-0 gives; 0 for a code no mode has.
int Q6AdcModeOfCode(unsigned code);

// Registers 3 to 8 of the Q6ANALOG: the SDI input's standard and rate (codes as the Q6DIGITL's),
// its locks, the DAC mode, the payload identifier, the switches and the SDI input lamp (1 off,
// 2 green, 3 red, 4 amber).
struct Q6AnalogSignals {
    int videoStandard = 0;
    int frameRate = 0;
    bool sdiRxLock = false;
    bool sdiRxModeLock = false;
    int dacMode = 0; // 0: no known mode
    SdiPayloadId payload;
    Q6DipSwitches dip;
    int sdiInLedState = 1;
};
Q6AnalogSignals DecodeQ6AnalogSignals(const unsigned char* registers);
// The DAC mode (0 to 27) a value of register 8 gives; 0 for a value no mode has.
int Q6DacModeOfRegister(unsigned value);

// The colour space and pedestal in force (the codes both models share: colour space 0 RGB,
// 1 YPbPr SMPTE, 2 YPbPr Betacam; pedestal 0 off, 1 on): the setting under remote control;
// else RGB when the Color Space switch is on, Betacam when the Pedestal switch is, else SMPTE,
// and the pedestal as its switch.
int Q6ColorSpaceInForce(const Q6DipSwitches& dip, int setting);
int Q6PedestalInForce(const Q6DipSwitches& dip, int setting);

// Which brace of the picture joins the analog connectors, and where the format and signal
// captions sit at its tip (top-left corners in the page); hidden captions keep their place.
struct Q6Grouping {
    bool group2 = false; // the brace over two connectors
    bool group3 = false; // the brace over all three
    QPoint formatAt;
    QPoint colorSpaceAt;
    bool captions = false;

    bool operator==(const Q6Grouping& o) const {
        return group2 == o.group2 && group3 == o.group3 && formatAt == o.formatAt &&
               colorSpaceAt == o.colorSpaceAt && captions == o.captions;
    }
};
// Q6DIGITL: composite on one input and S-Video on two are drawn for standard definition only.
Q6Grouping Q6DigitalGrouping(bool standardDefinition, bool inputValid, int inputFormat);
// Q6ANALOG: S-Video on the lower two outputs beside composite, or component on all three.
Q6Grouping Q6AnalogGrouping(bool composite, bool locked);

// What the Q6DIGITL panel shows of one status refresh, named after its labels.
struct Q6DigitalStatus {
    // "Input" tab: what the converter uses (black)
    StatusText inputFormatMode;
    StatusText inputColorSpaceMode;
    StatusText inputPedestalMode;
    bool controlAllowed = false; // Remote DIP switch on
    // Picture
    QString lockedStatus;  // empty while locked, else "Unlocked" (always dark red)
    QString ygInputStatus; // the signal on each input
    QString pbbInputStatus;
    QString prrInputStatus;
    QString vidInFormat;
    QString vidInColorSpace;
    Q6Grouping grouping;
    StatusText sdiOutFormat; // blue
    StatusText sdiOutColorSpace;
    // Debug tab
    QString fpgaVersion;
    QString adcModeLine;
};
// The model's decoding of the image and its settings, with the FPGA version of the image.
Q6DigitalStatus DecodeQ6DigitalStatus(const RegisterImage& image, const Q6DigitalSignals& in,
                                      const CQ6Digital& model);
// "ADC Mode Index: 3  (525i60 NTSC)"; the prefix alone while not connected.
QString Q6AdcModeLine(int adcMode, bool connected);

// What the Q6ANALOG panel shows of one status refresh, named after its labels.
struct Q6AnalogStatus {
    // "Output" tab: what the converter uses (black)
    StatusText outputFormatMode;
    StatusText outputColorSpaceMode;
    StatusText outputPedestalMode;
    bool controlAllowed = false; // Remote DIP switch on
    // Picture
    StatusText sdiInFormat; // blue
    StatusText sdiInColorSpace;
    QString ygOutputStatus; // the signal on each output
    QString pbbOutputStatus;
    QString prrOutputStatus;
    QString vidOutFormat;
    QString vidOutColorSpace;
    Q6Grouping grouping;
    QString ledIcon;
    // Debug tab
    QString fpgaVersion;
    QString dacModeLine;
};
Q6AnalogStatus DecodeQ6AnalogStatus(const RegisterImage& image, const Q6AnalogSignals& in,
                                    const CQ6Analog& model);
// "DAC Mode Index: 22  (525i60 NTSC)"; the prefix alone while not connected.
QString Q6DacModeLine(int dacMode, bool connected);
// The details view of the Debug tab: "SDI Input Payload ID:\n" and the identifier's lines;
// the heading alone without a decoding.
QString Q6AnalogPayloadReport(const Q6AnalogSignals* decoded);
