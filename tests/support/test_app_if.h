// Application interface and error report of the tests that run an engine without the window.
#pragma once

#include "app_if.h"
#include "error_report_if.h"

#include <QString>
#include <QStringList>

#include <functional>

// Keeps the messages meant for the user.
class TestErrorReport : public CErrorReportIF {
public:
    void PostUserMessage(QString message) override { messages << message; }
    QStringList messages;
};

// Records the engine's notices in order and lets a test play the shell's part on a type
// announcement (the window replaces its model on every one).
class TestAppIF : public CAppIF {
    Q_OBJECT
public:
    explicit TestAppIF(QString resourcePath);

    void ChangeModuleType() override;
    void NewConnection() override;
    void DisConnection() override;
    bool IsManufacturingMode() const override { return manufacturing; }
    bool IsDevelopmentMode() const override { return development; }
    // A new catalogue reader each call, or none when makeModuleTypeReader is cleared.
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
