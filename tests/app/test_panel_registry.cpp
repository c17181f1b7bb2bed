// Every type with a panel of its own, as the registry lists it: its model, its shipped
// catalogue entry describing the block that model exchanges, its form on its own page.
#include "catalogue_files.h"
#include "cmd_engine.h"
#include "panel.h"
#include "panel_registry.h"
#include "window_rig.h"

#include "assemblies.h"
#include "assemblies_xml.h"
#include "assembly.h"
#include "catalogue_file.h"
#include "config_block_if.h"
#include "fpga_info.h"
#include "module_type.h"
#include "module_type_xml.h"
#include "module_types.h"
#include "parameter_block.h"
#include "test_app_if.h"

#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The types with a panel of their own other than the generic one.
void AddModelRows() {
    QTest::addColumn<int>("type");
    for (int t = 1; t < PanelRegistry::RowCount(); ++t) {
        if (PanelRegistry::Row(t).HasPanel()) {
            QTest::newRow(qPrintable(CModuleType::GetModuleTypeIDName(ModuleTypeID(t)))) << t;
        }
    }
}

} // namespace

class TestPanelRegistry : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateConfig(mConfig)); }

    // The shipped catalogue describes the type: its assembly file and module type file load,
    // FPGA 0 sits on the SPI control bus and its block 0 is as long as the model's block. We
    // ship no image, so the release names none.
    void catalogueEntry_data() { AddModelRows(); }
    void catalogueEntry() {
        QFETCH(int, type);
        const ModuleTypeID id = static_cast<ModuleTypeID>(type);
        const PanelRow& row = PanelRegistry::Row(type);
        QVERIFY(row.createModel != nullptr);
        TestAppIF app(ShippedResources());
        TestErrorReport reporter;
        CCmdEngine engine(app.GetSerialIF(), reporter, app, kModuleUnknown);
        const SettingWriter::Owned owned = row.createModel(engine);
        const std::unique_ptr<CConfigBlockIF>& model = owned.model;
        QVERIFY(model != nullptr);
        // The copy the panels are shown is of the model's own type and reads alike.
        QVERIFY(owned.copy != nullptr);
        const std::unique_ptr<const CConfigBlockIF> copy = owned.copy(*model);
        QCOMPARE(typeid(*copy), typeid(*model));
        QCOMPARE(copy->GetBlockLength(), model->GetBlockLength());
        QCOMPARE(int(model->GetFPGAID()), 0);
        QCOMPARE(int(model->GetBlockID()), 0);

        CModuleTypes types(ShippedResources());
        types.FindTypes();
        QVERIFY(types.IsModuleTypeIDInList(id));

        CAssembliesXML assemblyFile;
        QVERIFY(assemblyFile.load(QString(), types.GetPath(id) + "assembly.xml"));
        QVERIFY2(!assemblyFile.HasError(), qPrintable(assemblyFile.TakeError()));
        QCOMPARE(assemblyFile.GetModuleTypeID(), id);
        CAssemblies assemblies;
        assemblies.LoadDefinitions(assemblyFile);
        const CAssembly* assembly = assemblies.GetAssembly();
        QVERIFY(assembly);
        // The KAVELO's latest release is 2.0, the first whose LUT flash the program writes.
        QCOMPARE(assembly->GetReleaseVersion()->GetVersionStr(),
                 QString(id == kModuleKavelo ? "2.0" : "1.0"));
        QStringList files;
        assembly->GetListOfCandidateFiles(files);
        files.removeAll(QString());
        QCOMPARE(files, QStringList());

        const QString moduleTypePath =
            ResolveCatalogueFile(ShippedResources(), assembly->GetModuleTypeFilename(), nullptr);
        QVERIFY2(!moduleTypePath.isEmpty(), qPrintable(assembly->GetModuleTypeFilename()));
        CModuleTypeXML moduleTypeFile;
        QVERIFY(moduleTypeFile.load(QString(), moduleTypePath));
        QVERIFY2(!moduleTypeFile.HasError(), qPrintable(moduleTypeFile.TakeError()));
        QCOMPARE(moduleTypeFile.GetModuleTypeID(), id);
        CModuleType module;
        module.LoadModuleTypeDefinition(moduleTypeFile, moduleTypePath);
        const CFPGAInfo* fpga = module.GetFPGAInfo(0);
        QVERIFY(fpga);
        QCOMPARE(fpga->GetInterfaceID(), kInterfaceSPIControl);
        const CParameterBlock* block = fpga->GetConfigBlock(0);
        QVERIFY(block);
        QCOMPARE(int(block->GetLength()), int(model->GetBlockLength()));
    }

    // The window builds the type's panel on the type's own page, with its form and shared tabs.
    void panelOnItsPage_data() { AddModelRows(); }
    void panelOnItsPage() {
        QFETCH(int, type);
        const auto window = OpenWindow(0);
        const Panel& panel = window->Panels().PanelFor(type);
        QCOMPARE(panel.Type(), type);
        QCOMPARE(panel.Page(), window->MainUi().*PanelRegistry::Row(type).page);
        QVERIFY(panel.Page() != window->MainUi().mUnknownWidget);
        const SharedTabs& tabs = panel.Widgets();
        QVERIFY(tabs.tabs != nullptr && tabs.tabs->count() > 2);
        QVERIFY(panel.Page()->isAncestorOf(tabs.tabs));
        QVERIFY(tabs.progress && tabs.updateMessage && tabs.caption && tabs.update);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(tabs.info[i] && tabs.infoSet[i] && tabs.infoRecall[i]);
        }
    }

    // The longest update messages stay inside every panel's update message label, shown in
    // the window with the form fonts: a successful update's with why the installed release is
    // unknown, and a failed update's with what to do.
    void updateMessagesFit_data() {
        AddModelRows();
        QTest::newRow("generic") << int(kModuleUnknown);
    }
    void updateMessagesFit() {
        QFETCH(int, type);
        const auto window = OpenWindow(0);
        window->Panels().SelectDeviceUi(type);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QLabel* label = window->Panels().PanelFor(type).Widgets().updateMessage;
        for (const QString& text :
             {QString("Connection in progress - Module reconnect FAILED!!"),
              QString("Module reconnect FAILED! SN000002 answered instead of SN000001."),
              QString("The release names no image file for Lookup Table id=0 of FPGA id=0."),
              QString("The image file \"images/vog3d/vog3d_fpga0.bit\" is too large (65536 "
                      "bytes, at most 65535)."),
              QString("Update Succeeded\nThe converter reports release 10.10, but control "
                      "application 10.10 (10.11 in the release) and FPGA 0 at 10.10 (10.11 in the "
                      "release)."),
              QString("Update Failed: Error=-23. After the restart the converter OTHER001 "
                      "answered instead of SN000001, the converter being updated; nothing was "
                      "written to it. Connect SN000001 and run the update again.")}) {
            label->setText(text);
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(text));
        }
    }
};

QTEST_MAIN(TestPanelRegistry)

#include "test_panel_registry.moc"
