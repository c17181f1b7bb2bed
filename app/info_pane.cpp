// The Info tab's fields, identity writes and recall texts.
#include "info_pane.h"

#include "assembly.h"
#include "cmd_engine.h"
#include "module_type.h"
#include "preferences_store.h"
#include "run_mode.h"
#include "setting_writer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

// Samples of the maker's numbering for a first manufacturing run.
constexpr const char* kDefaultAssembly = "104562-R1";
constexpr const char* kDefaultSerial = "A10001";

// A refresh can arrive while the user is typing, so the focused field keeps its half-typed text.
// It shows the module's value again only at the first update after the focus has left it.
void SetUnlessFocused(QLineEdit* field, const QString& text) {
    if (!field->hasFocus()) {
        field->setText(text);
    }
}

} // namespace

InfoPane::InfoPane(CCmdEngine& engine, SettingWriter& writer, QComboBox& selector, QObject* parent)
    : QObject(parent)
    , mEngine(engine)
    , mWriter(writer)
    , mSelector(selector) {}

// Only the pointer is kept, so the release must outlive its use here, until the next call replaces
// it. SetInfoModuleType reads it when a type is set, and null makes it refuse the write.
void InfoPane::ReleaseChosen(int, const CAssembly* release) {
    mRelease = release;
}

// The enum value is the index, so the array must stay in the numeric order of InfoField, and a
// field must lie within 0 to 3. The reference leads to the member itself, which lets SetRecallText
// assign through it.
QString& InfoPane::Recall(InfoField field) {
    QString* remembered[] = {&mDeviceNamePref, &mDeviceTypePref, &mDeviceAssemblyPref,
                             &mDeviceSerialNumberPref};
    return *remembered[static_cast<int>(field)];
}

const QString& InfoPane::RecallText(InfoField field) const {
    // The cast lets the const reader share the one lookup table; nothing is modified through it.
    return const_cast<InfoPane*>(this)->Recall(field);
}

void InfoPane::SetRecallText(InfoField field, const QString& text) {
    Recall(field) = text;
}

// Each field unless it has keyboard focus; all empty without a connection.
void InfoPane::UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                              QLineEdit* serial) {
    // This clears by setText directly, so even a focused field is emptied when the connection is
    // gone.
    if (!mEngine.IsConnected()) {
        type->setText(QString());
        name->setText(QString());
        assembly->setText(QString());
        serial->setText(QString());
        return;
    }
    // Held in a local so that the reference below stays valid and all four fields come from the
    // same snapshot.
    const auto description = mEngine.ModuleSnapshot();
    const CModuleType& module = *description;
    SetUnlessFocused(type, CModuleType::GetModuleTypeIDName(module.GetModuleTypeID()));
    SetUnlessFocused(name, module.GetModuleName());
    SetUnlessFocused(assembly, module.GetBoardAssembly());
    SetUnlessFocused(serial, module.GetSerial());
}

void InfoPane::SetInfoModuleName(QLineEdit* name) {
    const QString text = name->text();
    // Remembered before the write and in every run mode, unlike the other three fields, so a name
    // whose write fails can still be recalled.
    mDeviceNamePref = text;
    QComboBox* selector = &mSelector;
    // The port is taken now, because the selection may have changed by the time the write ends.
    // The entry is then looked up by this port, not by the current index.
    const QVariant port = selector->currentData();
    // The selector names the module by its new name once it holds it.
    QueueIdentityWrite(
        [text](CCmdEngine& engine) { return int(engine.SetModuleName(text)); },
        [this, selector, port, text](int result) {
            if (result != 0) {
                emit Say(QString("Set Module Name failed with error %1").arg(result));
                return;
            }
            // An entry that has left the selector gives -1 and nothing is renamed. For example,
            // port 3 with the new name Lab becomes "Port:3 (Lab)".
            const int index = port.isValid() ? selector->findData(port) : -1;
            if (index >= 0) {
                selector->setItemText(index, QString("Port:%1 (%2)").arg(port.toInt()).arg(text));
            }
        });
}

// On both paths written runs before IdentityWritten, so a failure is said before the refresh.
// Without a connection both happen before this method returns, so callers must not count on a
// later callback.
void InfoPane::QueueIdentityWrite(std::function<int(CCmdEngine&)> write,
                                  std::function<void(int result)> written) {
    // Without a connection nothing is written (a success); the refresh shows the module's
    // fields.
    if (!mEngine.IsConnected()) {
        written(0);
        emit IdentityWritten();
        return;
    }
    // The two callbacks share this value, since the first cannot return anything to the second. It
    // starts as a timeout, so a completion without a stored result counts as a failure.
    auto result = std::make_shared<int>(CCmdEngine::kModuleTimedOut);
    CCmdEngine* engine = &mEngine;
    engine->Post([engine, result, write = std::move(write)] { *result = write(*engine); }, this,
                 [this, result, written = std::move(written)] {
                     written(*result);
                     emit IdentityWritten();
                 });
}

