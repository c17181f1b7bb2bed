// Reader of one FPGA element of a module type file.
#pragma once

#include "module_ids.h"

#include <QList>
#include <QString>

class CModuleTypeBlockXMLIF;
class CModuleTypeLookupTableXMLIF;

class CModuleTypeFPGAXMLIF {
public:
    virtual ~CModuleTypeFPGAXMLIF() = default;
    virtual unsigned char GetID() const = 0;
    virtual QString GetName() const = 0;
    virtual InterfaceDefinition GetFPGAInterfaceID() const = 0;
    virtual unsigned char GetFPGADeviceID() const = 0;
    // Append new heap readers (the caller deletes them); the list is not cleared first.
    virtual void GetListOfBlocks(QList<CModuleTypeBlockXMLIF*>& list) const = 0;
    virtual void GetListOfLookupTables(QList<CModuleTypeLookupTableXMLIF*>& list) const = 0;
    virtual InterfaceDefinition GetFirmwareInterfaceID() const = 0;
    virtual unsigned char GetFirmwareDeviceID() const = 0;
    virtual unsigned int GetFirmwareStart() const = 0;
    virtual unsigned int GetFirmwareVersionStart() const = 0;
    virtual unsigned int GetLUTRegAddress() const = 0;
};
