// The main window's register peek and poke area, built into the main form when it is needed.
#pragma once

class QWidget;
class Ui_MainWindowUi;
class Ui_RegisterAreaUi;

/// Builds the register area's widgets into `host`, the main form set up by `form`, where the
/// main form's own design has them, Tab moving from the device selector through the register
/// rows to the Update All button.
void SetUpRegisterArea(Ui_RegisterAreaUi& area, Ui_MainWindowUi& form, QWidget* host);
