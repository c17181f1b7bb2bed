// What work queued on the link is handed there.
#include "link_registers.h"

#include "cmd_engine.h"

namespace {

// The register access refused for an address beyond SPI Control's 256 registers.
constexpr unsigned int kLastRegister = 255;
constexpr int kRefused = CCmdEngine::kCommandFailed;

} // namespace

LinkRegisters LinkRegisters::Of(CCmdEngine& engine) {
    return LinkRegisters{
        [&engine](unsigned int address, unsigned char& value) {
            return address > kLastRegister
                       ? kRefused
                       : int(engine.PeekData(kInterfaceSPIControl, 0, address, value));
        },
        [&engine](unsigned int address, unsigned char value) {
            return address > kLastRegister
                       ? kRefused
                       : int(engine.PokeData(kInterfaceSPIControl, 0, address, value));
        },
        [&engine](unsigned int address, unsigned char* buffer, unsigned char count) {
            return address > kLastRegister ? kRefused
                                           : int(engine.PeekDataBuffer(kInterfaceSPIControl, 0,
                                                                       address, buffer, count));
        },
        [&engine] { return engine.ReadFPGAVersion(); },
        [&engine] { return int(engine.GetConfigData()); },
        engine};
}
