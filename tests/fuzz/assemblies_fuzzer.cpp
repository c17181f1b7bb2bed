// Fuzz target: a module type's assembly file through its reader into the release catalogue, and
// the catalogue's choices of a release.
#include "fuzz_support.h"

#include "assemblies.h"
#include "assemblies_xml.h"
#include "assembly.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QString path = fuzz::InputFile(data, size, QStringLiteral("assembly.xml"));
    CAssembliesXML reader;
    if (!reader.load(QString(), path))
        return 0;
    reader.GetModuleTypeID();
    CAssemblies assemblies;
    assemblies.LoadDefinitions(reader);
    std::vector<unsigned char> ids;
    assemblies.GetNumericallySortedList(QString(), ids);
    const CAssembly* newest = assemblies.GetAssembly();
    if (newest != nullptr) {
        assemblies.GetAssembly(*newest->GetReleaseVersion());
        assemblies.GetAssembly(*newest->GetReleaseVersion(), newest->GetBoardAssemblyNumber());
    }
    assemblies.GetAssembly(CVersion(), QString());
    for (unsigned char id : ids) {
        const CAssembly* assembly = assemblies.GetAssembly(id);
        QStringList files;
        assembly->GetListOfCandidateFiles(files);
        assembly->GetLabel(true);
    }
    return 0;
}
