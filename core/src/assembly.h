// One released build of a module type: release, board assembly, module type file and images.
#pragma once

#include "assembly_fpga.h"
#include "version.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class CAssemblyXMLIF;

class CAssembly {
public:
    void LoadDefinitions(const CAssemblyXMLIF& reader);

    unsigned char GetID() const { return m_id; }
    const CVersion* GetReleaseVersion() const { return &m_releaseVersion; }
    // Empty when the build serves any board assembly.
    const QString& GetBoardAssemblyNumber() const { return m_boardAssemblyNumber; }
    // File names are relative to the resource folder.
    const QString& GetModuleTypeFilename() const { return m_moduleTypeFilename; }
    const CVersion* GetZevaZadaVersion() const { return &m_zevaZadaVersion; }
    const CVersion* GetCNCAppVersion() const { return &m_cncAppVersion; }
    const QString& GetCNCAppFilename() const { return m_cncAppFilename; }

    // Empty ids, then append every FPGA id in ascending order.
    void GetFPGAIDList(std::vector<unsigned char>& ids) const;
    // The null version / an empty text when the FPGA (or LUT) is missing.
    CVersion GetFPGAVersion(unsigned char fpgaId) const;
    QString GetFPGAFilename(unsigned char fpgaId) const;
    CVersion GetLUTVersion(unsigned char fpgaId, unsigned char lutId) const;
    QString GetLUTFilename(unsigned char fpgaId, unsigned char lutId) const;
    bool IsValidFPGA(unsigned char fpgaId) const { return m_fpgas.count(fpgaId) != 0; }
    bool IsValidLUT(unsigned char fpgaId, unsigned char lutId) const;

    // Release text, with " (board assembly)" when asked for and there is one.
    QString GetLabel(bool withBoardAssembly) const;
    // Appends boot loader, control app, then per FPGA its image and its LUT images.
    void GetListOfCandidateFiles(QStringList& files) const;
    void GetListsOfLUTFilenames(std::map<int, std::map<int, QString>>& files) const;

private:
    unsigned char m_id = 0;
    CVersion m_releaseVersion{255, 255};
    QString m_boardAssemblyNumber;
    QString m_moduleTypeFilename;
    CVersion m_zevaZadaVersion{255, 255};
    QString m_zevaZadaFilename; // kept; the boot loader is never written
    CVersion m_cncAppVersion{255, 255};
    QString m_cncAppFilename;
    std::map<unsigned char, CAssemblyFPGA> m_fpgas;
};
