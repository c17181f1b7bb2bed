// Fuzz target: a module type's assembly file read as the program reads it (the catalogue's
// reader, with its nesting limit, version gate and content checks), then every released build it
// describes asked what a connection and an update ask of one: its label, its images and their
// versions, and each file name resolved in the resource folder.
#include "fuzz_support.h"

#include "assemblies.h"
#include "assemblies_xml.h"
#include "assembly.h"
#include "catalogue_file.h"

#include <map>
#include <vector>

namespace {

void Resolve(const QString& name) {
    QString refused;
    ResolveCatalogueFile(fuzz::ScratchFolder(), name, &refused);
}

void ReadAssembly(const CAssembly& assembly) {
    assembly.GetLabel(true);
    Resolve(assembly.GetModuleTypeFilename());
    Resolve(assembly.GetCNCAppFilename());
    QStringList files;
    assembly.GetListOfCandidateFiles(files);
    std::map<int, std::map<int, QString>> lutFiles;
    assembly.GetListsOfLUTFilenames(lutFiles);
    std::vector<unsigned char> fpgaIds;
    assembly.GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        assembly.GetFPGAVersion(fpgaId);
        Resolve(assembly.GetFPGAFilename(fpgaId));
        for (const auto& lut : lutFiles[fpgaId]) {
            const auto lutId = static_cast<unsigned char>(lut.first);
            assembly.IsValidLUT(fpgaId, lutId);
            assembly.GetLUTVersion(fpgaId, lutId);
            Resolve(assembly.GetLUTFilename(fpgaId, lutId));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QString path = fuzz::InputFile(data, size, QStringLiteral("assembly.xml"));
    CAssembliesXML reader;
    // A refused file is named with what is wrong with it; its builds are still asked for, as
    // the engine asks, and there are none.
    if (!reader.load(QString(), path))
        CatalogueFileProblem(path, reader.TakeError());
    CAssemblies assemblies;
    assemblies.LoadDefinitions(reader);
    std::vector<unsigned char> ids;
    assemblies.GetNumericallySortedList(QString(), ids);
    for (unsigned char id : ids)
        ReadAssembly(*assemblies.GetAssembly(id));
    return 0;
}
