// Times the scan of a 41-type catalogue, which its first use makes, and the loading of every
// type's releases and module type file, as a connection does it.
#include "assemblies.h"
#include "assemblies_xml.h"
#include "catalogue_files.h"
#include "module_type.h"
#include "module_type_xml.h"
#include "module_types.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Three releases of two FPGA images (one with two LUT images) per type.
QByteArray assemblies(const QByteArray& folder) {
    QByteArray xml;
    // Ids 1 to 3 give each release its own version numbers: for id 2 the assembly is 1.2, the
    // CNCApp 2.2 and the FPGAs 3.2 and 5.2. All three name the one module type file that main()
    // writes into the same folder.
    for (int id = 1; id <= 3; ++id) {
        const QByteArray n = QByteArray::number(id);
        xml += "<Assembly id=\"" + n + "\"><Release version=\"1." + n + "\"/>" +
               "<BoardAssembly number=\"\"/><ModuleType filename=\"types/" + folder +
               "/module_type.xml\"/><ZevaZada version=\"1.0\" filename=\"zz.bin\"/>" +
               "<CNCApp version=\"2." + n + "\" filename=\"types/" + folder + "/cnc.bin\"/>" +
               "<FPGA id=\"0\" version=\"3." + n + "\" filename=\"f0.bit\">" +
               "<LookupTable id=\"0\" version=\"4.0\" filename=\"l0.bin\"/>" +
               "<LookupTable id=\"1\" version=\"4.1\" filename=\"l1.bin\"/></FPGA>" +
               "<FPGA id=\"1\" version=\"5." + n + "\" filename=\"f1.bit\"/></Assembly>\n";
    }
    return xml;
}

// The FPGA ids 0 and 1 and the LookupTable ids 0 and 1 are those the assemblies above refer to, so
// the two must be changed together.
const QByteArray kFpgas = R"(
  <FPGA id="0" name="Main" interfaceID="SPI Config" deviceID="0x10">
    <Firmware interfaceID="SPI Control" deviceID="0" start="0x80000"/>
    <FirmwareRevision start="0x0002"/><LookupTableRegister start="0x40"/>
    <ParamBlock id="0" name="Config" start="0x0003" length="0x0020"/>
    <ParamBlock id="1" name="Extra" start="0x0100" length="0x0010"/>
    <LookupTable id="0" name="A" deviceID="1" start="0x100000" length="0x3000"/>
    <LookupTable id="1" name="B" deviceID="1" start="0x200000" length="0x3000"/>
  </FPGA>
  <FPGA id="1" name="Aux" interfaceID="I2C" deviceID="0x20">
    <Firmware interfaceID="JTAG" deviceID="1" start="0"/>
    <FirmwareRevision start="0x0004"/>
    <ParamBlock id="0" name="Aux" start="0x0003" length="0x0008"/>
  </FPGA>
)";

// Takes a copy, so sorting leaves the caller's run order alone, and front() is still the first run
// when it is printed. The list must not be empty. With 15 values the result is index 7, the eighth
// smallest; an even count would give the upper of the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString resource = dir.path();
    // Id 0 gets no files, which is why the exit check at the end expects kModuleTypeCount - 1
    // types.
    for (int id = 1; id < kModuleTypeCount; ++id) {
        const QByteArray name =
            CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(id)).toLower().toLatin1();
        const QString folder = resource + "/types/" + name;
        if (!WriteTestFile(folder + "/assembly.xml",
                           AssemblyFileXml(name.toUpper(), assemblies(name))) ||
            !WriteTestFile(folder + "/module_type.xml",
                           ModuleTypeFileXml(name.toUpper(), kFpgas, "0x01")))
            return 1;
    }

    const int runs = 15;
    std::vector<double> scanMs;
    std::vector<double> loadMs;
    int typesFound = 0;
    int fpgasLoaded = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // A new object for each run, built inside the timed span, so no run can reuse the list an
        // earlier one found.
        CModuleTypes types(resource);
        types.FindTypes();
        scanMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        // Both counts start again in each run, so the figures printed are those of the last pass
        // and not sums over 15.
        typesFound = 0;
        fpgasLoaded = 0;
        for (int id = 0; id < kModuleTypeCount; ++id) {
            const auto type = static_cast<ModuleTypeID>(id);
            if (!types.IsModuleTypeIDInList(type))
                continue;
            ++typesFound;
            CAssembliesXML assembliesReader;
            // The file name is appended without a separator, so the path from GetPath has to end
            // in one.
            assembliesReader.load(QString(), types.GetPath(type) + "assembly.xml");
            CAssemblies catalogue;
            catalogue.LoadDefinitions(assembliesReader);
            // Without an assembly the bench ends with 1 before it prints a time, as a pass that
            // loads less would look faster than it is.
            const CAssembly* newest = catalogue.GetAssembly(CVersion::GetNullVersion(), QString());
            if (newest == nullptr)
                return 1;
            CModuleTypeXML moduleTypeReader;
            CModuleType module;
            module.LoadModuleTypeDefinition(moduleTypeReader,
                                            resource + "/" + newest->GetModuleTypeFilename());
            std::vector<unsigned char> ids;
            module.GetFPGAIDList(ids);
            fpgasLoaded += static_cast<int>(ids.size());
        }
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
    }

    std::printf("bench_catalogue: %d types, %d FPGAs loaded per pass, %d passes\n", typesFound,
                fpgasLoaded, runs);
    std::printf("  scan (CModuleTypes::FindTypes):            median %.2f ms, first %.2f ms\n",
                median(scanMs), scanMs.front());
    std::printf("  load every type's assemblies + module type: median %.2f ms, first %.2f ms\n",
                median(loadMs), loadMs.front());
    // The exit status rests on the types found in the last pass; the times are only reported, and
    // no limit is set on them.
    return typesFound == kModuleTypeCount - 1 ? 0 : 1;
}
