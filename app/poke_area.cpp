// The developer's register area: 16 poke slots and the 8 x 8 peek grid with its fading
// highlight.
#include "poke_area.h"

#include "module_connection.h"
#include "preferences_store.h"
#include "session_state.h"
#include "status_poller.h"

#include "run_mode.h"
#include "status_widgets.h"
#include "ui_RegisterAreaUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {

const char* const kGridOn = "S\nH\nR\nI\nN\nK";
const char* const kGridOff = "E\nX\nT\nE\nN\nD";
const char* const kCellChanged = " QLabel { background-color : rgba(255,0,0,115)}";
const char* const kCellFading = " QLabel { background-color : rgba(255,0,0,80)}";
const char* const kCellIdle = " QLabel { background-color : rgba(204,204,204,255)}";
// The engine's result of a write that was not made.
constexpr int kNotWritten = -11;

// A register address typed in hexadecimal: 0 to 255, else -1.
int RegisterAddress(const QString& text) {
    bool ok = false;
    const int address = text.toInt(&ok, 16);
    return ok && address >= 0 && address <= 255 ? address : -1;
}

// Hexadecimal text of a register field; 0 when it is no hexadecimal number.
int HexField(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

PokeArea::PokeArea(Ui_RegisterAreaUi* area, QPushButton* updateAll, QCheckBox* autoUpdate,
                   const SessionState& state, QObject* parent)
    : QObject(parent)
    , mState(state)
    , mArea(area)
    , mAutoUpdate(autoUpdate) {
    if (mArea == nullptr) {
        return;
    }
    for (int i = 0; i < 16; ++i) {
        mPokeButtons[i] =
            area->mRegisterGroupBox->findChild<QPushButton*>(QString("mPokePushButton%1").arg(i));
        mPokeAddressEdits[i] =
            area->mRegisterGroupBox->findChild<QLineEdit*>(QString("mAddressLineEdit%1").arg(i));
        mPokeValueEdits[i] =
            area->mRegisterGroupBox->findChild<QLineEdit*>(QString("mPokeValueLineEdit%1").arg(i));
        mPeekValueLabels[i] =
            area->mRegisterGroupBox->findChild<QLabel*>(QString("mPeekValueLabel%1").arg(i));
    }
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            const QString cell = QString("%1_%2").arg(c).arg(r);
            mExAddressEdits[8 * c + r] =
                area->mRegisterGroupBox_Enhanced->findChild<QLineEdit*>("mAddressLineEdit" + cell);
            mExValueLabels[8 * c + r] =
                area->mRegisterGroupBox_Enhanced->findChild<QLabel*>("mPeekValueLabel" + cell);
        }
    }

    connect(updateAll, &QPushButton::clicked, this, &PokeArea::PokeUpdateAll);
    for (int i = 0; i < 16; ++i) {
        connect(mPokeButtons[i], &QPushButton::clicked, this, [this, i] { PokeRegister(i); });
    }
    const std::pair<QPushButton*, int> setAddresses[] = {{area->mSetAddresses0, 0x00},
                                                         {area->mSetAddresses40, 0x40},
                                                         {area->mSetAddresses80, 0x80},
                                                         {area->mSetAddressesC0, 0xC0}};
    for (const auto& [button, base] : setAddresses) {
        connect(button, &QPushButton::clicked, this,
                [this, base = base] { SetExPokeRegisterAddresses(base); });
    }
    connect(area->mSetExtendedDebugModeButton, &QPushButton::clicked, this,
            &PokeArea::SetExtendedDebugMode);
}

void PokeArea::Wire(const StatusPoller& status, ModuleConnection& connection) {
    mStatus = &status;
    mConnection = &connection;
}

// "mRegAddress%1" and "mRegValue%1", slots 0 to 15: read into the slots' fields, and written as
// the fields show them (typed but not written values included).
void PokeArea::ReadPreferences(const PreferencesStore& settings) {
    if (mArea == nullptr) {
        return;
    }
    for (int i = 0; i < 16; ++i) {
        const int address = settings.value(QString("mRegAddress%1").arg(i), 0).toInt();
        const int value = settings.value(QString("mRegValue%1").arg(i), 0).toInt();
        mPokeAddressEdits[i]->setText(QString::number(address, 16));
        mPokeValueEdits[i]->setText(QString::number(value, 16));
    }
}

void PokeArea::WritePreferences(PreferencesStore& settings) const {
    if (mArea == nullptr) {
        return;
    }
    for (int i = 0; i < 16; ++i) {
        settings.setValue(QString("mRegAddress%1").arg(i), HexField(mPokeAddressEdits[i]));
        settings.setValue(QString("mRegValue%1").arg(i), HexField(mPokeValueEdits[i]));
    }
}