// A catalogue name (any case, not those of 0, 34, 35, 36) or a decimal number 0 to 41.
int InfoPane::ParseModuleTypeText(const QString& text) {
    const QString upper = text.toUpper();
    // Starts at 1, so type 0 can be reached only by its number. Only the input is upper-cased, so
    // a name matches only where its translated form is in capitals.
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
    // Reached when no name matched, which is how the skipped types are chosen: "35" gives 35,
    // while "12abc" and "-1" give -1.
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok && number >= 0 && number < kModuleTypeCount) {
        return number;
    }
    return -1;
}

// Manufacturing mode only; the search that follows finds the module as the write left it.
void InfoPane::SetInfoModuleType(QLineEdit* type) {
    if (!IsManufactureMode()) {
        return;
    }
    const QString text = type->text();
    // Remembered before it is parsed, so a refused text is also what Recall puts back.
    mDeviceTypePref = text;
    const int id = ParseModuleTypeText(text);
    const CAssembly* assembly = mRelease;
    if (id < 0) {
        // Never a silent type 0: a mistyped name is refused.
        emit Say(QString("Invalid value for module type ID (%1)").arg(text));
    } else if (assembly == nullptr) {
        emit Say(tr("No release assembly is available for the selected module type."));
    } else {
        // The type write writes every block too; the search that follows it finds the module
        // as it is now.
        auto result = std::make_shared<int>(CCmdEngine::kModuleTimedOut);
        // Copied by value because the write runs later, when ReleaseChosen may already have
        // replaced mRelease.
        const CVersion release = *assembly->GetReleaseVersion();
        CCmdEngine* engine = &mEngine;
        mWriter.Post(
            [engine, result, id, release](CConfigBlockIF*) {
                *result = engine->SetModuleType(static_cast<ModuleTypeID>(id), release);
            },
            [this, result] {
                if (*result != 0) {
                    emit Say(
                        QString("Set Module Type ID command failed with error %1").arg(*result));
                }
                emit TypeWriteEnded();
            });
        // The completion emits TypeWriteEnded once the write is over; falling through would start
        // the search too early and then a second time.
        return;
    }
    // Only the two refusals get here, and the search follows them as well.
    emit TypeWriteEnded();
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

// Unless the run mode is another; a failure is said as "<what> failed with error <code>".
void InfoPane::WriteManufacturingText(const QString& text, QString& pref, const QString& what,
                                      int (*write)(CCmdEngine&, const QString&)) {
    if (!IsManufactureMode()) {
        return;
    }
    // pref refers to the caller's recall member, so the text is kept whether or not the write
    // succeeds.
    pref = text;
    // Text and heading are captured by value, since both callbacks may run after this call has
    // returned and its arguments are gone.
    QueueIdentityWrite([text, write](CCmdEngine& engine) { return write(engine, text); },
                       [this, what](int result) {
                           if (result != 0) {
                               emit Say(QString("%1 failed with error %2").arg(what).arg(result));
                           }
                       });
}

void InfoPane::SetInfoField(InfoField field, QLineEdit* edit) {
    switch (field) {
    case InfoField::kName:
        SetInfoModuleName(edit);
        break;
    case InfoField::kType:
        // The type takes its own route through the setting writer and ends with TypeWriteEnded;
        // the other three end with IdentityWritten.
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
    // Only the edit changes; the module gets the text when the field is set.
    edit->setText(Recall(field));
}

void InfoPane::ReadPreferences(const PreferencesStore& settings) {
    if (!IsManufactureMode()) {
        return;
    }
    mDeviceNamePref = settings.value("mDeviceNamePref", "VOG-3G").toString();
    mDeviceTypePref = settings.value("mDeviceTypePref", "VOG-3G").toString();
    mDeviceAssemblyPref = settings.value("mDeviceAssemblyPref", kDefaultAssembly).toString();
    mDeviceSerialNumberPref = settings.value("mDeviceSerialNumberPref", kDefaultSerial).toString();
}

void InfoPane::WritePreferences(PreferencesStore& settings) const {
    // Leaving here keeps the stored texts intact after a session in another mode, where
    // SetInfoModuleName still changes the name's recall text.
    if (!IsManufactureMode()) {
        return;
    }
    // The keys must match those in ReadPreferences, or the next start falls back to the defaults.
    settings.setValue("mDeviceNamePref", mDeviceNamePref);
    settings.setValue("mDeviceTypePref", mDeviceTypePref);
    settings.setValue("mDeviceAssemblyPref", mDeviceAssemblyPref);
    settings.setValue("mDeviceSerialNumberPref", mDeviceSerialNumberPref);
}
