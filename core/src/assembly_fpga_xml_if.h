// Reader of one FPGA image element of an assembly file.
#pragma once

#include "version.h"

#include <QList>
#include <QString>

class CAssemblyLookupTableXMLIF;

class CAssemblyFPGAXMLIF {
public:
    virtual ~CAssemblyFPGAXMLIF() = default;
    virtual unsigned char GetID() const = 0;
    virtual CVersion GetVersion() const = 0;
    virtual QString GetFilename() const = 0;
    // Appends new heap readers (the caller deletes them); the list is not cleared first.
    virtual void GetListOfLookupTables(QList<CAssemblyLookupTableXMLIF*>& list) const = 0;
};
