// The desktop program's application interface.
#include "mac_if.h"

#include "app_version.h"
#include "assemblies_xml.h"
#include "mac_serial_if.h"
#include "mirova_notifier.h"
#include "module_type_xml.h"
#include "resource_folder.h"
#include "run_mode.h"

#include <QStringList>

MacIF::MacIF(QObject* parent)
    : CAppIF(parent)
    , mResourcePath(ResourceFolder()) {
    mHandlers.deviceAdded = [this] { emit DeviceAddedSignal(); };
    mHandlers.deviceRemoved = [this] { emit DeviceRemovedSignal(); };
    mNotifier = std::make_unique<MirovaNotifier>(&MacIF::DeviceNotifierCallback, this);
    // Without a watch the program still finds converters by discovery, so the result of the
    // installation does not matter here.
    mNotifier->Install(nullptr);
}

// The watch is removed here (it must go on the thread that installed it, the GUI thread, where
// the window deletes this interface).
MacIF::~MacIF() = default;

void MacIF::DeviceNotifierCallback(unsigned long message, void* refcon) {
    auto* self = static_cast<MacIF*>(refcon);
    DeviceMessageCallback(message, self ? &self->mHandlers : nullptr);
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

QString MacIF::FontStyleSheet() {
    return QStringLiteral("font: 13pt \"Lucida Grande\";");
}

QString MacIF::GetFont() const {
    return FontStyleSheet();
}

QString MacIF::GetAppLevelCustomStyle() const {
    return tr("");
}

QString MacIF::GetDeviceUICustomStyle() const {
    return tr("");
}

QString MacIF::GetAppVersionNumber() const {
    // The project version stands in for a bundle version: major.minor.patch.build.
    return VersionText(AppVersion(), IsDevelopmentMode());
}

QString MacIF::VersionText(const QString& version, bool development) {
    const QStringList parts = version.split('.', Qt::KeepEmptyParts);
    const auto part = [&parts](int i) { return parts.value(i); };
    if (development)
        return QString("v%1.%2.%3 Build #%4").arg(part(0), part(1), part(2), part(3));
    return QString("v%1.%2.%3").arg(part(0), part(1), part(2));
}
