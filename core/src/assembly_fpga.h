// One FPGA image of a released build, with its lookup-table images.
#pragma once

#include "assembly_lookup_table.h"
#include "version.h"

#include <QString>
#include <QStringList>

#include <map>

class CAssemblyFPGAXMLIF;

class CAssemblyFPGA {
public:
    void LoadDefinitions(const CAssemblyFPGAXMLIF& reader);

    const CVersion& GetVersion() const { return m_version; }
    // Relative to the resource folder.
    const QString& GetFilename() const { return m_filename; }
    // The null version / an empty text when there is no such lookup table.
    CVersion GetLUTVersion(unsigned char lutId) const;
    QString GetLUTFilename(unsigned char lutId) const;
    bool IsValidLUT(unsigned char lutId) const { return m_luts.count(lutId) != 0; }

    // Appends the LUT file names in ascending LUT id (empty names too).
    void GetListOfCandidateFiles(QStringList& files) const;
    // Sets the entry of each LUT id to its file name.
    void GetListOfLUTFilenames(std::map<int, QString>& files) const;

private:
    CVersion m_version{255, 255};
    QString m_filename;
    std::map<unsigned char, CAssemblyLookupTable> m_luts;
};
