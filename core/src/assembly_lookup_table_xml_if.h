// Reader of one LookupTable image element of an assembly file.
#pragma once

#include "version.h"

#include <QString>

class CAssemblyLookupTableXMLIF {
public:
    virtual ~CAssemblyLookupTableXMLIF() = default;
    virtual unsigned char GetID() const = 0;
    virtual CVersion GetVersion() const = 0;
    virtual QString GetFilename() const = 0;
};
