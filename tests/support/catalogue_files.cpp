// Catalogue files for tests.
#include "catalogue_files.h"
#include "build_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool WriteTestFile(const QString& path, const QByteArray& data) {
    // mkpath also succeeds when the folder is already there, so several files can go into one
    // folder. A relative path is taken from the current directory.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A failed write gives -1 and a partial one a smaller count, so both return false; empty data
    // gives 0 == 0 and leaves an empty file.
    return file.write(data) == data.size();
}

// The arguments go in verbatim, unescaped, so assemblies may hold several elements joined together
// or none.
QByteArray AssemblyFileXml(const QByteArray& type, const QByteArray& assemblies) {
    return "<?xml version=\"1.0\"?>\n<Catalogue>\n<Module version=\"0.1\" type=\"" + type +
           "\">\n" + assemblies + "</Module>\n</Catalogue>\n";
}

QByteArray AssemblyXml(int id, const QByteArray& release, const QByteArray& moduleTypeFile,
                       const QByteArray& images) {
    return "  <Assembly id=\"" + QByteArray::number(id) + "\"><Release version=\"" + release +
           "\"/><ModuleType filename=\"" + moduleTypeFile + "\"/>\n   " + images + "</Assembly>\n";
}

QByteArray ModuleTypeFileXml(const QByteArray& type, const QByteArray& fpgas,
                             const QByteArray& primaryFpga) {
    return "<?xml version=\"1.0\"?>\n<Catalogue>\n<ModuleType version=\"0.1\" type=\"" + type +
           "\" fpgaID=\"" + primaryFpga + "\" addr=\"0x0010\">\n" + fpgas +
           "</ModuleType>\n</Catalogue>\n";
}

QByteArray MainFpgaXml(int blockLength, bool lookupTables) {
    QByteArray xml = "  <FPGA id=\"0\" name=\"Main\" interfaceID=\"SPI Control\" deviceID=\"0\">\n"
                     "   <Firmware interfaceID=\"SPI Config\" deviceID=\"1\" start=\"0x1000\"/>\n"
                     "   <FirmwareRevision start=\"0x20\"/>\n";
    if (lookupTables)
        xml += "   <LookupTableRegister start=\"0x80100\"/>\n";
    xml += "   <ParamBlock id=\"0\" name=\"Config\" start=\"3\" length=\"" +
           QByteArray::number(blockLength) + "\"/>\n";
    // Table A ends at 0x60000 + 0x8000 = 0x68000, below the start of B at 0x70000, so the two do
    // not overlap.
    if (lookupTables)
        xml += "   <LookupTable id=\"0\" name=\"A\" deviceID=\"1\" start=\"0x60000\" "
               "length=\"0x8000\"/>\n"
               "   <LookupTable id=\"1\" name=\"B\" deviceID=\"1\" start=\"0x70000\" "
               "length=\"0x8000\"/>\n";
    return xml + "  </FPGA>\n";
}

QByteArray PaddedXml(const QByteArray& xml, qint64 size) {
    const QByteArray open = "\n<!--";
    const QByteArray close = "-->\n";
    // The markers take 5 + 4 bytes: 100 bytes of xml padded to 1000 need 891 spaces. A size below
    // xml.size() + 9 gives a negative fill, which is raised to 0, and the result is then longer
    // than size.
    const qint64 fill = size - xml.size() - open.size() - close.size();
    return xml + open + QByteArray(int(qMax<qint64>(fill, 0)), ' ') + close;
}

QString ShippedResources() {
    return SourcePath("resources");
}

bool CatalogueDir::write(const QString& relativePath, const QByteArray& data) const {
    return WriteTestFile(path(relativePath), data);
}

QString CatalogueDir::file(const QString& relativePath, const QByteArray& data) const {
    const QString full = path(relativePath);
    // qFatal does not return, so a caller can use the path without a check.
    if (!WriteTestFile(full, data))
        qFatal("cannot write %s", qPrintable(full));
    return full;
}
