// The main window's register peek and poke area, built into the main form when it is needed.
#include "register_area.h"

#include "form_setup.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"

void SetUpRegisterArea(Ui_RegisterAreaUi& area, Ui_MainWindowUi& form, QWidget* host) {
    SetUpForm(area, host);
    // Built after the main form, the rows come last in its focus chain: put back in the form's
    // order, after the device selector.
    QWidget* previous = form.mGlobalDeviceComboBox;
    for (int row = 0; row < 16; ++row) {
        for (const char* stem : {"mAddressLineEdit", "mPokeValueLineEdit", "mPokePushButton"}) {
            auto* next = area.mRegisterGroupBox->findChild<QWidget*>(stem + QString::number(row));
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
    QWidget::setTabOrder(previous, form.mUpdateAllButton);
    QWidget::setTabOrder(form.mUpdateAllButton, form.mAutoUpdateCheckBox);
}
