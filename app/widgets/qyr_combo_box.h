// Combo box of the forms: keeps the fixed size its form gives it, and shows a setting's value
// that none of its items stands for.
#pragma once

#include <QComboBox>

/// A QComboBox whose size hint and minimum size hint are its current size, so a box placed at
/// a fixed geometry never asks to grow with its longest item. Its popup is built when it is
/// first shown: a form's font and style changes reach a box before then without building it.
class QYRComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QYRComboBox(QWidget* parent);
    ~QYRComboBox() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

    /// Shows the item at index, which stands for a setting's value. When no item is there
    /// (index -1 or past the last item) the converter holds a value the box does not know: an
    /// extra item, "Unknown (0x0F)" for value 15, shows it. It cannot be chosen, and it goes
    /// when the box shows an item again or the user chooses one.
    void ShowValue(int index, int value);
    /// The extra item's position, or -1 while the box shows a known item.
    int UnknownIndex() const;
    /// The extra item's text for value.
    static QString UnknownText(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RemoveUnknown();
    bool PopupBuilt() const;
};
