// Table-driven check of the widgets that a Designer form builds.
#pragma once

#include "drawn_picture.h"
#include "form_font_size.h"
#include "form_fonts.h"
#include "form_setup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMetaType>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <utility>

/// Alignments the forms use.
constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kAlignRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kAlignCenter = Qt::AlignCenter;

/// A style sheet as a built form carries it: the form's sheet, given in points, with each font
/// size in pixels (a form's point is one pixel).
inline QString FormSheet(const QString& sheetInPoints) {
    return PixelFontSheet(sheetInPoints);
}

/// The "Update" and "Info" tab pages, named alike in every panel form.
inline const QString kUpdateTab = "mVog3dUpdateTab";
inline const QString kInfoTab = "mVog3dInfoTab";

/// What a form must have built for one widget; unset fields are not checked.
struct WidgetSpec {
    QString name;
    QString className;
    QString parentName;
    QRect geometry;
    QString text;       // null: not checked ("text" or "title" property)
    QString styleSheet; // null: not checked; font sizes in points, built in pixels (FormSheet)
    int pointSize = 0;  // 0: the widget has no font of its own; built in pixels (FormPixelsOf)
    bool bold = false;
    bool antialias = false;
    int alignment = 0;                // 0: not checked
    int maxLength = -1;               // -1: not checked
    int readOnly = -1;                // -1: not checked, else 0 or 1
    int frame = -1;                   // -1: not checked, else 0 or 1
    std::optional<QStringList> items; // combo box items, in order; unset: not a combo box
    int checked = -1;                 // -1: not checked, else 0 or 1 (check boxes)
    QString pixmap;                   // null: not checked, else the picture's resource path
    bool scaledContents = false;      // checked with the pixmap
    bool enabled = true;
    // Qt properties by name and the values set-up leaves (steps, ranges, start values, suffixes,
    // tick marks, keyboard tracking...); an enum is given as its int.
    QVariantMap properties;
};
Q_DECLARE_METATYPE(WidgetSpec)

inline QString widgetText(const QWidget* w) {
    if (w->metaObject()->indexOfProperty("text") >= 0)
        return w->property("text").toString();
    if (w->metaObject()->indexOfProperty("title") >= 0)
        return w->property("title").toString();
    return QString();
}

inline QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

/// The items' texts, each followed by "(data)" when the item carries data.
inline QStringList comboItemsMarkingData(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
        if (combo->itemData(i).isValid())
            items << "(data)";
    }
    return items;
}

/// Compares each of the Qt properties named in expected with the value the widget holds.
inline void verifyProperties(const QWidget* w, const QVariantMap& expected) {
    const QMetaObject* meta = w->metaObject();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString what = w->objectName() + "." + it.key();
        const int index = meta->indexOfProperty(qPrintable(it.key()));
        QVERIFY2(index >= 0, qPrintable(what + ": no such property"));
        const QMetaProperty property = meta->property(index);
        QVariant actual = property.read(w);
        if (property.isEnumType())
            actual = actual.toInt();
        QVERIFY2(actual == it.value(),
                 qPrintable(QString("%1 is %2, expected %3")
                                .arg(what, actual.toString(), it.value().toString())));
    }
}

/// Compares what a row states of a widget beyond its place and font: enabled state, text,
/// alignment, line edit, combo box and check state, picture and Qt properties.
inline void verifyWidgetSettings(const QWidget* w, const WidgetSpec& expected) {
    QCOMPARE(w->isEnabled(), expected.enabled);
    if (!expected.text.isNull())
        QCOMPARE(widgetText(w), expected.text);
    if (expected.alignment != 0)
        QCOMPARE(int(w->property("alignment").toInt()), expected.alignment);
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    if (expected.maxLength >= 0) {
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), expected.maxLength);
    }
    if (expected.readOnly >= 0) {
        QVERIFY(edit);
        QCOMPARE(edit->isReadOnly(), expected.readOnly == 1);
    }
    if (expected.frame >= 0) {
        QVERIFY(edit);
        QCOMPARE(edit->hasFrame(), expected.frame == 1);
    }
    const auto* combo = qobject_cast<const QComboBox*>(w);
    if (expected.items) {
        QVERIFY(combo);
        QCOMPARE(comboItems(combo), *expected.items);
        QCOMPARE(combo->currentIndex(), expected.items->isEmpty() ? -1 : 0);
    }
    if (expected.checked >= 0) {
        const auto* box = qobject_cast<const QAbstractButton*>(w);
        QVERIFY(box);
        QVERIFY(box->isCheckable());
        QCOMPARE(box->isChecked(), expected.checked == 1);
    }
    if (!expected.pixmap.isNull()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        QVERIFY(label);
        const QImage shown = Picture(label);
        const QImage file = PictureFile(expected.pixmap);
        QVERIFY2(!file.isNull(), qPrintable(expected.pixmap));
        QVERIFY2(shown == file, qPrintable(expected.name + " " + expected.pixmap));
        QCOMPARE(label->hasScaledContents(), expected.scaledContents);
    }
    verifyProperties(w, expected.properties);
}

