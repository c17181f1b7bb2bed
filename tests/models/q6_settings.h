// The Q6DIGITL and Q6ANALOG settings as rows of integers, for data-driven tests, and what the
// shared model checks know of them.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "q6analog.h"
#include "q6digital.h"

// Both models' three settings in declaration order: format, colour space, pedestal.
inline Values Read(const CQ6Digital& m) {
    return {m.GetInputFormat(), m.GetInputColorSpace(), m.GetInputPedestal()};
}
inline void Apply(CQ6Digital& m, const Values& v) {
    m.SetInputFormat(CQ6Digital::InputFormat(v[0]));
    m.SetInputColorSpace(CQ6Digital::InputColorSpace(v[1]));
    m.SetInputPedestal(CQ6Digital::InputPedestal(v[2]));
}
inline Values Read(const CQ6Analog& m) {
    return {m.GetOutputFormat(), m.GetOutputColorSpace(), m.GetOutputPedestal()};
}
inline void Apply(CQ6Analog& m, const Values& v) {
    m.SetOutputFormat(CQ6Analog::OutputFormat(v[0]));
    m.SetOutputColorSpace(CQ6Analog::OutputColorSpace(v[1]));
    m.SetOutputPedestal(CQ6Analog::OutputPedestal(v[2]));
}

// Composite, RGB, pedestal off.
const Values kQ6Factory = {1, 0, 0};

// The Q6DIGITL's 4-byte block with byte 3 as given.
inline QString Q6DigitalBlock(int byte3) {
    return QString("00 00 00 %1").arg(byte3, 2, 16, QChar('0')).toUpper();
}
// The Q6ANALOG's 15-byte block with byte 9 as given.
inline QString Q6AnalogBlock(int byte9) {
    QByteArray block(15, '\0');
    block[9] = char(byte9);
    return Hex(block);
}

const ModelFacts<CQ6Digital> kQ6Digital{kModuleQ6Digital,
                                        "Q6DIGITL",
                                        kQ6Factory,
                                        Q6DigitalBlock(0x14),
                                        {"_inputFormat", "_inputColorSpace", "_inputPedestal"}};
const ModelFacts<CQ6Analog> kQ6Analog{kModuleQ6Analog,
                                      "Q6ANALOG",
                                      kQ6Factory,
                                      Q6AnalogBlock(0x04),
                                      {"_outputFormat", "_outputColorSpace", "_outputPedestal"}};
