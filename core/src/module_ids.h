// Numbering of the converter module types and of the buses that reach a module's devices.
#pragma once

// Module types 0 to 41 as the module reports them; 0 is the unrecognised module (and a module
// in its boot loader). Names live in CModuleType's table.
enum ModuleTypeID : int {
    kModuleUnknown = 0,
    kModuleVog3G = 1,
    kModuleWem2 = 2,
    kModuleVog3D = 3,
    kModuleQum = 4,
    kModuleZun = 5,
    kModuleVog4k = 6,
    kModulePavor = 7,
    kModuleQ6Digital = 8,
    kModuleQ6Analog = 9,
    kModulePyxPlus = 10,
    kModuleVogPlus = 11,
    kModuleKavelo = 12,
    kModule3gQxA = 13,
    kModuleTyvDp = 14,
    kModule3gQx = 15,
    kModulePyx4k = 16,
    kModuleQuenna = 17,
    kModuleTyvDvi = 18,
    kModuleTyvHdmi = 19,
    kModuleJvRSdi = 20,
    kModuleJvTSdi = 21,
    kModuleWem3 = 22,
    kModuleVog4kPlus = 23,
    kModuleKv3gQx = 24,
    kModuleVogFiber = 25,
    kModulePyxFiber = 26,
    kModuleDidariva = 27,
    kModuleDozudaz = 28,
    kModuleTyvSdi = 29,
    kModuleMirdRxSdi = 30,
    kModuleTovo = 31,
    kModuleVog12G = 32,
    kModulePyx12G = 33,
    kModuleKv3gQxA = 34,
    kModuleVoPyx12G = 35,
    kModulePyx12GT2 = 36,
    kModuleDovrin = 37,
    kModule12gQxA = 38,
    kModuleTovoFull = 39,
    kModuleSarn = 40,
    kModule12gQx = 41,
};

// Number of module types the catalogue names (0 to 41).
constexpr int kModuleTypeCount = 42;
// The window's value for "no module".
constexpr int kNoModuleType = 42;

// Buses by which a module reaches its FPGAs and memories; -1 stands for none.
enum InterfaceDefinition : int {
    kInterfaceNone = -1,
    kInterfaceI2C = 0,
    kInterfaceSPIControl = 1,
    kInterfaceSPIConfig = 2,
    kInterfaceJTAG = 3,
};

constexpr int kInterfaceCount = 4;

inline bool IsLegalInterface(int iface) {
    return iface >= 0 && iface < kInterfaceCount;
}