/// Finds the widget named in the row below root and compares its class and what the row states
/// of its settings: for a form whose test holds its places elsewhere.
inline void verifyStatedSettings(const QWidget* root, const WidgetSpec& expected) {
    QWidget* w = root->findChild<QWidget*>(expected.name);
    QVERIFY2(w, qPrintable(expected.name));
    QCOMPARE(QString(w->metaObject()->className()), expected.className);
    verifyWidgetSettings(w, expected);
}

/// Finds the widget named in the row below root and compares everything the row sets.
inline void verifyWidget(const QWidget* root, const WidgetSpec& expected) {
    QWidget* w = root->findChild<QWidget*>(expected.name);
    QVERIFY2(w, qPrintable(expected.name));
    QCOMPARE(QString(w->metaObject()->className()), expected.className);
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), expected.parentName);
    QCOMPARE(w->geometry(), expected.geometry);
    QVERIFY(!w->isHidden());
    if (!expected.styleSheet.isNull())
        QCOMPARE(w->styleSheet(), FormSheet(expected.styleSheet));
    QCOMPARE(w->testAttribute(Qt::WA_SetFont), expected.pointSize != 0);
    if (expected.pointSize != 0) {
        // Under a style sheet the font shown is settled when the widget is polished; the
        // forms' fonts and their sheets agree, so the polished font is the one to compare.
        w->ensurePolished();
        const QFont f = w->font();
        QCOMPARE(f.pixelSize(), FormPixelsOf(expected.pointSize));
        QCOMPARE(f.bold(), expected.bold);
        QCOMPARE(f.italic(), false);
        QCOMPARE(f.weight(), expected.bold ? int(QFont::Bold) : int(QFont::Normal));
        QCOMPARE(f.styleStrategy(),
                 expected.antialias ? QFont::PreferAntialias : QFont::PreferDefault);
    }
    // A combo box row states its items (none for a list the panel fills).
    QCOMPARE(bool(qobject_cast<const QComboBox*>(w)), expected.items.has_value());
    verifyWidgetSettings(w, expected);
}

/// The column "expected" of a data-driven test and one row for each of rows, named after its
/// widget.
inline void addWidgetRows(const QList<WidgetSpec>& rows) {
    QTest::addColumn<WidgetSpec>("expected");
    for (const WidgetSpec& expected : rows)
        QTest::newRow(qPrintable(expected.name)) << expected;
}

/// The next widget that Tab moves to: widgets that take no Tab focus are passed over.
inline QWidget* nextTabStop(QWidget* w) {
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

/// Checks that Tab leads from each widget of chain (found below root) to the next one.
inline void verifyTabOrder(const QWidget* root, const QStringList& chain) {
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* from = root->findChild<QWidget*>(chain[i]);
        QVERIFY2(from, qPrintable(chain[i]));
        QCOMPARE(nextTabStop(from)->objectName(), chain[i + 1]);
    }
}

/// A form's widget table, built row by row in creation order. Each call returns its row, so
/// a caller can set what the row has beyond the common fields.
class WidgetTable {
public:
    /// page: the page container the picture rows belong to.
    explicit WidgetTable(QString page = QString())
        : m_page(std::move(page)) {}

