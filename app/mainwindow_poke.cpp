// Developer register area: 16 poke slots, the 8 x 8 peek grid with its fading highlight, and
// one-register reads and writes for panels.
#include "mainwindow.h"

#include "status_poller.h"
#include "status_widgets.h"

#include "cmd_engine.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {

constexpr auto kPokeInterface = kInterfaceSPIControl;
constexpr unsigned char kPokeDevice = 0;

const char* const kGridOn = "S\nH\nR\nI\nN\nK";
const char* const kGridOff = "E\nX\nT\nE\nN\nD";
const char* const kCellChanged = " QLabel { background-color : rgba(255,0,0,115)}";
const char* const kCellFading = " QLabel { background-color : rgba(255,0,0,80)}";
const char* const kCellIdle = " QLabel { background-color : rgba(204,204,204,255)}";

// A register address typed in hexadecimal: 0 to 255, else -1.
int RegisterAddress(const QString& text) {
    bool ok = false;
    const int address = text.toInt(&ok, 16);
    return ok && address >= 0 && address <= 255 ? address : -1;
}

} // namespace

void MainWindow::InitPokeUi() {
    Ui_RegisterAreaUi& area = *mRegisterAreaUi;
    mPeekHighlightDecay.fill(0);
    for (int i = 0; i < 16; ++i) {
        mPokeButtons[i] =
            area.mRegisterGroupBox->findChild<QPushButton*>(QString("mPokePushButton%1").arg(i));
        mPokeAddressEdits[i] =
            area.mRegisterGroupBox->findChild<QLineEdit*>(QString("mAddressLineEdit%1").arg(i));
        mPokeValueEdits[i] =
            area.mRegisterGroupBox->findChild<QLineEdit*>(QString("mPokeValueLineEdit%1").arg(i));
        mPeekValueLabels[i] =
            area.mRegisterGroupBox->findChild<QLabel*>(QString("mPeekValueLabel%1").arg(i));
    }
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            const QString cell = QString("%1_%2").arg(c).arg(r);
            mExAddressEdits[8 * c + r] =
                area.mRegisterGroupBox_Enhanced->findChild<QLineEdit*>("mAddressLineEdit" + cell);
            mExValueLabels[8 * c + r] =
                area.mRegisterGroupBox_Enhanced->findChild<QLabel*>("mPeekValueLabel" + cell);
        }
    }

    connect(mMainWindowUi->mUpdateAllButton, &QPushButton::clicked, this,
            &MainWindow::PokeUpdateAll);
    for (QPushButton* button : mPokeButtons) {
        connect(button, &QPushButton::clicked, this, &MainWindow::PokeRegister);
    }
    for (QPushButton* button :
         {area.mSetAddresses0, area.mSetAddresses40, area.mSetAddresses80, area.mSetAddressesC0}) {
        connect(button, &QPushButton::clicked, this, &MainWindow::SetExPokeRegisterAddresses);
    }
    connect(area.mSetExtendedDebugModeButton, &QPushButton::clicked, this,
            &MainWindow::SetExtendedDebugMode);
    mExtendedDebugMode = false;

    for (int i = 0; i < 16; ++i) {
        mPokeAddressEdits[i]->setText(QString::number(mRegAddressPref[i], 16));
        mPokeValueEdits[i]->setText(QString::number(mRegValuePref[i], 16));
    }
}

void MainWindow::PeekRegisterValue(QString address, QLabel* label) {
    const int reg = RegisterAddress(address);
    if (reg < 0 || label == nullptr) {
        return;
    }
    const bool decimal =
        mRegisterAreaUi != nullptr && mRegisterAreaUi->mDecimalViewCheckBox->isChecked();
    const int base = decimal ? 10 : 16;
    label->setText(QString::number(Registers()[reg], base));
}

void MainWindow::PokeRegisterValue(QString address, QString value) {
    QueuePoke(address, value, {});
}

