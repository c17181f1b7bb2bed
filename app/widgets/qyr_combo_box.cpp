// Combo box of the forms: keeps the fixed size its form gives it, and shows a setting's value
// that none of its items stands for.
#include "qyr_combo_box.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// Marks the extra item that shows a value no item stands for.
constexpr int kUnknownRole = Qt::UserRole + 0x55;

} // namespace

QYRComboBox::QYRComboBox(QWidget* parent)
    : QComboBox(parent) {
    // Choosing a real item ends the unknown value: the setting is about to hold the item's.
    // The extra item is the last, so removing it moves no other item.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index != UnknownIndex())
            RemoveUnknown();
    });
}

QYRComboBox::~QYRComboBox() = default;

QSize QYRComboBox::sizeHint() const {
    return minimumSizeHint();
}

QSize QYRComboBox::minimumSizeHint() const {
    return QSize(width(), height());
}

QString QYRComboBox::UnknownText(int value) {
    const QString hex = QString::number(unsigned(value), 16).toUpper();
    return tr("Unknown (0x%1)").arg(hex.rightJustified(2, QLatin1Char('0')));
}

int QYRComboBox::UnknownIndex() const {
    const int last = count() - 1;
    return last >= 0 && itemData(last, kUnknownRole).toBool() ? last : -1;
}

void QYRComboBox::RemoveUnknown() {
    const int unknown = UnknownIndex();
    if (unknown >= 0) {
        // The box's own signals stay quiet: no setting changes here.
        const QSignalBlocker quiet(this);
        removeItem(unknown);
    }
}

void QYRComboBox::ShowValue(int index, int value) {
    RemoveUnknown();
    if (index >= 0 && index < count()) {
        setCurrentIndex(index);
        return;
    }
    {
        const QSignalBlocker quiet(this);
        addItem(UnknownText(value));
        const int unknown = count() - 1;
        setItemData(unknown, true, kUnknownRole);
        // Shown, not offered: the popup and the keys skip it.
        if (auto* items = qobject_cast<QStandardItemModel*>(model()))
            items->item(unknown)->setEnabled(false);
    }
    setCurrentIndex(count() - 1);
}
