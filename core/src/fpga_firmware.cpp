// Where an FPGA's firmware image goes and where the FPGA reports its revision.
#include "fpga_firmware.h"

#include "module_type_fpga_xml_if.h"

void CFPGAFirmware::LoadDefinitions(const CModuleTypeFPGAXMLIF& reader) {
    m_interface = reader.GetFirmwareInterfaceID();
    m_deviceID = reader.GetFirmwareDeviceID();
    m_startAddress = reader.GetFirmwareStart();
    // The file gives 32 bits; revision registers sit in a 16-bit address space.
    m_versionStartAddress = static_cast<unsigned short>(reader.GetFirmwareVersionStart());
}
