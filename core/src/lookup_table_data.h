// One lookup table of an FPGA: where it lives and the version read from the module.
#pragma once

#include "version.h"

#include <QString>

class CModuleTypeLookupTableXMLIF;

class CLookupTableData {
public:
    void LoadDefinitions(const CModuleTypeLookupTableXMLIF& reader);

    unsigned char GetLUTID() const { return m_lutID; }
    const QString& GetName() const { return m_name; }
    unsigned char GetDeviceID() const { return m_deviceID; }
    unsigned int GetStartAddress() const { return m_startAddress; }
    unsigned int GetLength() const { return m_length; }
    // The LUT image version as read from the module (0.0 until read).
    CVersion* GetVersion() { return &m_version; }
    const CVersion* GetVersion() const { return &m_version; }

private:
    unsigned char m_lutID = 0;
    QString m_name;
    unsigned char m_deviceID = 0;
    unsigned int m_startAddress = 0;
    unsigned int m_length = 0;
    CVersion m_version;
};
