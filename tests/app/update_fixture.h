// A catalogue with small generated firmware images and a simulated converter to update, shared
// by the firmware update tests and the update benchmark.
#pragma once

#include "catalogue_files.h"
#include "module_ids.h"
#include "sim_helpers.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace update_fixture {

// Image sizes of the catalogue's release 1.0 of the stand-in type.
struct ImageSizes {
    int app = 300;
    int fpga0 = 1000;
    int lut0 = 256;
    int lut1 = 256;
    int fpga2 = 500;
};

// Bytes of an image: a fixed pseudo-random run, different per seed.
inline QByteArray ImageBytes(int size, quint32 seed) {
    QByteArray bytes(size, '\0');
    quint32 x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 16);
    }
    return bytes;
}

// The file names the release gives, by role; a test may replace one.
struct ImageNames {
    QString app = "images/vog/app.bin";
    QString fpga0 = "images/vog/f0.bit";
    QString lut0 = "images/vog/l0.bin";
    QString lut1 = "images/vog/l1.bin";
    QString fpga2 = "images/vog/f2.bit";
};

// The module type the catalogue's release is for: its name, its folder below "types", the
// length of its configuration block and the release version.
struct CatalogueType {
    QByteArray name = "DIDARIVA";
    QString folder = "didariva";
    int blockLength = 16;
    QByteArray release = "1.0";
};

// DIDARIVA, a type that always shows the generic panel, in types/didariva, release 1.0:
// control application 1.1, FPGA 0 at 3.5 with lookup tables 0 (5.7) and 1 (7.9), FPGA 2 at
// 2.1; or the same release for another type. A module in its boot loader (type 0) finds its
// release 1.0 in types/unknown: control application 1.1 from images/boot/app.bin.
inline bool WriteCatalogue(const QString& root, const ImageNames& names = ImageNames(),
                           const CatalogueType& type = CatalogueType()) {
    const QString lut0 =
        names.lut0.isNull()
            ? QString()
            : QString(R"(<LookupTable id="0" version="5.7" filename="%1"/>)").arg(names.lut0);
    const QString images =
        QString(R"(<ZevaZada version="1.0" filename="zz.bin"/><CNCApp version="1.1" filename="%1"/>
   <FPGA id="0" version="3.5" filename="%2">%3
    <LookupTable id="1" version="7.9" filename="%4"/></FPGA>
   <FPGA id="2" version="2.1" filename="%5"/>)")
            .arg(names.app, names.fpga0, lut0, names.lut1, names.fpga2);
    const QByteArray audioFpga =
        R"(  <FPGA id="2" name="Audio" interfaceID="SPI Control" deviceID="2">
   <Firmware interfaceID="SPI Config" deviceID="2" start="0x2000"/>
   <FirmwareRevision start="0x30"/>
  </FPGA>
)";
    const QByteArray bootImages = R"(<ZevaZada version="1.0" filename="zz.bin"/>)"
                                  R"(<CNCApp version="1.1" filename="images/boot/app.bin"/>)";
    const QString folder = "types/" + type.folder;
    const QByteArray typeFile = (folder + "/" + type.folder + ".xml").toUtf8();
    return WriteTestFile(root + "/" + folder + "/assembly.xml",
                         AssemblyFileXml(
                             type.name, AssemblyXml(1, type.release, typeFile, images.toUtf8()))) &&
           WriteTestFile(root + "/" + typeFile,
                         ModuleTypeFileXml(type.name, MainFpgaXml(type.blockLength) + audioFpga)) &&
           WriteTestFile(
               root + "/types/unknown/assembly.xml",
               AssemblyFileXml("Unknown",
                               AssemblyXml(1, "1.0", "types/unknown/unknown.xml", bootImages))) &&
           WriteTestFile(root + "/types/unknown/unknown.xml", ModuleTypeFileXml("Unknown", ""));
}

// The images of the release, keyed by file name below the resource folder.
inline QMap<QString, QByteArray> Images(const ImageSizes& sizes = ImageSizes()) {
    QMap<QString, QByteArray> images;
    images["images/vog/app.bin"] = ImageBytes(sizes.app, 1);
    images["images/vog/f0.bit"] = ImageBytes(sizes.fpga0, 2);
    images["images/vog/l0.bin"] = ImageBytes(sizes.lut0, 3);
    images["images/vog/l1.bin"] = ImageBytes(sizes.lut1, 4);
    images["images/vog/f2.bit"] = ImageBytes(sizes.fpga2, 5);
    images["images/boot/app.bin"] = ImageBytes(sizes.app, 6);
    return images;
}

inline bool WriteImages(const QString& root, const ImageSizes& sizes = ImageSizes()) {
    const QMap<QString, QByteArray> images = Images(sizes);
    for (auto it = images.begin(); it != images.end(); ++it) {
        if (!WriteTestFile(root + "/" + it.key(), it.value())) {
            return false;
        }
    }
    return true;
}

// A DIDARIVA (or a converter of another type with a block of blockLength bytes) at release
// 1.0 whose firmware is one step older than the catalogue's; each image written installs the
// catalogue's version. It restarts at the reset, silent for 200 ms.
inline SimSettings Vog(const QByteArray& serial = "SN000001", quint8 type = kModuleDidariva,
                       int blockLength = 16) {
    SimSettings s = SimModule(type, serial);
    s.appVersionAfterWrite = SimVersion{1, 1};
    s.rebootSilenceMs = 200;
    SimFpga f0 = SimMainFpga();
    f0.versionAfterWrite = SimVersion{3, 5};
    f0.luts[0].versionAfterWrite = SimVersion{5, 7};
    f0.luts[1].versionAfterWrite = SimVersion{7, 9};
    s.fpgas[0] = f0;
    SimFpga f2 = SimFpgaAt(kInterfaceSPIControl, 2, 0x30, kInterfaceSPIConfig, 2, 0x2000, {2, 0});
    f2.versionAfterWrite = SimVersion{2, 1};
    s.fpgas[2] = f2;
    s.configBlocks[{0, 0}] = QByteArray(blockLength, '\x11');
    return s;
}

} // namespace update_fixture
