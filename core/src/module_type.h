// Description of the connected module: what it reports about itself and, from its module type
// file, its FPGAs with their configuration blocks and LUTs. Also the catalogue's name tables.
#pragma once

#include "fpga_info.h"
#include "module_ids.h"
#include "sw_firmware.h"
#include "version.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class CCommProtocol;
class CConfigBlockIF;
class CModuleTypeXMLIF;

class CModuleType {
public:
    // One row of a name table: the name through the translation function, and the plain name.
    struct ModuleTypeIDName {
        ModuleTypeID id;
        QString displayName;
        const char* name;
    };
    struct InterfaceIDName {
        InterfaceDefinition id;
        QString displayName;
        const char* name;
    };
    static const ModuleTypeIDName _moduleTypeIDNames[kModuleTypeCount];
    static const InterfaceIDName _InterfaceIDNames[kInterfaceCount];

    // Name to id, comparing the plain (untranslated) names exactly; 0 when none matches.
    static ModuleTypeID GetModuleTypeID(QString name);
    // Interface name to id, comparing the plain names exactly; -1 when none matches.
    static InterfaceDefinition GetInterfaceID(QString name);
    // The plain name of a type, or an empty text outside 0 to 41.
    static QString GetModuleTypeIDName(ModuleTypeID id);

    // Drops every FPGA (and with them every attached model), then loads the module type
    // file at path. On a failed load the FPGAs stay empty and nothing else changes; the
    // reader's error is given back (empty when loaded).
    QString LoadModuleTypeDefinition(CModuleTypeXMLIF& reader, const QString& path);
    // Drops every FPGA, block, LUT and attached model, leaving what a failed load leaves;
    // for a type change that finds no module type file to load.
    void ClearModuleTypeDefinition();

    // Attaches a model to block blockId of FPGA fpgaId; false, and nothing attached, when
    // either is missing (the model is then noted as refused until the next detach). An
    // earlier model of that block is neither told nor deleted.
    bool AddConfigBlock(unsigned char fpgaId, unsigned char blockId, CConfigBlockIF& model);
    // Forgets every attached model and a refused one; the owner calls it before deleting a
    // model.
    void DetachConfigBlocks();
    // A model was refused since the last detach: the description lacks its block.
    bool ModelRefused() const { return m_modelRefused; }
    // A copy with no model attached: the description alone, which threads other than the
    // owner's may read, for it points to nothing of the owner's.
    CModuleType WithoutModels() const;

    // Order and stop rules of reading and writing the attached blocks (FPGAs, then blocks,
    // in ascending id); the protocol forms below supply the per-model step. Each hands the
    // models out writable, so it needs a writable description: a const one reaches no model.
    // Reading: false without FPGAs or after a model was refused (its settings cannot be
    // read); true at once for type 0; else false at the first model that read rejects
    // (nothing after it is visited).
    bool ReadAttachedBlocks(const std::function<bool(CConfigBlockIF&)>& read);
    void WriteAttachedBlocks(const std::function<void(CConfigBlockIF&)>& write);
    // False when the FPGA or block is missing; true otherwise, also when no model is attached.
    bool WriteAttachedBlock(unsigned char fpgaId, unsigned char blockId,
                            const std::function<void(CConfigBlockIF&)>& write);

    // Model-driven reads and writes; defined with the configuration-block base.
    bool AddConfigBlock(CConfigBlockIF& model);
    bool GetConfigDataFromModule(CCommProtocol& protocol);
    bool PutConfigDataToModule(CCommProtocol& protocol);
    bool PutConfigDataToModule(CCommProtocol& protocol, unsigned char fpgaId,
                               unsigned char blockId);
    bool PutConfigDataToModuleFPGA(CCommProtocol& protocol, unsigned char fpgaId,
                                   unsigned char blockId);
    // Every attached model (or the one of a block) writes its block; nothing is reported.
    void Commit(CCommProtocol& protocol);
    void Commit(CCommProtocol& protocol, unsigned char fpgaId, unsigned char blockId);
    // Every attached block (or one) is refreshed in the module from its storage and read back
    // into its model; nothing is reported.
    void Restore(CCommProtocol& protocol);
    void Restore(CCommProtocol& protocol, unsigned char fpgaId, unsigned char blockId);

