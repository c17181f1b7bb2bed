// One lookup-table image of a released build: its version and file.
#pragma once

#include "version.h"

#include <QString>

class CAssemblyLookupTableXMLIF;

class CAssemblyLookupTable {
public:
    void LoadDefinitions(const CAssemblyLookupTableXMLIF& reader);

    const CVersion& GetVersion() const { return m_version; }
    // Relative to the resource folder.
    const QString& GetFilename() const { return m_filename; }

private:
    CVersion m_version;
    QString m_filename;
};
