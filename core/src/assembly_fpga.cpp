// One FPGA image of a released build, with its lookup-table images.
#include "assembly_fpga.h"

#include "assembly_fpga_xml_if.h"
#include "assembly_lookup_table_xml_if.h"

#include <QList>

// Holds the version, file name and lookup tables of one FPGA image, copied from a reader so that
// queries need no XML. CAssembly fills it through LoadDefinitions and forwards its lookup-table
// queries here, where an id that is not in the map gives the null version or an empty text.
void CAssemblyFPGA::LoadDefinitions(const CAssemblyFPGAXMLIF& reader) {
    m_version = reader.GetVersion();
    m_filename = reader.GetFilename();

    m_luts.clear();
    QList<CAssemblyLookupTableXMLIF*> luts;
    reader.GetListOfLookupTables(luts);
    for (const CAssemblyLookupTableXMLIF* lutReader : luts) {
        CAssemblyLookupTable& lut = m_luts[lutReader->GetID()];
        lut = CAssemblyLookupTable(); // a later entry of the same id replaces the earlier one
        lut.LoadDefinitions(*lutReader);
    }
    // The list's readers belong to this caller and are no longer needed once copied.
    qDeleteAll(luts);
}

CVersion CAssemblyFPGA::GetLUTVersion(unsigned char lutId) const {
    const auto it = m_luts.find(lutId);
    return it == m_luts.end() ? CVersion::GetNullVersion() : it->second.GetVersion();
}

QString CAssemblyFPGA::GetLUTFilename(unsigned char lutId) const {
    const auto it = m_luts.find(lutId);
    return it == m_luts.end() ? QString() : it->second.GetFilename();
}

void CAssemblyFPGA::GetListOfCandidateFiles(QStringList& files) const {
    for (const auto& entry : m_luts)
        files.append(entry.second.GetFilename());
}

// Unlike GetListOfCandidateFiles this keeps the id with each name; entries of other ids already in
// files stay.
void CAssemblyFPGA::GetListOfLUTFilenames(std::map<int, QString>& files) const {
    for (const auto& entry : m_luts)
        files[entry.first] = entry.second.GetFilename();
}
