// What the command engine needs from the application around it: notices, run mode, readers,
// serial port factory, resource folder and style texts.
#pragma once

#include <QObject>
#include <QString>

class CAssembliesXMLIF;
class CModuleTypeXMLIF;
class CSerialIF;

class CAppIF : public QObject {
    Q_OBJECT
public:
    explicit CAppIF(QObject* parent = nullptr)
        : QObject(parent) {}
    ~CAppIF() override = default;

    // Raises ChangeModuleTypeSignal(): the engine announced the connected module's type.
    virtual void ChangeModuleType() = 0;
    // Raises NewConnectionSignal(): the engine has finished connecting to a module.
    virtual void NewConnection() = 0;
    // Notice that the engine disconnected.
    virtual void DisConnection() = 0;
    // Run mode manufacturing or above.
    virtual bool IsManufacturingMode() const = 0;
    // Run mode developer or above.
    virtual bool IsDevelopmentMode() const = 0;
    // A new module type file reader; the caller deletes it.
    virtual CModuleTypeXMLIF* GetModuleTypeXMLObject() const = 0;
    // A new assembly file reader; the caller deletes it.
    virtual CAssembliesXMLIF* GetAssembliesXMLObject() const = 0;
    // A new, closed serial port; the caller owns it.
    virtual CSerialIF* GetSerialIF() const = 0;
    // The folder that holds the catalogue, the images and the manuals.
    virtual QString GetResourcePath() const = 0;
    virtual QString GetFont() const = 0;
    virtual QString GetAppLevelCustomStyle() const = 0;
    virtual QString GetDeviceUICustomStyle() const = 0;
    virtual QString GetAppVersionNumber() const = 0;

signals:
    void DeviceAddedSignal();
    void DeviceRemovedSignal();
    void NewConnectionSignal();
    void ChangeModuleTypeSignal();
};
