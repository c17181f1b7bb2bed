// The application interface of the desktop build.
#include "mac_if.h"

#include "app_version.h"
#include "assemblies_xml.h"
#include "device_message.h"
#include "mac_serial_if.h"
#include "mirova_notifier.h"
#include "module_type_xml.h"
#include "resource_folder.h"
#include "run_mode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

MacIF::MacIF(QObject* parent)
    : CAppIF(parent)
    , mResourcePath(ResourceFolder()) {
    mNotifier = std::make_unique<MirovaNotifier>(&MacIF::DeviceNotifierCallback, this);
    mNotifier->Install(nullptr);
}

MacIF::~MacIF() {
    mNotifier->Uninstall();
}

void MacIF::DeviceNotifierCallback(unsigned long message, void* refcon) {
    auto* self = static_cast<MacIF*>(refcon);
    if (self == nullptr) {
        qDebug("DeviceNotifierCallback - NULL refcon\n");
        return;
    }
    if (message == kDeviceMessageTerminated) {
        emit self->DeviceRemovedSignal();
    } else if (message == kDeviceMessageArrived) {
        emit self->DeviceAddedSignal();
    }
}

void MacIF::ChangeModuleType() {
    emit ChangeModuleTypeSignal();
}

void MacIF::NewConnection() {
    emit NewConnectionSignal();
}

void MacIF::DisConnection() {}

bool MacIF::IsManufacturingMode() const {
    return IsManufactureMode();
}

bool MacIF::IsDevelopmentMode() const {
    return IsDeveloperMode();
}

CModuleTypeXMLIF* MacIF::GetModuleTypeXMLObject() const {
    return new CModuleTypeXML();
}

CAssembliesXMLIF* MacIF::GetAssembliesXMLObject() const {
    return new CAssembliesXML();
}

CSerialIF* MacIF::GetSerialIF() const {
    return new MacSerialIF();
}

QString MacIF::GetResourcePath() const {
    return mResourcePath;
}

QString MacIF::GetFont() const {
    return "font: 13pt \"Lucida Grande\";";
}

QString MacIF::GetAppLevelCustomStyle() const {
    return tr("");
}

QString MacIF::GetDeviceUICustomStyle() const {
    return tr("");
}

// "v1.2.3", and in developer mode "v1.2.3 Build #4", from the four-part version.
QString MacIF::GetAppVersionNumber() const {
    const QStringList parts = AppVersion().split('.');
    auto part = [&parts](int i) { return i < parts.size() ? parts[i] : QString(); };
    if (IsDevelopmentMode()) {
        return QString("v%1.%2.%3 Build #%4").arg(part(0), part(1), part(2), part(3));
    }
    return QString("v%1.%2.%3").arg(part(0), part(1), part(2));
}
