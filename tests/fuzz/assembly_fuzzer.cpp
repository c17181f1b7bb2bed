// Fuzz target: Assembly elements (one released build each) through their reader into a build's
// description, without the file's version gate in front: the document element when it is one,
// and every Assembly element below it.
#include "fuzz_support.h"

#include "assembly.h"
#include "assembly_xml.h"

#include <QDomDocument>

#include <map>
#include <vector>

namespace {

void ReadAssembly(const QDomElement& element) {
    const CAssemblyXML reader(element);
    CAssembly assembly;
    assembly.LoadDefinitions(reader);
    QStringList files;
    assembly.GetListOfCandidateFiles(files);
    std::map<int, std::map<int, QString>> lutFiles;
    assembly.GetListsOfLUTFilenames(lutFiles);
    assembly.GetLabel(true);
    std::vector<unsigned char> fpgaIds;
    assembly.GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        assembly.GetFPGAVersion(fpgaId);
        assembly.GetFPGAFilename(fpgaId);
        for (const auto& lut : lutFiles[fpgaId]) {
            const auto lutId = static_cast<unsigned char>(lut.first);
            assembly.IsValidLUT(fpgaId, lutId);
            assembly.GetLUTVersion(fpgaId, lutId);
            assembly.GetLUTFilename(fpgaId, lutId);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder(); // quiets the log
    QDomDocument document;
    if (!document.setContent(fuzz::Bytes(data, size), true))
        return 0;
    const QDomElement root = document.documentElement();
    if (root.tagName() == QLatin1String("Assembly"))
        ReadAssembly(root);
    const QDomNodeList nodes = root.elementsByTagName(QStringLiteral("Assembly"));
    for (int i = 0; i < nodes.count(); ++i)
        ReadAssembly(nodes.item(i).toElement());
    return 0;
}