    WidgetSpec& add(const QString& name, const QString& cls, const QString& parent,
                    const QRect& geometry, const QString& text, const QString& style) {
        WidgetSpec s;
        s.name = name;
        s.className = cls;
        s.parentName = parent;
        s.geometry = geometry;
        s.text = text;
        s.styleSheet = style;
        rows.append(s);
        return rows.last();
    }
    /// A plain label without a style sheet.
    WidgetSpec& label(const QString& name, const QString& parent, const QRect& geometry,
                      const QString& text, int alignment) {
        WidgetSpec& s = add(name, "QLabel", parent, geometry, text, "");
        s.alignment = alignment;
        return s;
    }
    /// A setting's combo box with the items the form fills in.
    WidgetSpec& combo(const QString& name, const QString& parent, const QRect& geometry,
                      const QStringList& items) {
        WidgetSpec& s = add(name, "QYRComboBox", parent, geometry, QString(), "");
        s.items = items;
        return s;
    }
    /// A row stating a widget's class and settings alone, for a test that holds the widget's
    /// place elsewhere (checked by verifyStatedSettings).
    WidgetSpec& stated(const QString& name, const QString& cls) {
        return add(name, cls, QString(), QRect(), QString(), QString());
    }
    /// The row of the widget named, added before.
    WidgetSpec& row(const QString& name) {
        for (WidgetSpec& s : rows)
            if (s.name == name)
                return s;
        qFatal("No row %s", qPrintable(name));
    }
    /// The tab widget below the picture that every panel form has.
    WidgetSpec& panelTabs() {
        return add("mGroupBox", "QTabWidget", m_page, QRect(20, 277, 671, 193), QString(),
                   "font: 13pt;");
    }
    /// The caption below the picture (the serial number line, at captionY), then the picture
    /// itself.
    void pictureBase(const QString& caption, const QString& picture, int captionY = 251) {
        WidgetSpec& serial = add("mImageSerialNumberLabel", "QLabel", m_page,
                                 QRect(20, captionY, 671, 20), caption, "");
        serial.pointSize = 11;
        serial.alignment = kAlignCenter;
        WidgetSpec& main =
            add("mImageMainLabel", "QLabel", m_page, QRect(128, 2, 441, 253), "", "");
        main.pixmap = picture;
    }
    /// A status value drawn on the picture.
    WidgetSpec& pictureValue(const QString& name, const QRect& geometry, int alignment,
                             const QString& text) {
        WidgetSpec& s = add(name, "QLabel", m_page, geometry, text, "");
        s.pointSize = 11;
        s.antialias = true;
        s.alignment = alignment;
        return s;
    }
    /// A bold caption drawn on the picture.
    WidgetSpec& pictureCaption(const QString& name, const QRect& geometry, int alignment,
                               const QString& text, const QString& style) {
        WidgetSpec& s = pictureValue(name, geometry, alignment, text);
        s.styleSheet = style;
        s.bold = true;
        return s;
    }
    /// A small picture on the picture, scaled to its label.
    WidgetSpec& pictureIcon(const QString& name, const QRect& geometry, const QString& picture) {
        WidgetSpec& s = add(name, "QLabel", m_page, geometry, "", "");
        s.pixmap = picture;
        s.scaledContents = true;
        return s;
    }

    QList<WidgetSpec> rows;

private:
    QString m_page;
};

/// A spin box's range, step and start value.
inline QVariantMap spinProperties(int minimum, int maximum, int singleStep, int value) {
    return {
        {"minimum", minimum}, {"maximum", maximum}, {"singleStep", singleStep}, {"value", value}};
}

/// A horizontal slider's range, steps and tick marks above the groove, its appearance and
/// controls not inverted; it starts at 0, held in its range.
inline QVariantMap sliderProperties(int minimum, int maximum, int singleStep, int pageStep,
                                    int tickInterval) {
    return {{"minimum", minimum},
            {"maximum", maximum},
            {"singleStep", singleStep},
            {"pageStep", pageStep},
            {"value", qBound(minimum, 0, maximum)},
            {"orientation", int(Qt::Horizontal)},
            {"invertedAppearance", false},
            {"invertedControls", false},
            {"tickPosition", int(QSlider::TicksAbove)},
            {"tickInterval", tickInterval}};
}

/// The audio offset pair: the slider in sixteenths of a frame, from sliderMinimum to 112 (7
/// frames), a page and a tick a frame; the spin box in frames to four places, -1000 to 1000, a
/// sixteenth a step, taking a typed value when editing ends.
inline void addAudioOffset(WidgetTable& t, int sliderMinimum) {
    t.stated("mOutputAudioDelaySlider", "QSlider").properties =
        sliderProperties(sliderMinimum, 112, 1, 16, 16);
    t.stated("mOutputAudioDelaySpinBox", "QDoubleSpinBox").properties = {
        {"keyboardTracking", false}, {"decimals", 4},        {"minimum", -1000.0},
        {"maximum", 1000.0},         {"singleStep", 0.0625}, {"value", 0.0}};
}

/// The packet size of the developer firmware update: 32 to 224 in steps of 32, from 128.
inline void addPacketSize(WidgetTable& t) {
    t.stated("mTunePacketSize", "QSpinBox").properties = spinProperties(32, 224, 32, 128);
}

