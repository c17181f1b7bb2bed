// Directory of the catalogue: which module types it supports and where each type's folder is.
#include "module_types.h"

#include "assemblies_xml.h"
#include "catalogue_file.h"
#include "log_categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

CModuleTypes::CModuleTypes(const QString& resourcePath)
    : m_resourcePath(resourcePath) {}

void CModuleTypes::FindTypes() {
    m_problems.clear();
    const QString typesPath = QString("%1/types").arg(m_resourcePath);
    const QDir typesDir(typesPath);
    if (!typesDir.exists()) {
        qCDebug(lcCatalogue)
            << "CModuleTypes::FindTypes - ERROR - Failed to locate resource director " << typesPath;
        // The folder searched is named: the resource folder is found by a rule the user may not
        // know (DALVOR_RESOURCES, beside the program, the installation's).
        m_problems.emplace_back(
            typesPath,
            QCoreApplication::translate("Catalogue", "folder missing from the resource folder %1")
                .arg(QDir::toNativeSeparators(QDir(m_resourcePath).absolutePath())));
        return;
    }

    const QStringList folders =
        typesDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& folder : folders) {
        const QString assemblyFile = QString("%1/%2/%3").arg(typesPath, folder, "assembly.xml");
        CAssembliesXML reader;
        reader.StopReadingWhen(m_stopReading);
        if (!reader.load(QString(), assemblyFile)) {
            if (Stopped())
                return;
            // The folder is left out; the scan's problems say why.
            m_problems.emplace_back(assemblyFile,
                                    CatalogueFileProblem(assemblyFile, reader.TakeError()));
            continue;
        }
        const ModuleTypeID id = reader.GetModuleTypeID();
        if (id >= 0 && id < kModuleTypeCount)
            m_types[id] = QString("%1/%2/").arg(typesPath, folder);
    }
}

QString CModuleTypes::GetPath(ModuleTypeID id) const {
    const auto it = m_types.find(id);
    return it == m_types.end() ? QString() : it->second;
}

bool CModuleTypes::IsModuleTypeIDInList(ModuleTypeID id) const {
    return m_types.count(id) != 0;
}
