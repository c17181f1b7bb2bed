// Directory of the catalogue: which module types it supports and where each type's folder is.
#pragma once

#include "module_ids.h"

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CModuleTypes {
public:
    explicit CModuleTypes(const QString& resourcePath);
    virtual ~CModuleTypes() = default;

    // Scans "<resource folder>/types": every sub-folder whose "assembly.xml" loads is listed
    // under the type its Module element names (a name outside the type table does not load;
    // the table's own "Unknown" lists as 0); among sub-folders of one type the last in name
    // order (case ignored) wins.
    virtual void FindTypes();
    // Once stop says so (the program ends), a scan under way ends at the next chunk of the file
    // it reads, and lists what it found so far; its problems leave out the file it stopped in.
    void StopReadingWhen(std::function<bool()> stop) { m_stopReading = std::move(stop); }

    // The type's folder, ending in "/", or an empty text when the type is not listed.
    QString GetPath(ModuleTypeID id) const;
    bool IsModuleTypeIDInList(ModuleTypeID id) const;
    // What the last scan left out and why: a file or folder and its problem, in scan order.
    const std::vector<std::pair<QString, QString>>& Problems() const { return m_problems; }

private:
    bool Stopped() const { return m_stopReading && m_stopReading(); }

    QString m_resourcePath;
    std::function<bool()> m_stopReading;
    std::vector<std::pair<QString, QString>> m_problems;
    std::map<ModuleTypeID, QString> m_types;
};
