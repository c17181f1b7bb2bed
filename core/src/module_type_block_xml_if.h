// Reader of one ParamBlock element (a configuration block) of a module type file.
#pragma once

#include <QString>

class CModuleTypeBlockXMLIF {
public:
    virtual ~CModuleTypeBlockXMLIF() = default;
    virtual unsigned char GetID() const = 0;
    virtual QString GetName() const = 0;
    virtual unsigned short GetStartAddr() const = 0;
    virtual unsigned short GetByteCount() const = 0;
};
