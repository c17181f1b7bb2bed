// One FPGA of a module: its bus and device, firmware location, configuration blocks and LUTs.
#pragma once

#include "fpga_firmware.h"
#include "lookup_table_data.h"
#include "module_ids.h"
#include "parameter_block.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class CConfigBlockIF;
class CModuleTypeFPGAXMLIF;

class CFPGAInfo {
public:
    // Fills this (fresh) record from an FPGA reader, deleting every block and LUT reader it
    // asks for.
    void LoadDefinitions(const CModuleTypeFPGAXMLIF& reader);

    unsigned char GetFPGAID() const { return m_fpgaID; }
    const QString& GetFpgaName() const { return m_name; }
    InterfaceDefinition GetInterfaceID() const { return m_interface; }
    unsigned char GetDeviceID() const { return m_deviceID; }
    unsigned int GetLUTRegAddress() const { return m_lutRegAddress; }

    CFPGAFirmware* GetFPGAFirmware() { return &m_firmware; }
    const CFPGAFirmware* GetFPGAFirmware() const { return &m_firmware; }
    // The firmware version read from the module (255.255 until read).
    CVersion* GetVersion() { return m_firmware.GetVersion(); }
    const CVersion* GetVersion() const { return m_firmware.GetVersion(); }

    const CParameterBlock* GetConfigBlock(unsigned char blockId) const;
    CLookupTableData* GetLUT(unsigned char lutId);
    const CLookupTableData* GetLUT(unsigned char lutId) const;
    // Empty ids, then append every id in ascending order.
    void GetLUTIDList(std::vector<unsigned char>& ids) const;
    void GetBlockIDList(std::vector<unsigned char>& ids) const;

    // Attaches the model to block blockId; false (nothing changed) when there is no such block.
    bool AddConfigBlock(unsigned char blockId, CConfigBlockIF& model);
    // Forgets every attached model of this FPGA.
    void DetachConfigBlocks();

    // The visits hand the models out writable, so they need a writable description.
    // Visits the attached models in ascending block id; stops with false at the first one
    // that read rejects. Blocks without a model count as read.
    bool ReadAttachedBlocks(const std::function<bool(CConfigBlockIF&)>& read);
    // Visits every attached model in ascending block id.
    void WriteAttachedBlocks(const std::function<void(CConfigBlockIF&)>& write);
    // Visits the model of one block, if attached; false when the block is missing.
    bool WriteAttachedBlock(unsigned char blockId,
                            const std::function<void(CConfigBlockIF&)>& write);

    // Appends this FPGA's part of the configuration header:
    // [0] FPGA id, [1] block count, [2] interface (-1 gives 0xFF), [3] device id,
    // then 5 bytes per block in ascending block id (see CParameterBlock::StreamOut).
    void StreamOut(QByteArray& out) const;

private:
    unsigned char m_fpgaID = 0;
    QString m_name;
    InterfaceDefinition m_interface = kInterfaceNone;
    unsigned char m_deviceID = 0;
    unsigned int m_lutRegAddress = 0;
    CFPGAFirmware m_firmware;
    std::map<unsigned char, CParameterBlock> m_blocks;
    std::map<unsigned char, CLookupTableData> m_luts;
};
