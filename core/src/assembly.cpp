// One released build of a module type: release, board assembly, module type file and images.
#include "assembly.h"

#include "assembly_fpga_xml_if.h"
#include "assembly_xml_if.h"

#include <QCoreApplication>
#include <QList>

// Copies one released build out of its XML reader into plain members, so that later queries need
// neither the reader nor the document. LoadDefinitions has to run first: until then the versions
// stay at 255.255 and the FPGA map is empty. FPGA and lookup-table queries find the CAssemblyFPGA
// by id and pass the rest on to it; an unknown id gives the null version, an empty text or false,
// not an error.
void CAssembly::LoadDefinitions(const CAssemblyXMLIF& reader) {
    m_id = reader.GetID();
    m_releaseVersion = reader.GetReleaseVersion();
    m_boardAssemblyNumber = reader.GetBoardAssemblyNumber();
    m_moduleTypeFilename = reader.GetModuleTypeFilename();
    m_zevaZadaVersion = reader.GetZevaZadaVersion();
    m_zevaZadaFilename = reader.GetZevaZadaFilename();
    m_cncAppVersion = reader.GetCNCAppVersion();
    m_cncAppFilename = reader.GetCNCAppFilename();

    // Without this, loading the same object again would keep FPGAs that the new build does not
    // have.
    m_fpgas.clear();
    QList<CAssemblyFPGAXMLIF*> fpgas;
    reader.GetListOfFPGAs(fpgas);
    for (const CAssemblyFPGAXMLIF* fpgaReader : fpgas) {
        CAssemblyFPGA& fpga = m_fpgas[fpgaReader->GetID()];
        fpga = CAssemblyFPGA(); // a later entry of the same id replaces the earlier one
        fpga.LoadDefinitions(*fpgaReader);
    }
    // The reader hands over ownership of these heap objects; their values are copied by now, so
    // nothing points to them afterwards.
    qDeleteAll(fpgas);
}

void CAssembly::GetFPGAIDList(std::vector<unsigned char>& ids) const {
    ids.clear();
    for (const auto& entry : m_fpgas)
        ids.push_back(entry.first);
}

CVersion CAssembly::GetFPGAVersion(unsigned char fpgaId) const {
    const auto it = m_fpgas.find(fpgaId);
    return it == m_fpgas.end() ? CVersion::GetNullVersion() : it->second.GetVersion();
}

QString CAssembly::GetFPGAFilename(unsigned char fpgaId) const {
    const auto it = m_fpgas.find(fpgaId);
    return it == m_fpgas.end() ? QString() : it->second.GetFilename();
}

CVersion CAssembly::GetLUTVersion(unsigned char fpgaId, unsigned char lutId) const {
    const auto it = m_fpgas.find(fpgaId);
    return it == m_fpgas.end() ? CVersion::GetNullVersion() : it->second.GetLUTVersion(lutId);
}

QString CAssembly::GetLUTFilename(unsigned char fpgaId, unsigned char lutId) const {
    const auto it = m_fpgas.find(fpgaId);
    return it == m_fpgas.end() ? QString() : it->second.GetLUTFilename(lutId);
}

bool CAssembly::IsValidLUT(unsigned char fpgaId, unsigned char lutId) const {
    const auto it = m_fpgas.find(fpgaId);
    return it != m_fpgas.end() && it->second.IsValidLUT(lutId);
}

QString CAssembly::GetLabel(bool withBoardAssembly) const {
    QString label = m_releaseVersion.GetVersionStr();
    // Release text R with board number 123 gives "R (123)"; an empty number leaves R alone,
    // without empty brackets.
    if (withBoardAssembly && !m_boardAssemblyNumber.isEmpty()) {
        label += QCoreApplication::translate("CAssembly", " (") + m_boardAssemblyNumber +
                 QCoreApplication::translate("CAssembly", ")");
    }
    return label;
}

void CAssembly::GetListOfCandidateFiles(QStringList& files) const {
    // Names are appended even when empty, so a caller has to expect blank entries. The module type
    // file is not in the list.
    files.append(m_zevaZadaFilename);
    files.append(m_cncAppFilename);
    for (const auto& entry : m_fpgas) {
        files.append(entry.second.GetFilename());
        entry.second.GetListOfCandidateFiles(files);
    }
}

// Indexing by FPGA id creates an inner map even for an FPGA without lookup tables. Entries already
// in files stay unless the same ids overwrite them.
void CAssembly::GetListsOfLUTFilenames(std::map<int, std::map<int, QString>>& files) const {
    for (const auto& entry : m_fpgas)
        entry.second.GetListOfLUTFilenames(files[entry.first]);
}
