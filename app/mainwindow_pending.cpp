// Entry points that the menus reach and the KAVELO panel fills in; until then they do nothing.
#include "mainwindow.h"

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
