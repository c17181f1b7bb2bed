// The application interface of the desktop program: run mode, catalogue readers, serial port,
// resource folder, style texts, version text, and the converters' USB arrivals and removals.
#pragma once

#include "app_if.h"
#include "device_message.h"

#include <QString>

#include <memory>

class MirovaNotifier;

class MacIF : public CAppIF {
    Q_OBJECT
public:
    // Fixes the resource folder and installs the USB watch on the calling (GUI) thread.
    // Converters attached already are announced during construction, before anyone can have
    // connected to DeviceAddedSignal(); the caller starts its first discovery itself.
    explicit MacIF(QObject* parent = nullptr);
    ~MacIF() override;
    MacIF(const MacIF&) = delete;
    MacIF& operator=(const MacIF&) = delete;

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
    // What GetFont gives, before any interface object exists (the window's forms are built
    // under it).
    static QString FontStyleSheet();
    QString GetAppLevelCustomStyle() const override;
    QString GetDeviceUICustomStyle() const override;
    QString GetAppVersionNumber() const override;

    // The USB watch's callback; refcon is the MacIF. A converter's arrival raises
    // DeviceAddedSignal(), a watched converter's removal DeviceRemovedSignal(), any other
    // message nothing; a null refcon is logged and ignored.
    static void DeviceNotifierCallback(unsigned long message, void* refcon);

    // The version text of a dotted version: "v1.2.3", or "v1.2.3 Build #4" for development.
    // Missing parts count as empty texts ("1.5" gives "v1.5.").
    static QString VersionText(const QString& version, bool development);

private:
    // What the watch's messages do; outlives the watch, which is declared after it.
    DeviceMessageHandlers mHandlers;
    QString mResourcePath;
    std::unique_ptr<MirovaNotifier> mNotifier;
};
