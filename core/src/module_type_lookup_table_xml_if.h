// Reader of one LookupTable element of a module type file.
#pragma once

#include <QString>

class CModuleTypeLookupTableXMLIF {
public:
    virtual ~CModuleTypeLookupTableXMLIF() = default;
    virtual unsigned char GetID() const = 0;
    virtual QString GetName() const = 0;
    virtual unsigned char GetDeviceID() const = 0;
    virtual unsigned int GetStartAddr() const = 0;
    virtual unsigned int GetByteCount() const = 0;
};
