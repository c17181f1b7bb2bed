// The developer's register area: 16 poke slots and the 8 x 8 peek grid with its fading
// highlight, which show the status poll's register image; a poke is a write on the link. The
// area's widgets exist in developer run mode only; elsewhere it shows and writes nothing.
#pragma once

#include "panel_host.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class Ui_RegisterAreaUi;

class PokeArea : public QObject {
    Q_OBJECT
public:
    // What the area asks of the window.
    struct Window {
        std::function<const RegisterImage&()> image;
        std::function<bool()> connected;
        // A thread chain (a firmware update, a LUT transfer) owns the link.
        std::function<bool()> chainOwnsLink;
        std::function<void(const QString&)> say;
        // Re-reads the configuration and refreshes the panel and its status.
        std::function<void()> refresh;
        // A status read, after which the window calls UpdateStatusPokeUi.
        std::function<void()> readForView;
        // The grid was shown or hidden: the window takes its size.
        std::function<void()> gridSwitched;
        std::function<bool(std::function<void(const LinkRegisters&)>, std::function<void()>)>
            queueLinkWork;
    };

    // Wires the area (null outside developer run mode) and the main form's "Update All"
    // button.
    PokeArea(Ui_RegisterAreaUi* area, QPushButton* updateAll, QCheckBox* autoUpdate, Window window,
             QObject* parent);

    // The slots' addresses and values remembered across runs ("mRegAddress%1" and
    // "mRegValue%1", slots 0 to 15), in developer run mode only: read into the slots' fields,
    // and written as the fields show them (typed but not written values included).
    void ReadPreferences(const QSettings& settings);
    void WritePreferences(QSettings& settings) const;

    // The register of a hexadecimal address as the image holds it, into label (in decimal
    // when the area's "Decimal" box is checked); nothing is read from the module.
    void PeekRegisterValue(const QString& address, QLabel* label) const;
    void PokeRegisterValue(const QString& address, const QString& value);
    // The registers of the slots and, when shown, of the grid, from the image.
    void UpdateStatusPokeUi();
    // The grid is shown.
    bool ExtendedDebugMode() const { return mExtendedDebugMode; }

private:
    // A slot's write button, "Update All", the grid switch, the "Set Addresses" buttons.
    void PokeRegister(int slot);
    void PokeUpdateAll();
    void SetExtendedDebugMode();
    void SetExPokeRegisterAddresses(int base);
    // Queues the write on the link; after it, then runs on the GUI thread. False when nothing
    // was queued (a text that is no number, an address above 255, no connection, a chain
    // owning the link).
    bool QueuePoke(const QString& address, const QString& value, std::function<void()> then);

    Window mWindow;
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

    friend class WindowProbe;
};
