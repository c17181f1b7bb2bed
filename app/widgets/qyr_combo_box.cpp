// Combo box of the forms: keeps the fixed size its form gives it, and shows a setting's value
// that none of its items stands for.
#include "qyr_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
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

bool QYRComboBox::PopupBuilt() const {
    return findChild<QAbstractItemView*>() != nullptr;
}

void QYRComboBox::changeEvent(QEvent* event) {
    // The base class builds the whole popup (list view, frame, delegate) to hand it a font or
    // style change. A form styles every box as it is set up, and most popups are never opened:
    // until one is built, the popup takes the box's font and style when it is shown. The box's
    // own size does not depend on them (both hints are its size); an editable box's line edit
    // needs them at once.
    const QEvent::Type type = event->type();
    if ((type == QEvent::FontChange || type == QEvent::StyleChange) && !isEditable() &&
        !PopupBuilt()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void QYRComboBox::showPopup() {
    // What the base class does on a style and a font change, with the popup built: it then
    // looks as it would had it been built with the box.
    for (const QEvent::Type type : {QEvent::StyleChange, QEvent::FontChange}) {
        QEvent change(type);
        QComboBox::changeEvent(&change);
    }
    QComboBox::showPopup();
}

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
