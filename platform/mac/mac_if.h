// The application interface of the desktop build: run mode, readers, serial port, resource
// folder, style texts, version, and the converters' USB arrival and removal.
#pragma once

#include "app_if.h"

#include <QString>

#include <memory>

class MirovaNotifier;

class MacIF : public CAppIF {
    Q_OBJECT
public:
    explicit MacIF(QObject* parent = nullptr);
    ~MacIF() override;

    void ChangeModuleType() override;
    void NewConnection() override;
    void DisConnection() override;
    bool IsManufacturingMode() const override;
    bool IsDevelopmentMode() const override;
    CModuleTypeXMLIF* GetModuleTypeXMLObject() const override;
    CAssembliesXMLIF* GetAssembliesXMLObject() const override;
    CSerialIF* GetSerialIF() const override;
    QString GetResourcePath() const override;
    QString GetFont() const override;
    QString GetAppLevelCustomStyle() const override;
    QString GetDeviceUICustomStyle() const override;
    QString GetAppVersionNumber() const override;

    // The USB watch's callback; refcon is the MacIF.
    static void DeviceNotifierCallback(unsigned long message, void* refcon);

private:
    std::unique_ptr<MirovaNotifier> mNotifier;
    QString mResourcePath;
};