/// The developer register fields, empty with the cursor at 0: the widget number takes 4 hex
/// digits, the register 2 and the data 32.
inline void addHexFields(WidgetTable& t) {
    const struct {
        const char* name;
        int maxLength;
    } hex[] = {{"mWidNumLineEdit", 4}, {"mWidRegLineEdit", 2}, {"mWriteWidDataLineEdit", 32}};
    for (const auto& field : hex) {
        WidgetSpec& s = t.stated(field.name, "QLineEdit");
        s.text = "";
        s.maxLength = field.maxLength;
        s.properties = {{"cursorPosition", 0}};
    }
}

/// The Update tab's version fields ("0.0", read-only) and the Info tab's fields: the name
/// editable (nameLength: its limit), the type read-only and at most 8 characters, assembly and
/// serial read-only. Returns the name field's row.
inline WidgetSpec& addVersionAndInfoFields(WidgetTable& t, int nameLength = 16) {
    for (const char* version : {"mUpdateCurrVersionLineEdit", "mUpdateNewVersionLineEdit"}) {
        WidgetSpec& s = t.stated(version, "QLineEdit");
        s.text = "0.0";
        s.readOnly = 1;
    }
    WidgetSpec& type = t.stated("mInfoTypeLineEdit", "QLineEdit");
    type.maxLength = 8;
    type.readOnly = 1;
    for (const char* field : {"mInfoAssemblyLineEdit", "mInfoSnLineEdit"})
        t.stated(field, "QLineEdit").readOnly = 1;
    WidgetSpec& bar = t.stated("mUpdateProgressProgressBar", "QProgressBar");
    bar.properties = {{"minimum", 0}, {"maximum", 320}, {"value", 0}};
    WidgetSpec& name = t.stated("mInfoNameLineEdit", "QLineEdit");
    name.maxLength = nameLength;
    name.readOnly = 0;
    return name;
}

/// A check box or radio button that the form builds ticked (checked 1) or clear (0), with its
/// text.
inline void addTick(WidgetTable& t, const QString& name, const QString& cls, const QString& text,
                    int checked) {
    WidgetSpec& s = t.stated(name, cls);
    s.text = text;
    s.checked = checked;
}

/// A combo box with the items the form gives it.
inline void addItems(WidgetTable& t, const QString& name, const QStringList& items) {
    t.stated(name, "QYRComboBox").items = items;
}

/// The debug text box: boxed, editable, taking rich text.
inline void addDebugText(WidgetTable& t, const QString& name) {
    t.stated(name, "QTextEdit").properties = {
        {"frameShape", int(QFrame::Box)}, {"readOnly", false}, {"acceptRichText", true}};
}

