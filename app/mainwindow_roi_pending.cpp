// Output delay limits of the region-of-interest converters, which their panels fill in; until
// then no output has a known largest delay.
#include "mainwindow.h"

void MainWindow::GetHVDelayMaxZun(int&, int&) {}
void MainWindow::GetHVDelayMaxTyvDp(int&, int&) {}
void MainWindow::GetHVDelayMaxTyvDvi(int&, int&) {}
void MainWindow::GetHVDelayMaxTyvHdmi(int&, int&) {}
void MainWindow::GetHVDelayMaxTyvSdi(int&, int&) {}
