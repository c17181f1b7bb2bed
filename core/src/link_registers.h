// What work queued on the link is handed there: the engine's link side in the forms it uses.
#pragma once

#include <functional>

class CCmdEngine;

// Valid while the work it was handed to runs, and on the link only. Registers are those of SPI
// Control, device 0: each access gives the engine's result, or -11 (nothing sent) for an
// address above 255.
struct LinkRegisters {
    std::function<int(unsigned int address, unsigned char& value)> read;
    std::function<int(unsigned int address, unsigned char value)> write;
    // count registers from address on, into buffer.
    std::function<int(unsigned int address, unsigned char* buffer, unsigned char count)> readBlock;
    // The sum of the FPGA version's two bytes (CCmdEngine::ReadFPGAVersion).
    std::function<unsigned char()> fpgaVersion;
    // Reads every configuration block into its model again (CCmdEngine::GetConfigData).
    std::function<int()> readConfigBlocks;
    // For the libraries whose exchanges take the engine (the LUT flash, the FPGA probe, a
    // model's FPGA windows).
    CCmdEngine& engine;

    // The forms over engine, for work it runs on the link.
    static LinkRegisters Of(CCmdEngine& engine);
};
