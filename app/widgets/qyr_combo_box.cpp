// Combo box of the forms: keeps the fixed size its form gives it.
#include "qyr_combo_box.h"

QYRComboBox::QYRComboBox(QWidget* parent)
    : QComboBox(parent) {}

QYRComboBox::~QYRComboBox() = default;

QSize QYRComboBox::sizeHint() const {
    return minimumSizeHint();
}

QSize QYRComboBox::minimumSizeHint() const {
    return QSize(width(), height());
}
