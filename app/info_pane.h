// The Info tab every model panel shares: the connected module's identity in its four fields,
// the identity writes of its Set buttons, and the texts its Recall buttons put back, which the
// preferences keep in manufacturing mode.
#pragma once

#include "panel_host.h"

#include <QObject>
#include <QString>

#include <functional>

class CAssembly;
class CCmdEngine;
class QComboBox;
class QLineEdit;
class QSettings;
class SettingWriter;

class InfoPane : public QObject {
    Q_OBJECT
public:
    // What the Info pane asks of the window.
    struct Window {
        // Null before the window has them.
        std::function<CCmdEngine*()> engine;
        std::function<SettingWriter*()> writer;
        // The release the catalogue gives the connected module; null for none.
        std::function<const CAssembly*()> release;
        // The device selector, whose entry takes a module's new name.
        std::function<QComboBox*()> deviceSelector;
        std::function<void(const QString&)> say;
        // Re-reads the module's configuration and name and shows the panel again (UpdateUi).
        std::function<void()> refresh;
        // Disconnects, looks for modules again and reconnects (Refresh).
        std::function<void()> rediscover;
    };

    InfoPane(Window window, QObject* parent);

    // The four fields from the connected module, each unless it has keyboard focus; all empty
    // without a connection.
    void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly, QLineEdit* serial);
    // Each keeps the field's text as its recall text and writes it to the module; a failure is
    // said in the status line. The type, the assembly and the serial number are written in
    // manufacturing mode only; a type write is followed by a new search.
    void SetInfoModuleName(QLineEdit* name);
    void SetInfoModuleType(QLineEdit* type);
    void SetInfoAssemblyId(QLineEdit* assembly);
    void SetInfoSn(QLineEdit* serial);
    // The Set of a field, by field.
    void SetInfoField(InfoField field, QLineEdit* edit);
    // The recall text of a field into it (manufacturing mode only).
    void RecallInfoField(InfoField field, QLineEdit* edit);

    // Queues an identity write on the link (done at once without a connection, as a success);
    // then written(result) and the refresh run on the GUI thread.
    void QueueIdentityWrite(std::function<int(CCmdEngine&)> write,
                            std::function<void(int result)> written);
    // Text to module type: a catalogue name (any case, not those of 0, 34, 35, 36) or a
    // decimal number 0 to 41; -1 for anything else.
    static int ParseModuleTypeText(const QString& text);

    // The recall texts, kept in the preferences in manufacturing mode.
    void ReadPreferences(const QSettings& settings);
    void WritePreferences(QSettings& settings) const;

private:
    bool IsConnected() const;
    // A manufacturing field's text (remembered in pref) written by write, unless the run mode is
    // another; a failure is said as "<what> failed with error <code>".
    void WriteManufacturingText(const QString& text, QString& pref, const QString& what,
                                int (*write)(CCmdEngine&, const QString&));

    Window mWindow;
    QString mDeviceNamePref;
    QString mDeviceTypePref;
    QString mDeviceAssemblyPref;
    QString mDeviceSerialNumberPref;

    friend class WindowProbe;
};
