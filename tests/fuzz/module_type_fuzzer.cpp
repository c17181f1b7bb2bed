// Fuzz target: a module type file through its reader into the module description (with the
// problem named when the file is refused, as the engine names it), and the configuration header
// the description then sends.
#include "fuzz_support.h"

#include "catalogue_file.h"
#include "fpga_info.h"
#include "module_type.h"
#include "module_type_xml.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QString path = fuzz::InputFile(data, size, QStringLiteral("type.xml"));
    CModuleTypeXML reader;
    CModuleType module;
    const QString error = module.LoadModuleTypeDefinition(reader, path);
    if (!error.isEmpty()) {
        CatalogueFileProblem(path, error);
        return 0;
    }
    QByteArray header;
    module.StreamOut(header);
    std::vector<unsigned char> fpgaIds;
    module.GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        const CFPGAInfo* fpga = module.GetFPGAInfo(fpgaId);
        std::vector<unsigned char> ids;
        fpga->GetBlockIDList(ids);
        for (unsigned char id : ids)
            fpga->GetConfigBlock(id);
        fpga->GetLUTIDList(ids);
        for (unsigned char id : ids)
            fpga->GetLUT(id);
    }
    return 0;
}
