// Fuzz target: a module type's assembly file read as the program reads it into the release
// catalogue (with the problem named when the file is refused), and the catalogue's choices of a
// release.
#include "fuzz_support.h"

#include "assemblies.h"
#include "assemblies_xml.h"
#include "assembly.h"
#include "catalogue_file.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QString path = fuzz::InputFile(data, size, QStringLiteral("assembly.xml"));
    CAssembliesXML reader;
    if (reader.load(QString(), path))
        reader.GetModuleTypeID();
    else
        CatalogueFileProblem(path, reader.TakeError());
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
