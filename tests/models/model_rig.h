// Test rig of the models: an engine over the shipped catalogue, offline or connected to the
// simulated converter on a pseudo-terminal, with the model the shell would attach.
#pragma once

#include "app_if.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "error_report_if.h"
#include "sim_converter.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The resource folder of the source tree: the catalogue the program ships.
QString ShippedResources();

class RigAppIF : public CAppIF {
    Q_OBJECT
public:
    explicit RigAppIF(QString resourcePath)
        : m_resourcePath(std::move(resourcePath)) {}

    // Runs onChangeModuleType, as the window replaces its model on every announcement.
    void ChangeModuleType() override;
    void NewConnection() override {}
    void DisConnection() override {}
    bool IsManufacturingMode() const override { return false; }
    bool IsDevelopmentMode() const override { return false; }
    CModuleTypeXMLIF* GetModuleTypeXMLObject() const override;
    CAssembliesXMLIF* GetAssembliesXMLObject() const override;
    CSerialIF* GetSerialIF() const override;
    QString GetResourcePath() const override { return m_resourcePath; }
    QString GetFont() const override { return QString(); }
    QString GetAppLevelCustomStyle() const override { return QString(); }
    QString GetDeviceUICustomStyle() const override { return QString(); }
    QString GetAppVersionNumber() const override { return QString(); }

    std::function<void()> onChangeModuleType;

private:
    QString m_resourcePath;
};

class RigErrorReport : public CErrorReportIF {
public:
    void PostUserMessage(QString) override {}
};

// An engine over the shipped catalogue and a closed port: models built on it pack, unpack,
// save and load; their setters find no module and write nothing.
class OfflineRig {
public:
    OfflineRig();
    ~OfflineRig();

    RigAppIF app;
    RigErrorReport reporter;
    std::unique_ptr<CCmdEngine> engine;
};

// A model type the rig attaches: built with FPGA 0 and block 0, as the window does.
using ModelFactory = std::function<std::unique_ptr<CConfigBlockIF>(CCmdEngine&)>;

// The simulated converter of one module type with its configuration block, and the engine
// connected to it; the model is created and attached on the type announcement.
class SimRig {
public:
    SimRig(unsigned char moduleType, const QByteArray& block, ModelFactory factory);
    ~SimRig();

    // Starts the simulator, opens its port and connects: the engine's result.
    int connect();
    CConfigBlockIF* model() const { return m_model.get(); }

    SimConverter sim;
    RigAppIF app;
    RigErrorReport reporter;
    std::unique_ptr<CCmdEngine> engine;

private:
    ModelFactory m_factory;
    std::unique_ptr<CConfigBlockIF> m_model;
};

// Hex text of bytes, "00 20 00 00".
QString Hex(const QByteArray& bytes);
