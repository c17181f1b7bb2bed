// Where an FPGA's firmware image goes and where the FPGA reports its revision.
#pragma once

#include "module_ids.h"
#include "version.h"

class CModuleTypeFPGAXMLIF;

class CFPGAFirmware {
public:
    // Fills the location from an FPGA reader; the version is left alone.
    void LoadDefinitions(const CModuleTypeFPGAXMLIF& reader);

    InterfaceDefinition GetInterface() const { return m_interface; }
    unsigned char GetDeviceID() const { return m_deviceID; }
    unsigned int GetStartAddress() const { return m_startAddress; }
    unsigned short GetVersionStartAddress() const { return m_versionStartAddress; }
    // The FPGA firmware version as read from the module (255.255 until read).
    CVersion* GetVersion() { return &m_version; }
    const CVersion* GetVersion() const { return &m_version; }

private:
    CVersion m_version{255, 255};
    InterfaceDefinition m_interface = kInterfaceNone;
    unsigned char m_deviceID = 0;
    unsigned int m_startAddress = 0;
    unsigned short m_versionStartAddress = 0;
};