/// The rows of the "Update" and "Info" tabs that every panel form repeats, on the tab pages
/// named update and info; null texts are not checked. Assembly and serial fields keep the
/// default length limit.
inline QList<WidgetSpec> updateInfoRows(const QString& installed, const QString& desired,
                                        const QString& name, const QString& type,
                                        const QString& assembly, const QString& serial,
                                        const QString& update = kUpdateTab,
                                        const QString& info = kInfoTab) {
    const QString grey = "background-color: rgb(243, 243, 243);";
    const QString darkRed = "color: darkred;";
    const int defaultMax = QLineEdit().maxLength();
    WidgetTable t;
    auto edit = [&t](const QString& widget, const QString& parent, const QRect& geometry,
                     const QString& text, const QString& style, int readOnly, int maxLength) {
        WidgetSpec& s = t.add(widget, "QLineEdit", parent, geometry, text, style);
        s.readOnly = readOnly;
        s.maxLength = maxLength;
    };
    auto caption = [&t](const QString& widget, const QString& parent, const QRect& geometry,
                        const QString& text) {
        t.label(widget, parent, geometry, text, kAlignRight);
    };
    auto button = [&t, &info](const QString& widget, const QRect& geometry, const QString& text,
                              const QString& style) {
        t.add(widget, "QPushButton", info, geometry, text, style);
    };

    edit("mUpdateCurrVersionLineEdit", update, QRect(130, 40, 90, 22), installed, grey, 1, -1);
    caption("mUpdateCurrVersionLabel", update, QRect(43, 40, 80, 22), "Installed:");
    edit("mUpdateNewVersionLineEdit", update, QRect(360, 40, 90, 22), desired, grey, 1, -1);
    caption("mUpdateNewVersionLabel", update, QRect(251, 40, 101, 22), "Desired:");
    t.add("mUpdateProgressProgressBar", "QProgressBar", update, QRect(130, 84, 320, 23), QString(),
          "");
    caption("mUpdateProgressLabel", update, QRect(21, 82, 101, 23), "Progress:");
    t.add("mUpdatePushButton", "QPushButton", update, QRect(500, 35, 121, 32), "Update", "");
    WidgetSpec& message = t.label("mUpdateProgressMessageLabel", update, QRect(130, 108, 320, 22),
                                  "Update message", kAlignLeft);
    message.pointSize = 13;

    caption("mInfoNameLabel", info, QRect(101, 30, 101, 22), "Name:");
    edit("mInfoNameLineEdit", info, QRect(210, 30, 165, 22), name, "", 0, 16);
    caption("mInfoTypeLabel", info, QRect(100, 60, 101, 22), "Type:");
    edit("mInfoTypeLineEdit", info, QRect(209, 60, 165, 22), type, grey, 1, 8);
    caption("mInfoAssemblyLabel", info, QRect(100, 90, 101, 22), "Assembly:");
    edit("mInfoAssemblyLineEdit", info, QRect(209, 90, 165, 22), assembly, grey, 1, defaultMax);
    caption("mInfoSnLabel", info, QRect(100, 120, 101, 22), "Serial Number:");
    edit("mInfoSnLineEdit", info, QRect(209, 120, 165, 22), serial, grey, 1, defaultMax);
    // Buttons in the model forms' creation order.
    button("mInfoSetNamePushButton", QRect(400, 27, 101, 32), "Set Name", "");
    button("mInfoRecallSnPushButton", QRect(530, 117, 71, 32), "Recall", darkRed);
    button("mInfoSetTypePushButton", QRect(400, 57, 71, 32), "Set", darkRed);
    button("mInfoSetAssemblyPushButton", QRect(400, 87, 71, 32), "Set", darkRed);
    button("mInfoSetSnPushButton", QRect(400, 117, 71, 32), "Set", darkRed);
    button("mInfoRecallAssemblyPushButton", QRect(530, 87, 71, 32), "Recall", darkRed);
    button("mInfoRecallTypePushButton", QRect(530, 57, 71, 32), "Recall", darkRed);
    button("mInfoRecallNamePushButton", QRect(530, 27, 71, 32), "Recall", darkRed);
    return t.rows;
}

/// Puts the rows named in order into that order, in the places those rows held: for a form that
/// creates some widgets of a shared table in an order of its own.
inline QList<WidgetSpec> reordered(QList<WidgetSpec> rows, const QStringList& order) {
    QList<int> places;
    QList<WidgetSpec> moved;
    for (const QString& name : order)
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].name == name) {
                places << i;
                moved << rows[i];
                break;
            }
    std::sort(places.begin(), places.end());
    for (int k = 0; k < places.size(); ++k)
        rows[places[k]] = moved[k];
    return rows;
}

/// Checks that the widget on top at a point of parent is the one named expected.
inline void verifyTopmostAt(const QWidget* parent, const QPoint& at, const QString& expected) {
    QVERIFY(parent);
    QWidget* hit = parent->childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), expected);
}

/// The columns of a table of typed input: the line edit's name, the keys typed, the text kept.
inline void addTypedInputColumns() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
}

/// Types into the line edit named edit (below root), after clearing it, and compares what it
/// kept.
inline void verifyTypedInput(const QWidget* root, const QString& edit, const QString& typed,
                             const QString& kept) {
    auto* lineEdit = root->findChild<QLineEdit*>(edit);
    QVERIFY2(lineEdit, qPrintable(edit));
    lineEdit->clear();
    QTest::keyClicks(lineEdit, typed);
    QCOMPARE(lineEdit->text(), kept);
}

/// Every lamp the status display swaps in has the lamp label's size.
inline void verifyLampPictures() {
    for (const char* name : {"ledoff", "ledgreen", "ledred", "ledamber"})
        QCOMPARE(QPixmap(QString(":/media/images/%1.png").arg(name)).size(), QSize(10, 13));
}

/// Returns every context and source text it is asked for, marked, so a test sees which
/// translation context each text went through.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QString("[%1]%2").arg(context, source);
    }
    bool isEmpty() const override { return false; }
};

/// Sets the texts of a set-up form again through a MarkingTranslator; false when the
/// translator could not be installed.
template <class Ui>
bool retranslateMarked(Ui& ui, QWidget* root) {
    MarkingTranslator marker;
    if (!QCoreApplication::installTranslator(&marker))
        return false;
    RetranslateForm(ui, root);
    QCoreApplication::removeTranslator(&marker);
    return true;
}
