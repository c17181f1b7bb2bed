// The shipped catalogue entries of the VOG-3G and VOG-3D load with the catalogue's readers
// and describe the block each model exchanges.
#include "model_rig.h"
#include "vog.h"
#include "vog3d.h"

#include "assemblies.h"
#include "assemblies_xml.h"
#include "assembly.h"
#include "catalogue_file.h"
#include "fpga_info.h"
#include "module_type.h"
#include "module_type_xml.h"
#include "module_types.h"
#include "parameter_block.h"

#include <QtTest>

// Finds a module type in the shipped resources, follows its assembly.xml to the module type file,
// and from there reaches configuration block 0 of FPGA 0, whose length must match the model's
// kBlockLength. The steps form a chain: the path found by CModuleTypes locates the assembly file,
// the assembly names the module type file, and that file fills the CModuleType. entry_data
// supplies one row for each model and entry runs once per row, so a failing check ends that
// model's run alone.
class TestVogCatalogue : public QObject {
    Q_OBJECT
private slots:
    void entry_data();
    void entry();
};

void TestVogCatalogue::entry_data() {
    // The id travels as an int, so the enum needs no metatype of its own; entry casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("blockLength");
    QTest::newRow("VOG-3G") << int(kModuleVog3G) << "types/vog/" << int(CVog::kBlockLength);
    QTest::newRow("VOG-3D") << int(kModuleVog3D) << "types/vog3d/" << int(CVog3d::kBlockLength);
}

void TestVogCatalogue::entry() {
    QFETCH(int, type);
    QFETCH(QString, folder);
    QFETCH(int, blockLength);
    const ModuleTypeID id = static_cast<ModuleTypeID>(type);

    CModuleTypes types(ShippedResources());
    types.FindTypes();
    QVERIFY(types.IsModuleTypeIDInList(id));
    QVERIFY2(types.GetPath(id).endsWith(folder), qPrintable(types.GetPath(id)));

    CAssembliesXML assemblyFile;
    QVERIFY(assemblyFile.load(QString(), types.GetPath(id) + "assembly.xml"));
    // Loading and recorded errors are checked apart, so a file that loads but records an error
    // fails with that error's text.
    QVERIFY2(!assemblyFile.HasError(), qPrintable(assemblyFile.TakeError()));
    QCOMPARE(assemblyFile.GetModuleTypeID(), id);
    CAssemblies assemblies;
    assemblies.LoadDefinitions(assemblyFile);
    const CAssembly* assembly = assemblies.GetAssembly();
    QVERIFY(assembly);
    QCOMPARE(assembly->GetReleaseVersion()->GetVersionStr(), QString("1.0"));

    // We ship no image: the build names none (an empty name is no image).
    QStringList files;
    assembly->GetListOfCandidateFiles(files);
    files.removeAll(QString());
    QCOMPARE(files, QStringList());

    const QString moduleTypePath =
        ResolveCatalogueFile(ShippedResources(), assembly->GetModuleTypeFilename(), nullptr);
    // An empty path means the name did not resolve; the message then shows the name.
    QVERIFY2(!moduleTypePath.isEmpty(), qPrintable(assembly->GetModuleTypeFilename()));
    CModuleTypeXML moduleTypeFile;
    QVERIFY(moduleTypeFile.load(QString(), moduleTypePath));
    QVERIFY2(!moduleTypeFile.HasError(), qPrintable(moduleTypeFile.TakeError()));
    QCOMPARE(moduleTypeFile.GetModuleTypeID(), id);

    CModuleType module;
    module.LoadModuleTypeDefinition(moduleTypeFile, moduleTypePath);
    const CFPGAInfo* fpga = module.GetFPGAInfo(0);
    QVERIFY(fpga);
    const CParameterBlock* block = fpga->GetConfigBlock(0);
    QVERIFY(block);
    QCOMPARE(int(block->GetLength()), blockLength);
    QCOMPARE(fpga->GetInterfaceID(), kInterfaceSPIControl);
}

QTEST_APPLESS_MAIN(TestVogCatalogue)
#include "test_vog_catalogue.moc"