void PokeArea::PeekRegisterValue(const QString& address, QLabel* label) const {
    const int reg = RegisterAddress(address);
    if (reg < 0 || label == nullptr) {
        return;
    }
    const bool decimal = mArea != nullptr && mArea->mDecimalViewCheckBox->isChecked();
    const int base = decimal ? 10 : 16;
    label->setText(QString::number(mStatus->Image()[reg], base));
}

bool PokeArea::PokeRegisterValue(const QString& address, const QString& value,
                                 std::function<void()> then) {
    const int reg = RegisterAddress(address);
    bool ok = false;
    const int byte = value.toInt(&ok, 16);
    // Nothing for a text that is no number or an address above 255.
    if (reg < 0 || !ok) {
        return false;
    }
    // A search, or the connection that follows it, has let the converter go; the one it
    // connects may be another. Told, and nothing is written.
    if (mState.IsDiscovering()) {
        emit Say(tr("Searching for devices; write the register again once a converter is "
                    "connected"));
        return false;
    }
    if (!mConnection->IsConnected()) {
        return false;
    }
    // A running chain owns the link; a poke in between would corrupt its exchange.
    if (mState.EngineBusy()) {
        emit Say(tr("Registers cannot be written while a transfer runs"));
        return false;
    }
    auto result = std::make_shared<int>(kNotWritten);
    // A failed write is not reported; a written one refreshes the window when "Auto Update"
    // is checked.
    return mConnection->QueueLinkWork(
        [reg, byte, result](const LinkRegisters& registers) {
            *result = registers.write(unsigned(reg), static_cast<unsigned char>(byte & 0xFF));
        },
        [this, result, then = std::move(then)] {
            if (*result == 0 && mAutoUpdate->isChecked()) {
                emit Poked();
            }
            if (then) {
                then();
            }
        });
}

void PokeArea::PokeRegister(int slot) {
    // The refresh below reads the module too: not while a chain owns the link.
    if (mState.EngineBusy()) {
        emit Say(tr("Registers cannot be written while a transfer runs"));
        return;
    }
    // The window is refreshed in any case, after the write when there is one.
    if (!PokeRegisterValue(mPokeAddressEdits[slot]->text(), mPokeValueEdits[slot]->text(),
                           [this] { emit Poked(); })) {
        emit Poked();
    }
}

void PokeArea::PokeUpdateAll() {
    // The view shows the registers once the status read has ended (at once from the image as
    // it is while a chain owns the link, or without a module).
    emit ViewAsked();
}

void PokeArea::SetExtendedDebugMode() {
    mExtendedDebugMode = !mExtendedDebugMode;
    mArea->mSetExtendedDebugModeButton->setText(mExtendedDebugMode ? kGridOn : kGridOff);
    emit GridSwitched();
}

void PokeArea::SetExPokeRegisterAddresses(int base) {
    // Rows read across: row r holds base + 8r to base + 8r + 7.
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            mExAddressEdits[8 * c + r]->setText(QString::number(base + 8 * r + c, 16));
        }
    }
}

void PokeArea::StatusShown(bool viewAsked) {
    if (viewAsked || (IsDeveloperMode() && mAutoUpdate->isChecked())) {
        UpdateStatusPokeUi();
    }
}

void PokeArea::UpdateStatusPokeUi() {
    if (mPokeAddressEdits[0] == nullptr) {
        return; // the area is set up in developer run mode only
    }
    mPeekHighlightDecayMax = mArea->mHighlightDecayValueLE->text().toInt() + 1;
    for (int i = 0; i < 16; ++i) {
        PeekRegisterValue(mPokeAddressEdits[i]->text(), mPeekValueLabels[i]);
    }
    if (!mExtendedDebugMode) {
        return;
    }
    for (int i = 0; i < 64; ++i) {
        QLabel* label = mExValueLabels[i];
        const QString before = label->text();
        PeekRegisterValue(mExAddressEdits[i]->text(), label);
        int& counter = mPeekHighlightDecay[i];
        if (label->text() != before) {
            counter = mPeekHighlightDecayMax;
            SetStyleSheetWhenChanged(label, kCellChanged);
        }
        if (counter >= mPeekHighlightDecayMax && counter != 1) {
            --counter;
        } else if (counter > 1) {
            --counter;
            SetStyleSheetWhenChanged(label, kCellFading);
        } else if (counter == 1) {
            counter = 0;
            SetStyleSheetWhenChanged(label, kCellIdle);
        }
    }
}
