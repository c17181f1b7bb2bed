// Reader of a module type's assembly file: its released builds.
#pragma once

#include "module_ids.h"

#include <QList>
#include <QString>

#include <functional>

class CAssemblyXMLIF;

class CAssembliesXMLIF {
public:
    virtual ~CAssembliesXMLIF() = default;
    // Loads the file at path; the first argument is not read. False on failure, with a
    // message appended to the error text.
    virtual bool load(QString, QString path) = 0;
    virtual ModuleTypeID GetModuleTypeID() const = 0;
    // Appends new heap readers (the caller deletes them, before this reader loads again or
    // goes); the list is not cleared first.
    virtual void GetListOfAssemblies(QList<CAssemblyXMLIF*>& list) const = 0;
    virtual QString GetVersion() const = 0;
    // Once stop says so (the program ends), a load under way stops reading its file at the next
    // chunk, and fails.
    virtual void StopReadingWhen(std::function<bool()> stop) = 0;
    virtual bool HasError() = 0;
    virtual QString TakeError() = 0;
};
