// The user's preferences store, opened only when its files are regular files or none.
#include "preferences_store.h"

#include "user_file.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char* kOrganization = "QYR";
constexpr const char* kApplication = "QYR Dalvor";

} // namespace

PreferencesStore::PreferencesStore() {
    for (const QString& path : UserFiles()) {
        const QString notRegular = user_file::NotRegular(path);
        if (!notRegular.isEmpty()) {
            mRefusal = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), notRegular);
            return;
        }
    }
    mSettings = std::make_unique<QSettings>(QSettings::UserScope, kOrganization, kApplication);
}

PreferencesStore::~PreferencesStore() = default;

QVariant PreferencesStore::value(const QString& key, const QVariant& defaultValue) const {
    return mSettings != nullptr ? mSettings->value(key, defaultValue) : defaultValue;
}

void PreferencesStore::setValue(const QString& key, const QVariant& value) {
    if (mSettings != nullptr) {
        mSettings->setValue(key, value);
    }
}

QStringList PreferencesStore::UserFiles() {
    // Where the settings of user scope keep their files.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    const QString organization = folder + QLatin1Char('/') + QLatin1String(kOrganization);
    return {organization + QLatin1Char('/') + QLatin1String(kApplication) + QStringLiteral(".conf"),
            organization + QStringLiteral(".conf")};
}