bool MainWindow::QueuePoke(const QString& address, const QString& value,
                           std::function<void()> then) {
    const int reg = RegisterAddress(address);
    bool ok = false;
    const int byte = value.toInt(&ok, 16);
    if (reg < 0 || !ok || !IsConnected()) {
        return false;
    }
    // A running chain owns the link; a poke in between would corrupt its exchange.
    if (EngineBusy()) {
        PostAppStatusMessage(tr("Registers cannot be written while a transfer runs"));
        return false;
    }
    auto result = std::make_shared<int>(CCmdEngine::kCommandFailed);
    // A failed write is not reported; a written one refreshes the window when "Auto Update"
    // is checked.
    return QueueLinkWork(
        [reg, byte, result](const LinkRegisters& registers) {
            *result = registers.write(unsigned(reg), static_cast<unsigned char>(byte & 0xFF));
        },
        [this, result, then = std::move(then)] {
            if (*result == 0 && mMainWindowUi->mAutoUpdateCheckBox->isChecked()) {
                UpdateUi();
            }
            if (then) {
                then();
            }
        });
}

void MainWindow::PokeRegister() {
    // The refresh below reads the module too: not while a chain owns the link.
    if (EngineBusy()) {
        PostAppStatusMessage(tr("Registers cannot be written while a transfer runs"));
        return;
    }
    QObject* from = sender();
    for (int i = 0; i < 16; ++i) {
        if (from != nullptr && from == mPokeButtons[i]) {
            // The window is refreshed in any case, after the write when there is one.
            if (QueuePoke(mPokeAddressEdits[i]->text(), mPokeValueEdits[i]->text(),
                          [this] { UpdateUi(); })) {
                return;
            }
            break;
        }
    }
    UpdateUi();
}

void MainWindow::PokeUpdateAll() {
    // The view shows the registers once the status read has ended (at once from the image as
    // it is while a chain owns the link, or without a module).
    mStatus->Update(true);
}

void MainWindow::SetExtendedDebugMode() {
    if (mExtendedDebugMode) {
        mRegisterAreaUi->mSetExtendedDebugModeButton->setText(kGridOff);
        mExtendedDebugMode = false;
    } else {
        mRegisterAreaUi->mSetExtendedDebugModeButton->setText(kGridOn);
        mExtendedDebugMode = true;
    }
    UpdateUserRunModeUi(mWindowHeightOffset);
}

void MainWindow::SetExPokeRegisterAddresses() {
    const QObject* from = sender();
    if (from == nullptr) {
        return;
    }
    struct Button {
        const char* name;
        int base;
    };
    static const Button kButtons[] = {{"mSetAddresses0", 0x00},
                                      {"mSetAddresses40", 0x40},
                                      {"mSetAddresses80", 0x80},
                                      {"mSetAddressesC0", 0xC0}};
    for (const Button& button : kButtons) {
        if (from->objectName() != button.name) {
            continue;
        }
        // Rows read across: row r holds base + 8r to base + 8r + 7.
        for (int c = 0; c < 8; ++c) {
            for (int r = 0; r < 8; ++r) {
                mExAddressEdits[8 * c + r]->setText(QString::number(button.base + 8 * r + c, 16));
            }
        }
        return;
    }
}

void MainWindow::UpdateStatusPokeUi() {
    if (mPokeAddressEdits[0] == nullptr) {
        return; // the area is set up in developer run mode only
    }
    mPeekHighlightDecayMax = mRegisterAreaUi->mHighlightDecayValueLE->text().toInt() + 1;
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

bool MainWindow::QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                               std::function<void()> done) {
    if (!IsConnected() || EngineBusy() || mDiscoverThread.isRunning()) {
        return false;
    }
    CCmdEngine* engine = mCmdEngine;
    LinkRegisters registers{
        [engine](unsigned int address, unsigned char& value) {
            return address > 255
                       ? -11
                       : int(engine->PeekData(kPokeInterface, kPokeDevice, address, value));
        },
        [engine](unsigned int address, unsigned char value) {
            return address > 255
                       ? -11
                       : int(engine->PokeData(kPokeInterface, kPokeDevice, address, value));
        }};
    mCmdEngine->Post(
        [registers = std::move(registers), work = std::move(work)] { work(registers); }, this,
        std::move(done));
    return true;
}
