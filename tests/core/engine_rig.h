// Test rig of the command engine: a catalogue in a temporary folder, a test application
// interface, a small block model and the simulated converter on a pseudo-terminal.
#pragma once

#include "app_if.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "error_report_if.h"
#include "serial_if.h"
#include "sim_converter.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A catalogue below a temporary resource folder.
class CatalogueFixture {
public:
    struct Release {
        QString version;        // "1.0"
        QString moduleTypeFile; // relative to the resource folder, taken as it stands
    };

    CatalogueFixture();
    QString root() const { return m_dir.path(); }
    // Writes a file below the resource folder, creating its folders.
    void write(const QString& relativePath, const QByteArray& contents);
    // types/<folder>/assembly.xml naming typeName, one assembly per release (ids from 1).
    void addType(const QString& folder, const QString& typeName, const QList<Release>& releases);
    // The standard catalogue: VOG-3G in types/vog with release 1.0 (two FPGAs, file
    // types/vog/vog.xml) and release 2.0 (FPGA 0 only, types/vog/vog2.xml).
    void addStandard();

    static QByteArray moduleTypeFile(const QString& typeName, const QByteArray& fpgas);
    // FPGA 0: registers on SPI Control device 0, firmware on SPI Config device 1 at 0x1000,
    // revision at 0x20, LUT register 0x80100, block 0 of blockLength bytes, LUTs 0 and 1.
    static QByteArray fpga0(int blockLength = 16);
    // FPGA 1: JTAG device 2, firmware at 0 on JTAG device 2, revision at 0x30, block 0 of 4.
    static QByteArray fpga1();

private:
    QTemporaryDir m_dir;
};

// The simulator's view of the standard catalogue's hardware.
SimSettings StandardSimSettings(int blockLength = 16);

class TestErrorReport : public CErrorReportIF {
public:
    void PostUserMessage(QString message) override { messages << message; }
    QStringList messages;
};

// Application interface of the tests: records the engine's notices in order and lets a test
// play the shell's part on a type announcement.
class TestAppIF : public CAppIF {
    Q_OBJECT
public:
    explicit TestAppIF(QString resourcePath);

    void ChangeModuleType() override;
    void NewConnection() override;
    void DisConnection() override;
    bool IsManufacturingMode() const override { return manufacturing; }
    bool IsDevelopmentMode() const override { return development; }
    CModuleTypeXMLIF* GetModuleTypeXMLObject() const override;
    CAssembliesXMLIF* GetAssembliesXMLObject() const override;
    CSerialIF* GetSerialIF() const override;
    QString GetResourcePath() const override { return m_resourcePath; }
    QString GetFont() const override { return QString(); }
    QString GetAppLevelCustomStyle() const override { return QString(); }
    QString GetDeviceUICustomStyle() const override { return QString(); }
    QString GetAppVersionNumber() const override { return QString(); }

    bool manufacturing = false;
    bool development = false;
    bool makeModuleTypeReader = true;
    QStringList events; // "type", "new", "dis" in the order they came
    std::function<void()> onChangeModuleType;

private:
    QString m_resourcePath;
};

// A block model that keeps its block as bytes and reads and writes it whole.
class TestModel : public CConfigBlockIF {
public:
    TestModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID, int length);

    void ClearToFactoryDefaults() override;
    void Save(QSettings& settings) const override;
    void Load(QSettings& settings) override;
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override;
    // Writes the block to SPI Control device 0 from address 3 when directFPGA is set.
    int StreamOutFPGA(CCommProtocol& protocol) const override;

    QByteArray bytes;
    int streamIns = 0;
    bool directFPGA = false;
};

// The engine with every progress fraction it was given kept in order.
class RecordingEngine : public CCmdEngine {
public:
    using CCmdEngine::CCmdEngine;
    void SetProgress(float fraction) override;
    std::vector<float> progress;
};

// Simulator, catalogue, application interface and engine on the simulator's port.
class EngineRig {
public:
    explicit EngineRig(const SimSettings& settings = StandardSimSettings());
    ~EngineRig();

    // Creates the engine over a port opened on the simulator; false on failure.
    bool open();
    // Attaches a model at (fpga, block) on every type announcement, as the shell does.
    TestModel* attachOnAnnouncement(unsigned char fpgaID = 0, unsigned char blockID = 0,
                                    int length = 16);
    // The model the last announcement attached.
    TestModel* model() const { return models.empty() ? nullptr : models.back().get(); }
    // The requests the simulator received since the last clear, as hex texts.
    QStringList requests() const;
    // The first byte of each request since the last clear.
    QList<int> codes() const;

    CatalogueFixture catalogue;
    SimConverter sim;
    TestErrorReport reporter;
    std::unique_ptr<TestAppIF> app;
    std::unique_ptr<RecordingEngine> engine;
    std::vector<std::unique_ptr<TestModel>> models;
};

// Hex text of bytes, "80 00 03".
QString Hex(const QByteArray& bytes);
