// Entry points that the menus and the developer area reach; presets, About, Manual, LUT
// transfers and register poke fill them in. Until then they do nothing.
#include "mainwindow.h"

#include <QLineEdit>
#include <QTimer>

void MainWindow::Open() {
    // To come with presets.
}

bool MainWindow::Save() {
    // To come with presets.
    return false;
}

bool MainWindow::Revert() {
    // To come with presets.
    return true;
}

bool MainWindow::About() {
    // To come with the About box.
    return true;
}

bool MainWindow::Manual() {
    // To come with the manuals.
    return true;
}

// The eight LUT slot transfers come with the KAVELO panel.
void MainWindow::Write1DLutSlotA() {}
void MainWindow::Write1DLutSlotB() {}
void MainWindow::Read1DLutSlotA() {}
void MainWindow::Read1DLutSlotB() {}
void MainWindow::Write3DLutSlotA() {}
void MainWindow::Write3DLutSlotB() {}
void MainWindow::Read3DLutSlotA() {}
void MainWindow::Read3DLutSlotB() {}

void MainWindow::RemoteCtrlStatus(bool) {
    // To come with the KAVELO panel.
}

void MainWindow::InitPokeUi() {
    // Until the register poke comes, the slots at least show the remembered rows, so that the
    // preferences written at close keep them.
    for (int i = 0; i < 16; ++i) {
        if (auto* address = mMainWindowUi.mRegisterGroupBox->findChild<QLineEdit*>(
                QString("mAddressLineEdit%1").arg(i))) {
            address->setText(QString::number(mRegAddressPref[i], 16));
        }
        if (auto* value = mMainWindowUi.mRegisterGroupBox->findChild<QLineEdit*>(
                QString("mPokeValueLineEdit%1").arg(i))) {
            value->setText(QString::number(mRegValuePref[i], 16));
        }
    }
}

void MainWindow::UpdateStatusPokeUi() {
    // To come with the register poke.
}
