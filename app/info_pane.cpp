// The Info tab's fields, identity writes and recall texts.
#include "info_pane.h"

#include "assembly.h"
#include "cmd_engine.h"
#include "module_type.h"
#include "run_mode.h"
#include "setting_writer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

// Samples of the maker's numbering for a first manufacturing run.
constexpr const char* kDefaultAssembly = "104562-R1";
constexpr const char* kDefaultSerial = "A10001";

void SetUnlessFocused(QLineEdit* field, const QString& text) {
    if (!field->hasFocus()) {
        field->setText(text);
    }
}

} // namespace

InfoPane::InfoPane(Window window, QObject* parent)
    : QObject(parent)
    , mWindow(std::move(window)) {}

bool InfoPane::IsConnected() const {
    const CCmdEngine* engine = mWindow.engine();
    return engine != nullptr && engine->IsConnected();
}

void InfoPane::UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                              QLineEdit* serial) {
    if (!IsConnected()) {
        type->setText(QString());
        name->setText(QString());
        assembly->setText(QString());
        serial->setText(QString());
        return;
    }
    const auto description = mWindow.engine()->ModuleSnapshot();
    const CModuleType& module = *description;
    SetUnlessFocused(type, CModuleType::GetModuleTypeIDName(module.GetModuleTypeID()));
    SetUnlessFocused(name, module.GetModuleName());
    SetUnlessFocused(assembly, module.GetBoardAssembly());
    SetUnlessFocused(serial, module.GetSerial());
}

void InfoPane::SetInfoModuleName(QLineEdit* name) {
    const QString text = name->text();
    mDeviceNamePref = text;
    QComboBox* selector = mWindow.deviceSelector();
    const QVariant port = selector->currentData();
    // The selector names the module by its new name once it holds it.
    QueueIdentityWrite(
        [text](CCmdEngine& engine) { return int(engine.SetModuleName(text)); },
        [this, selector, port, text](int result) {
            if (result != 0) {
                mWindow.say(QString("Set Module Name failed with error %1").arg(result));
                return;
            }
            const int index = port.isValid() ? selector->findData(port) : -1;
            if (index >= 0) {
                selector->setItemText(index, QString("Port:%1 (%2)").arg(port.toInt()).arg(text));
            }
        });
}

void InfoPane::QueueIdentityWrite(std::function<int(CCmdEngine&)> write,
                                  std::function<void(int result)> written) {
    // Without a connection nothing is written; the refresh shows the module's fields.
    if (!IsConnected()) {
        written(0);
        mWindow.refresh();
        return;
    }
    auto result = std::make_shared<int>(CCmdEngine::kModuleTimedOut);
    CCmdEngine* engine = mWindow.engine();
    engine->Post([engine, result, write = std::move(write)] { *result = write(*engine); }, this,
                 [this, result, written = std::move(written)] {
                     written(*result);
                     mWindow.refresh();
                 });
}

int InfoPane::ParseModuleTypeText(const QString& text) {
    const QString upper = text.toUpper();
    for (int id = 1; id < kModuleTypeCount; ++id) {
        // Types 34 to 36 are chosen by number only.
        if (id == kModuleKv3gQxA || id == kModuleVoPyx12G || id == kModulePyx12GT2) {
            continue;
        }
        const QString name = CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(id));
        if (upper == tr(name.toUtf8().constData())) {
            return id;
        }
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok && number >= 0 && number < kModuleTypeCount) {
        return number;
    }
    return -1;
}

void InfoPane::SetInfoModuleType(QLineEdit* type) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString text = type->text();
    mDeviceTypePref = text;
    const int id = ParseModuleTypeText(text);
    const CAssembly* assembly = mWindow.release();
    if (id < 0) {
        // Never a silent type 0: a mistyped name is refused.
        mWindow.say(QString("Invalid value for module type ID (%1)").arg(text));
    } else if (assembly == nullptr) {
        mWindow.say(tr("No release assembly is available for the selected module type."));
    } else if (CCmdEngine* engine = mWindow.engine()) {
        // The type write writes every block too; the search that follows it finds the module
        // as it is now.
        auto result = std::make_shared<int>(CCmdEngine::kModuleTimedOut);
        const CVersion release = *assembly->GetReleaseVersion();
        mWindow.writer()->Post(
            [engine, result, id, release](CConfigBlockIF*) {
                *result = engine->SetModuleType(static_cast<ModuleTypeID>(id), release);
            },
            [this, result] {
                if (*result != 0) {
                    mWindow.say(
                        QString("Set Module Type ID command failed with error %1").arg(*result));
                }
                mWindow.rediscover();
            });
        return;
    }
    mWindow.rediscover();
}

void InfoPane::SetInfoAssemblyId(QLineEdit* assembly) {
    WriteManufacturingText(assembly->text(), mDeviceAssemblyPref, "Set Assembly ID",
                           [](CCmdEngine& engine, const QString& text) {
                               return int(engine.SetBoardAssemblyID(text));
                           });
}

void InfoPane::SetInfoSn(QLineEdit* serial) {
    WriteManufacturingText(
        serial->text(), mDeviceSerialNumberPref, "Set Serial ID",
        [](CCmdEngine& engine, const QString& text) { return int(engine.SetSerialID(text)); });
}

void InfoPane::WriteManufacturingText(const QString& text, QString& pref, const QString& what,
                                      int (*write)(CCmdEngine&, const QString&)) {
    if (!IsManufactureMode()) {
        return;
    }
    pref = text;
    QueueIdentityWrite([text, write](CCmdEngine& engine) { return write(engine, text); },
                       [this, what](int result) {
                           if (result != 0) {
                               mWindow.say(
                                   QString("%1 failed with error %2").arg(what).arg(result));
                           }
                       });
}

void InfoPane::SetInfoField(InfoField field, QLineEdit* edit) {
    switch (field) {
    case InfoField::kName:
        SetInfoModuleName(edit);
        break;
    case InfoField::kType:
        SetInfoModuleType(edit);
        break;
    case InfoField::kAssembly:
        SetInfoAssemblyId(edit);
        break;
    case InfoField::kSerial:
        SetInfoSn(edit);
        break;
    }
}

void InfoPane::RecallInfoField(InfoField field, QLineEdit* edit) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString* remembered[] = {&mDeviceNamePref, &mDeviceTypePref, &mDeviceAssemblyPref,
                                   &mDeviceSerialNumberPref};
    edit->setText(*remembered[static_cast<int>(field)]);
}

void InfoPane::ReadPreferences(const QSettings& settings) {
    if (!IsManufactureMode()) {
        return;
    }
    mDeviceNamePref = settings.value("mDeviceNamePref", "VOG-3G").toString();
    mDeviceTypePref = settings.value("mDeviceTypePref", "VOG-3G").toString();
    mDeviceAssemblyPref = settings.value("mDeviceAssemblyPref", kDefaultAssembly).toString();
    mDeviceSerialNumberPref = settings.value("mDeviceSerialNumberPref", kDefaultSerial).toString();
}

void InfoPane::WritePreferences(QSettings& settings) const {
    if (!IsManufactureMode()) {
        return;
    }
    settings.setValue("mDeviceNamePref", mDeviceNamePref);
    settings.setValue("mDeviceTypePref", mDeviceTypePref);
    settings.setValue("mDeviceAssemblyPref", mDeviceAssemblyPref);
    settings.setValue("mDeviceSerialNumberPref", mDeviceSerialNumberPref);
}
