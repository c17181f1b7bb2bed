// Table-driven check of the widgets that a Designer form builds.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtTest>

/// What a form must have built for one widget; unset fields are not checked.
struct WidgetSpec {
    QString name;
    QString className;
    QString parentName;
    QRect geometry;
    QString text;       // null: not checked ("text" or "title" property)
    QString styleSheet; // null: not checked
    int pointSize = 0;  // 0: the widget has no font of its own
    bool bold = false;
    bool antialias = false;
    int alignment = 0;  // 0: not checked
    int maxLength = -1; // -1: not checked
    int readOnly = -1;  // -1: not checked, else 0 or 1
    int frame = -1;     // -1: not checked, else 0 or 1
};
Q_DECLARE_METATYPE(WidgetSpec)

inline QString widgetText(const QWidget* w) {
    if (w->metaObject()->indexOfProperty("text") >= 0)
        return w->property("text").toString();
    if (w->metaObject()->indexOfProperty("title") >= 0)
        return w->property("title").toString();
    return QString();
}

/// Finds the widget named in spec below root and compares everything the spec sets.
inline void verifyWidget(const QWidget* root, const WidgetSpec& spec) {
    QWidget* w = root->findChild<QWidget*>(spec.name);
    QVERIFY2(w, qPrintable(spec.name));
    QCOMPARE(QString(w->metaObject()->className()), spec.className);
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), spec.parentName);
    QCOMPARE(w->geometry(), spec.geometry);
    QVERIFY(!w->isHidden());
    QVERIFY(w->isEnabled());
    if (!spec.text.isNull())
        QCOMPARE(widgetText(w), spec.text);
    if (!spec.styleSheet.isNull())
        QCOMPARE(w->styleSheet(), spec.styleSheet);
    QCOMPARE(w->testAttribute(Qt::WA_SetFont), spec.pointSize != 0);
    if (spec.pointSize != 0) {
        // Under a style sheet the font shown is settled when the widget is polished; the
        // forms' fonts and their sheets agree, so the polished font is the one to compare.
        w->ensurePolished();
        const QFont f = w->font();
        QCOMPARE(f.pointSize(), spec.pointSize);
        QCOMPARE(f.bold(), spec.bold);
        QCOMPARE(f.italic(), false);
        QCOMPARE(f.weight(), spec.bold ? int(QFont::Bold) : int(QFont::Normal));
        QCOMPARE(f.styleStrategy(), spec.antialias ? QFont::PreferAntialias : QFont::PreferDefault);
    }
    if (spec.alignment != 0)
        QCOMPARE(int(w->property("alignment").toInt()), spec.alignment);
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    if (spec.maxLength >= 0) {
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), spec.maxLength);
    }
    if (spec.readOnly >= 0) {
        QVERIFY(edit);
        QCOMPARE(edit->isReadOnly(), spec.readOnly == 1);
    }
    if (spec.frame >= 0) {
        QVERIFY(edit);
        QCOMPARE(edit->hasFrame(), spec.frame == 1);
    }
}

/// Alignments the forms use.
constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kAlignRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kAlignCenter = Qt::AlignCenter;
