// The Info tab every model panel shares: the connected module's identity in its four fields,
// the identity writes of its Set buttons, and the texts its Recall buttons put back, which the
// preferences keep in manufacturing mode.
//
// The pane writes through the link and tells when a write has ended (a refresh or a new search
// follows); it keeps the release the connection chose for the module (ReleaseChosen).
#pragma once

#include "panel_host.h"

#include <QObject>
#include <QString>

#include <functional>

class CAssembly;
class CCmdEngine;
class PreferencesStore;
class QComboBox;
class QLineEdit;
class SettingWriter;

class InfoPane : public QObject {
    Q_OBJECT
public:
    // selector: the device selector, whose entry takes a module's new name.
    InfoPane(CCmdEngine& engine, SettingWriter& writer, QComboBox& selector, QObject* parent);

    // The four fields from the connected module (each unless focused); empty unconnected.
    void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly, QLineEdit* serial);
    // Each keeps the field's text as its recall text and writes it to the module.
    void SetInfoModuleName(QLineEdit* name);
    void SetInfoModuleType(QLineEdit* type);
    void SetInfoAssemblyId(QLineEdit* assembly);
    void SetInfoSn(QLineEdit* serial);
    // The Set of a field, by field.
    void SetInfoField(InfoField field, QLineEdit* edit);
    // The recall text of a field into it (manufacturing mode only).
    void RecallInfoField(InfoField field, QLineEdit* edit);

    // Queues an identity write on the link; then written(result), and IdentityWritten.
    void QueueIdentityWrite(std::function<int(CCmdEngine&)> write,
                            std::function<void(int result)> written);
    // Text to module type (a catalogue name or a number); -1 for anything else.
    static int ParseModuleTypeText(const QString& text);

    // The recall texts, kept in the preferences in manufacturing mode.
    void ReadPreferences(const PreferencesStore& settings);
    void WritePreferences(PreferencesStore& settings) const;
    const QString& RecallText(InfoField field) const;
    // The recall text as a test sets it up.
    void SetRecallText(InfoField field, const QString& text);
    // The connection chose the release of the connected module (null for none).
    void ReleaseChosen(int type, const CAssembly* release);

signals:
    void Say(QString text);
    // An identity write has ended: the module's configuration and name are read again.
    void IdentityWritten();
    // A type write has ended, or was refused: the modules are looked for again.
    void TypeWriteEnded();

private:
    // A manufacturing field's text (remembered in pref) written by write.
    void WriteManufacturingText(const QString& text, QString& pref, const QString& what,
                                int (*write)(CCmdEngine&, const QString&));

    QString& Recall(InfoField field);

    CCmdEngine& mEngine;
    SettingWriter& mWriter;
    QComboBox& mSelector;
    const CAssembly* mRelease = nullptr;
    QString mDeviceNamePref;
    QString mDeviceTypePref;
    QString mDeviceAssemblyPref;
    QString mDeviceSerialNumberPref;
};
