// The developer's register area: 16 poke slots and the 8 x 8 peek grid with its fading
// highlight, which show the status poll's register image; a poke is a write on the link. The
// area's widgets exist in developer run mode only; elsewhere it shows and writes nothing.
//
// The area reads the status poller's image, writes through the connection's link work, and
// tells when the window has more to do (a refresh, a status read, its size); it is given those
// owners once all are built (Wire).
#pragma once

#include "panel_host.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class ModuleConnection;
class PreferencesStore;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SessionState;
class StatusPoller;
class Ui_RegisterAreaUi;

class PokeArea : public QObject {
    Q_OBJECT
public:
    // Wires the area (null outside developer run mode) and the main form's "Update All"
    // button; state: who holds the link.
    PokeArea(Ui_RegisterAreaUi* area, QPushButton* updateAll, QCheckBox* autoUpdate,
             const SessionState& state, QObject* parent);
    // The owners the area asks; given once, before anything runs.
    void Wire(const StatusPoller& status, ModuleConnection& connection);

    // The slots' addresses and values remembered across runs (developer run mode only).
    void ReadPreferences(const PreferencesStore& settings);
    void WritePreferences(PreferencesStore& settings) const;

    // The register of a hexadecimal address as the image holds it, into label (in decimal
    // when the area's "Decimal" box is checked); nothing is read from the module.
    void PeekRegisterValue(const QString& address, QLabel* label) const;
    // Writes the value to the register, both hexadecimal texts, queued on the link; then runs
    // then, when given. False when nothing was queued (a text that is no number, an address
    // above 255, no connection, a search or a transfer running: those two are told).
    bool PokeRegisterValue(const QString& address, const QString& value,
                           std::function<void()> then = {});
    // The registers of the slots and, when shown, of the grid, from the image.
    void UpdateStatusPokeUi();
    // A status has shown: the view follows it when it asked, or when "Auto Update" is checked.
    void StatusShown(bool viewAsked);
    // The grid is shown.
    bool ExtendedDebugMode() const { return mExtendedDebugMode; }
    // The slots' and the grid's widgets, index 8 x column + row in the grid.
    const std::array<QPushButton*, 16>& PokeButtons() const { return mPokeButtons; }
    const std::array<QLineEdit*, 16>& PokeAddressEdits() const { return mPokeAddressEdits; }
    const std::array<QLineEdit*, 16>& PokeValueEdits() const { return mPokeValueEdits; }
    const std::array<QLabel*, 16>& PeekValueLabels() const { return mPeekValueLabels; }
    const std::array<QLineEdit*, 64>& ExAddressEdits() const { return mExAddressEdits; }
    const std::array<QLabel*, 64>& ExValueLabels() const { return mExValueLabels; }

signals:
    void Say(QString text);
    // A register was written: the configuration and the status are read again.
    void Poked();
    // "Update All": the status is read, and the view shows it once read.
    void ViewAsked();
    // The grid was shown or hidden: the window takes its size.
    void GridSwitched();

private:
    // A slot's write button, "Update All", the grid switch, the "Set Addresses" buttons.
    void PokeRegister(int slot);
    void PokeUpdateAll();
    void SetExtendedDebugMode();
    void SetExPokeRegisterAddresses(int base);

    const SessionState& mState;
    const StatusPoller* mStatus = nullptr;
    ModuleConnection* mConnection = nullptr;
    Ui_RegisterAreaUi* mArea;
    QCheckBox* mAutoUpdate;
    bool mExtendedDebugMode = false;
    // The slots' widgets and the grid's (index 8 x column + row).
    std::array<QPushButton*, 16> mPokeButtons{};
    std::array<QLineEdit*, 16> mPokeAddressEdits{};
    std::array<QLineEdit*, 16> mPokeValueEdits{};
    std::array<QLabel*, 16> mPeekValueLabels{};
    std::array<QLineEdit*, 64> mExAddressEdits{};
    std::array<QLabel*, 64> mExValueLabels{};
    // A changed grid cell's counter starts at this ("Decay Speed:" plus 1) and fades to 0.
    int mPeekHighlightDecayMax = 0;
    std::array<int, 64> mPeekHighlightDecay{};
};
