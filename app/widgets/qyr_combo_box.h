// Combo box of the forms: keeps the fixed size its form gives it.
#pragma once

#include <QComboBox>

/// A QComboBox whose size hint and minimum size hint are its current size, so a box placed at
/// a fixed geometry never asks to grow with its longest item.
class QYRComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QYRComboBox(QWidget* parent);
    ~QYRComboBox() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
