// Entry points that the menus, the Update buttons and the worker threads reach; the firmware
// update and the LUT transfers fill them in. Until then they do nothing.
#include "mainwindow.h"

#include <QLineEdit>
#include <QTimer>

void MainWindow::UpdatePushButtonChanged(QLineEdit*, QLineEdit*, unsigned short) {
    // To come with the firmware update chain.
}

void MainWindow::PostThreadDone() {
    // To come with the firmware update chain.
}

void MainWindow::ResetUpdateProgress(int) {
    // To come with the firmware update chain.
}

void MainWindow::UpdateTimer() {
    // To come with the firmware update chain.
}

void MainWindow::StopUpdateTimer() {
    mUpdateTimer->stop();
}

void MainWindow::StartStatusTimer() {
    mStatusTimer->start(1000);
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