    // Takes the 5-byte module-information payload; returns the bytes taken.
    unsigned int StreamIn(const unsigned char* data, unsigned int length);
    // Appends the configuration header.
    void StreamOut(QByteArray& out) const;

    ModuleTypeID GetModuleTypeID() const { return m_moduleType; }
    void SetModuleTypeID(ModuleTypeID id) { m_moduleType = id; }
    unsigned char GetPrimaryFPGA() const { return m_primaryFPGA; }
    unsigned short GetModuleTypeIDAddress() const { return m_typeIDAddress; }
    QString GetModuleName() const { return m_moduleName; }
    void SetModuleName(const QString& name) { m_moduleName = name; }
    const CVersion* GetReleaseVersion() const { return &m_releaseVersion; }
    void SetReleaseVersion(unsigned char major, unsigned char minor) {
        m_releaseVersion.SetVersion(major, minor);
    }
    QString GetBoardAssembly() const { return m_boardAssembly; }
    void SetBoardAssembly(const QString& boardAssembly) { m_boardAssembly = boardAssembly; }
    QString GetSerial() const { return m_serial; }
    void SetSerial(const QString& serial) { m_serial = serial; }
    const CVersion* GetZevaZadaVersion() const { return m_zevaZada.GetVersionNumber(); }
    const CVersion* GetCNCAppVersion() const { return m_cncApp.GetVersionNumber(); }
    bool GetStatusFlag() const { return m_statusFlag; }
    int GetRunningApplication() const { return m_runningApplication; }
    bool IsZevaZadaRunning() const { return m_runningApplication == 0; }
    bool IsCNCAppRunning() const { return m_runningApplication == 1; }

    CFPGAInfo* GetFPGAInfo(unsigned char fpgaId);
    const CFPGAInfo* GetFPGAInfo(unsigned char fpgaId) const;
    CFPGAInfo* GetPrimaryFPGAInfo() { return GetFPGAInfo(m_primaryFPGA); }
    const CFPGAInfo* GetPrimaryFPGAInfo() const { return GetFPGAInfo(m_primaryFPGA); }
    bool IsValidFPGA(unsigned char fpgaId) const { return GetFPGAInfo(fpgaId) != nullptr; }
    // Empty ids, then append every FPGA id in ascending order.
    void GetFPGAIDList(std::vector<unsigned char>& ids) const;
    // The FPGA's name, or a null text.
    QString GetFPGAName(unsigned char fpgaId) const;
    // Firmware location of an FPGA: -1, 0 and 0 when the FPGA is missing.
    InterfaceDefinition GetFPGAFirmwareInterface(unsigned char fpgaId) const;
    unsigned char GetFPGAFirmwareDeviceID(unsigned char fpgaId) const;
    unsigned int GetFPGAFirmwareStartAddress(unsigned char fpgaId) const;
    // Versions read from the module, or null when the FPGA (or LUT) is missing.
    const CVersion* GetFPGAFirmwareVersion(unsigned char fpgaId) const;
    const CVersion* GetLUTFirmwareVersion(unsigned char fpgaId, unsigned char lutId) const;

    // Type 0 and every program and FPGA version unset; LUT versions are left alone.
    void ClearActual();

private:
    ModuleTypeID m_moduleType = kModuleUnknown;
    unsigned char m_primaryFPGA = 0;
    unsigned short m_typeIDAddress = 0;
    QString m_moduleName;
    CVersion m_releaseVersion;
    QString m_boardAssembly;
    QString m_serial;
    CSWFirmware m_zevaZada;
    CSWFirmware m_cncApp;
    bool m_statusFlag = false;
    int m_runningApplication = -1; // 0 boot loader, 1 control application, -1 not asked yet
    std::map<unsigned char, CFPGAInfo> m_fpgas;
    // A model was offered for a block this description lacks.
    bool m_modelRefused = false;
};
