// Reader of one Assembly element (one released build) of an assembly file.
#pragma once

#include "version.h"

#include <QList>
#include <QString>

class CAssemblyFPGAXMLIF;

class CAssemblyXMLIF {
public:
    virtual ~CAssemblyXMLIF() = default;
    virtual unsigned char GetID() const = 0;
    virtual CVersion GetReleaseVersion() const = 0;
    virtual QString GetBoardAssemblyNumber() const = 0;
    virtual QString GetModuleTypeFilename() const = 0;
    virtual CVersion GetZevaZadaVersion() const = 0;
    virtual QString GetZevaZadaFilename() const = 0;
    virtual CVersion GetCNCAppVersion() const = 0;
    virtual QString GetCNCAppFilename() const = 0;
    // Appends new heap readers (the caller deletes them); the list is not cleared first.
    virtual void GetListOfFPGAs(QList<CAssemblyFPGAXMLIF*>& list) const = 0;
};
