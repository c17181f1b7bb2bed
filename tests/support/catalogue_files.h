// Catalogue files for tests: the XML texts of assembly and module type files, and a temporary
// resource folder to write them into.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// Writes data to path, creating its folders on the way; false when that fails.
bool WriteTestFile(const QString& path, const QByteArray& data);

// An assembly file of the given module type name around the given Assembly elements.
QByteArray AssemblyFileXml(const QByteArray& type, const QByteArray& assemblies);

// One Assembly element: its release version and module type file, then the image elements.
QByteArray AssemblyXml(int id, const QByteArray& release, const QByteArray& moduleTypeFile,
                       const QByteArray& images = R"(<CNCApp version="1.0" filename="app.bin"/>)");

// A module type file of the given module type name around the given FPGA elements; primaryFpga
// is the fpgaID attribute as written.
QByteArray ModuleTypeFileXml(const QByteArray& type, const QByteArray& fpgas,
                             const QByteArray& primaryFpga = "0");

// FPGA 0 "Main": registers on SPI Control device 0, firmware on SPI Config device 1 at 0x1000,
// revision at 0x20, block 0 "Config" at 3 of blockLength bytes; with lookupTables also the LUT
// register 0x80100 and LUTs 0 "A" and 1 "B" on device 1 at 0x60000 and 0x70000.
QByteArray MainFpgaXml(int blockLength = 16, bool lookupTables = true);

// A catalogue file of exactly size bytes: xml, then a comment that fills it up.
QByteArray PaddedXml(const QByteArray& xml, qint64 size);

// Owns the element readers a catalogue reader's list operation hands out.
template <typename T>
struct Owned {
    QList<T*> list;
    ~Owned() { qDeleteAll(list); }
};

// The resource folder of the source tree: the catalogue the program ships.
QString ShippedResources();

// A resource folder in a temporary directory, removed with the object.
class CatalogueDir {
public:
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString path(const QString& relativePath) const { return root() + "/" + relativePath; }
    // Writes a file below the folder, creating its folders; false when that fails.
    bool write(const QString& relativePath, const QByteArray& data) const;
    // Writes a file below the folder and gives its path; a file that cannot be written ends
    // the test run.
    QString file(const QString& relativePath, const QByteArray& data) const;

private:
    QTemporaryDir m_dir;
};
