// Every text of every form fits its widget with the form's fonts, at the font resolution and
// device pixel ratio the test runs under (CTest runs it at 72 and 96 dpi and at ratio 2); every
// widget lies inside the part of its parent that shows; the region views' size captions fit the
// room they are drawn in; the longest texts of the window's status line show whole there or in
// its tooltip; the developer's Debug tab shows its widest figures whole, clear of its captions.
#include "build_paths.h"
#include "dalvor_forms.h"
#include "elided_label.h"
#include "form_fonts.h"
#include "form_list.h"
#include "mac_if.h"
#include "screen_proxy.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(const FormEntry*)

namespace {

// A button's text as drawn: the mnemonic marks are not shown.
QString Shown(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
}

int Advance(const QFont& font, const QString& line) {
    return QFontMetrics(font).horizontalAdvance(line);
}

// The widest line of a label's text as the label draws it.
int DrawnTextWidth(const QLabel* label) {
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        return qCeil(doc.idealWidth());
    }
    int widest = 0;
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, Advance(label->font(), line));
    }
    return widest;
}

// What does not fit: "<widget>: <text> needs <n> px, has <m> px", one line per widget.
QStringList Misfits(QWidget* root) {
    QStringList misfits;
    const auto report = [&misfits](const QWidget* w, const QString& text, int need, int have) {
        if (need > have) {
            misfits << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px")
                           .arg(w->objectName(), text)
                           .arg(need)
                           .arg(have);
        }
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) {
                continue;
            }
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (label->wordWrap()) {
                report(label, label->text(), label->heightForWidth(label->width()),
                       label->height());
            } else {
                report(label, label->text(), DrawnTextWidth(label), room);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = Shown(button->text());
            if (text.isEmpty() || button->parentWidget()->inherits("QTabBar")) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(button)) {
                contents = QStyle::SE_CheckBoxContents;
            } else if (qobject_cast<QRadioButton*>(button)) {
                contents = QStyle::SE_RadioButtonContents;
            }
            const QRect room = button->style()->subElementRect(contents, &option, button);
            int widest = 0;
            for (const QString& line : text.split('\n')) {
                widest = std::max(widest, Advance(button->font(), line));
            }
            report(button, text, widest, room.width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty()) {
                continue;
            }
            const int need =
                Advance(box->font(), Shown(box->title())) +
                2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            report(box, box->title(), need, box->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The closed box shows the current item in its field, one pixel in from each side.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i) {
                report(combo, combo->itemText(i), Advance(combo->font(), combo->itemText(i)),
                       field.width() - 2);
            }
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i) {
                titles << tabs->tabText(i);
            }
            // The bar's wish is every tab at its full text.
            report(tabs, titles.join(" | "), tabs->tabBar()->sizeHint().width(), tabs->width());
        }
    }
    return misfits;
}

// Where a label draws its text: the text's extent placed in the label by its alignment, cut to
// the label, in its parent's coordinates.
QRect DrawnTextRect(const QLabel* label) {
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QSize text(DrawnTextWidth(label), QFontMetrics(label->font()).height());
    const QRect drawn = QStyle::alignedRect(
        label->layoutDirection(),
        QStyle::visualAlignment(label->layoutDirection(), label->alignment()), text, room);
    return drawn.intersected(label->rect()).translated(label->pos());
}

// Texts drawn over one another: "<label>: <text> runs into <label>: <text>", one line per pair
// of the labels placed on the widget.
QStringList Overlaps(const QWidget* parent) {
    QStringList overlaps;
    const QList<QLabel*> labels =
        parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            const QLabel* a = labels[i];
            const QLabel* b = labels[j];
            if (!a->text().isEmpty() && !b->text().isEmpty() &&
                DrawnTextRect(a).intersects(DrawnTextRect(b))) {
                overlaps << QStringLiteral("%1: \"%2\" runs into %3: \"%4\"")
                                .arg(a->objectName(), a->text(), b->objectName(), b->text());
            }
        }
    }
    return overlaps;
}

// Where a line of text drawn centred in a room stands: its baseline.
qreal CentredBaseline(const QRect& room, const QFontMetrics& metrics) {
    return room.y() + (room.height() - metrics.height()) / 2.0 + metrics.ascent();
}

// The baseline of the one line of text a widget shows, in its parent's coordinates; none for a
// widget that shows no such line.
std::optional<qreal> TextBaseline(const QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->text().contains('\n') || label->wordWrap() ||
            Qt::mightBeRichText(label->text())) {
            return std::nullopt;
        }
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
        qreal top = room.y() + (room.height() - metrics.height()) / 2.0;
        if (vertical == Qt::AlignTop) {
            top = room.y();
        } else if (vertical == Qt::AlignBottom) {
            top = room.y() + room.height() - metrics.height();
        }
        return label->y() + top + metrics.ascent();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (Shown(button->text()).isEmpty() || button->text().contains('\n')) {
            return std::nullopt;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        }
        return button->y() +
               CentredBaseline(button->style()->subElementRect(contents, &option, button), metrics);
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (combo->isEditable()) {
            return std::nullopt;
        }
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        return combo->y() + CentredBaseline(field, metrics);
    }
    const QLineEdit* edit = qobject_cast<const QLineEdit*>(w);
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        edit = spin->findChild<QLineEdit*>();
    }
    const Qt::Alignment vertical =
        edit != nullptr ? edit->alignment() & Qt::AlignVertical_Mask : Qt::Alignment();
    if (edit != nullptr && vertical != Qt::AlignTop && vertical != Qt::AlignBottom) {
        // A line edit centres its line in its contents, rounding down.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
        const QMargins margins = edit->textMargins();
        const QRect room =
            edit->style()
                ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                .adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
        const int top = room.y() + (room.height() - metrics.height() + 1) / 2;
        return edit->mapTo(w->parentWidget(), QPoint(0, top)).y() + metrics.ascent();
    }
    return std::nullopt;
}

// Where a widget's drawing begins at its left, in its parent's coordinates: a label's text, a
// check box's or radio button's box, any other widget's own edge.
int DrawnLeft(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        return DrawnTextRect(label).left();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* button = static_cast<const QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement box = qobject_cast<const QCheckBox*>(w)
                                           ? QStyle::SE_CheckBoxIndicator
                                           : QStyle::SE_RadioButtonIndicator;
        return w->x() + w->style()->subElementRect(box, &option, w).left();
    }
    return w->x();
}

// Whether two widgets stand in one row: each one's middle lies within the other's height.
bool InOneRow(const QWidget* a, const QWidget* b) {
    const auto within = [](const QWidget* outer, const QWidget* inner) {
        const int middle = inner->y() + inner->height() / 2;
        return middle >= outer->y() && middle < outer->y() + outer->height();
    };
    return within(a, b) && within(b, a);
}

// The captions laid over and beside the product picture are placed by what the picture draws.
bool OnPicture(const QWidget* w) {
    return w->objectName().contains(QLatin1String("Image"));
}

// Each caption with what it labels, the widget nearest to its right in its row that shows
// something: "<caption>: <text> ... <widget>" where the two touch (less than one clear pixel
// between the caption's text and the widget's drawing) or stand on baselines a pixel or more
// apart. A caption is a label whose text ends in a colon, or any label followed by a control.
QStringList RowMisfits(QWidget* root) {
    QStringList misfits;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden() || OnPicture(label)) {
            continue;
        }
        const QRect text = DrawnTextRect(label);
        QWidget* next = nullptr;
        const QList<QWidget*> siblings =
            label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* w : siblings) {
            if (w == label || w->isHidden() || w->objectName().isEmpty() || OnPicture(w) ||
                !InOneRow(label, w) || DrawnLeft(w) <= text.center().x()) {
                continue;
            }
            if (auto* other = qobject_cast<QLabel*>(w);
                other != nullptr && other->text().isEmpty()) {
                continue;
            }
            if (next == nullptr || DrawnLeft(w) < DrawnLeft(next)) {
                next = w;
            }
        }
        if (next == nullptr ||
            (!label->text().trimmed().endsWith(':') && qobject_cast<QLabel*>(next) != nullptr)) {
            continue;
        }
        // What stands further off than a few letters belongs to the next column.
        const int clear = DrawnLeft(next) - (text.x() + text.width());
        if (clear > 3 * QFontMetrics(label->font()).height()) {
            continue;
        }
        const QString pair = QStringLiteral("%1: \"%2\" ... %3")
                                 .arg(label->objectName(), label->text(), next->objectName());
        if (clear < 1) {
            misfits << QStringLiteral("%1: %2 px apart").arg(pair).arg(clear);
        }
        const std::optional<qreal> mine = TextBaseline(label);
        const std::optional<qreal> theirs = TextBaseline(next);
        if (mine && theirs && std::abs(*mine - *theirs) >= 1) {
            misfits << QStringLiteral("%1: baselines %2 and %3").arg(pair).arg(*mine).arg(*theirs);
        }
    }
    return misfits;
}

const FormEntry* FormNamed(const char* name) {
    for (const FormEntry& form : DalvorForms()) {
        if (qstrcmp(form.name, name) == 0) {
            return &form;
        }
    }
    return nullptr;
}

// The window's width with the developer's extended register grid shown.
constexpr int kExtendedWindowWidth = 1170;

// One row per form.
void FormRows() {
    QTest::addColumn<const FormEntry*>("form");
    for (const FormEntry& form : DalvorForms()) {
        QTest::newRow(form.name) << &form;
    }
}

// A tab widget's pages sit in its page stack, which the tab widget places inside its frame.
const QStackedWidget* TabPageStack(const QWidget* page) {
    auto* stack = qobject_cast<const QStackedWidget*>(page->parentWidget());
    return stack != nullptr && qobject_cast<const QTabWidget*>(stack->parentWidget()) != nullptr
               ? stack
               : nullptr;
}

// A group box with a title draws it above its frame, and its children over both.
const QGroupBox* TitledGroup(const QWidget* w) {
    auto* box = qobject_cast<const QGroupBox*>(w);
    return box != nullptr && !box->title().isEmpty() ? box : nullptr;
}

// The part of a widget its children show in: a tab page's is the room inside the tab widget's
// frame, a titled group box's the room its style keeps for them inside its frame, below its
// title; any other widget's its whole rectangle.
QRect VisibleArea(const QWidget* parent) {
    if (const QStackedWidget* stack = TabPageStack(parent)) {
        return QRect(QPoint(0, 0), stack->contentsRect().size());
    }
    if (const QGroupBox* box = TitledGroup(parent)) {
        return box->contentsRect();
    }
    return parent->rect();
}

// Whether the form placed the widget: the parts of a composite widget (a spin box's field, a
// tab widget's bar and page stack, a text view's viewport) and the tab pages are placed by
// their owner.
bool PlacedByForm(const QWidget* w, const QWidget* root) {
    if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith("qt_") ||
        TabPageStack(w) != nullptr) {
        return false;
    }
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != root; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p)) {
            return false;
        }
    }
    return true;
}

QString RectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What reaches past the visible part of its parent, where the parent cuts it off, or touches a
// frame: "<widget>: <x,y wxh> outside <parent> <x,y wxh>", one line per widget. On a tab page,
// what a widget draws keeps one clear pixel from the frame around the page; in a titled group
// box it keeps to the group's contents, below its title and frame line: a text label's text,
// any other widget's whole rectangle (an empty label draws nothing).
QStringList Outsiders(QWidget* root) {
    QStringList outsiders;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!PlacedByForm(w, root)) {
            continue;
        }
        QRect area = VisibleArea(w->parentWidget());
        QRect place = w->geometry();
        const auto* label = qobject_cast<const QLabel*>(w);
        const bool drawsNothing = label != nullptr && label->text().isEmpty() &&
                                  label->pixmap(Qt::ReturnByValue).isNull();
        const bool onTabPage = TabPageStack(w->parentWidget()) != nullptr;
        if ((onTabPage || TitledGroup(w->parentWidget()) != nullptr) && !drawsNothing) {
            if (onTabPage) {
                area.adjust(1, 1, -1, -1);
            }
            if (label != nullptr && !label->text().isEmpty()) {
                place = DrawnTextRect(label);
            }
        }
        if (place.left() < area.left() || place.top() < area.top() ||
            place.x() + place.width() > area.x() + area.width() ||
            place.y() + place.height() > area.y() + area.height()) {
            outsiders << QStringLiteral("%1: %2 outside %3 %4")
                             .arg(w->objectName(), RectText(place), w->parentWidget()->objectName(),
                                  RectText(area));
        }
    }
    return outsiders;
}

// The region views of a form stand where its placeholders named "...ScreeProxy" are, as the
// panels put them; the views on the device picture draw their captions transparent.
QList<QWidget*> RegionViewPlaces(QWidget* root) {
    static const QRegularExpression kPlace(QStringLiteral("^m(?!Image).*ScreeProxy$"));
    return root->findChildren<QWidget*>(kPlace);
}

// A form as the window shows it: on a page below a widget carrying the window's font, with what
// the panel adds in code (addToForm).
struct ShownForm {
    QWidget host;
    QWidget* page;

    ShownForm(const FormEntry& form, const QString& sheet,
              const std::function<void(QWidget*)>& addToForm = {})
        : page(new QWidget(&host)) {
        host.setStyleSheet(sheet);
        form.build(page);
        if (addToForm) {
            addToForm(page);
        }
        host.resize(page->size().expandedTo(QSize(1, 1)));
        host.show();
    }
};

} // namespace

class TestFormTextFit : public QObject {
    Q_OBJECT
private:
    QString mFormSheet;

private slots:
    void initTestCase() {
        InitDalvorImages();
        InstallFormFontSubstitutes();
        // The window's own font, as the window gives it to its forms.
        mFormSheet = PixelFontSheet(MacIF::FontStyleSheet());
    }

    // The list covers every form of the forms folder.
    void everyFormListed() {
        QStringList listed;
        for (const FormEntry& form : DalvorForms()) {
            listed << QString::fromLatin1(form.name) + ".ui";
        }
        QStringList files =
            QDir(SourcePath("app/forms")).entryList({"*.ui"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        files.sort();
        listed.sort();
        QCOMPARE(listed, files);
    }

    void textsFit_data() { FormRows(); }
    void textsFit() {
        QFETCH(const FormEntry*, form);
        ShownForm shown(*form, mFormSheet);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        const QStringList misfits = Misfits(shown.page);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }

    // A label stands one clear pixel from what follows it in its row and on that widget's
    // baseline.
    void rowsClearAndAligned_data() { FormRows(); }
    void rowsClearAndAligned() {
        QFETCH(const FormEntry*, form);
        ShownForm shown(*form, mFormSheet);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        const QStringList misfits = RowMisfits(shown.page);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }

    // No widget is cut off by its parent: none at a negative place, none reaching past its
    // parent's contents, below a tab page's frame or over a group box's title and frame.
    void widgetsInside_data() { FormRows(); }
    void widgetsInside() {
        QFETCH(const FormEntry*, form);
        ShownForm shown(*form, mFormSheet);
        // The window widens for the developer's extended register grid.
        if (qstrcmp(form->name, "MainWindowUi") == 0) {
            shown.page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            shown.page->resize(kExtendedWindowWidth, shown.page->height());
        }
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        const QStringList outsiders = Outsiders(shown.page);
        QVERIFY2(outsiders.isEmpty(), qPrintable(outsiders.join("\n")));
    }

    // The longest texts the window writes to its status line: the fixed ones fit it whole; one
    // that does not fit (a device's access remedy, names read from a module or a file) is drawn
    // from its start up to an ellipsis within the line and is whole in the line's tooltip, and a
    // text that fits leaves no tooltip behind.
    void statusTextsWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fixed");
        const QString access = "Cannot open /dev/ttyUSB0: permission denied. Join its group "
                               "\"dialout\" with su -c \"usermod -aG dialout $USER\", then log "
                               "out and log in again.";
        const QString busy = "Cannot open /dev/ttyACM1: another program has it open.";
        QTest::newRow("access remedy") << access << false;
        QTest::newRow("two devices unopened") << access + " " + busy << false;
        QTest::newRow("busy device") << busy << false;
        QTest::newRow("connected, longest type and name")
            << "Connected to module VOG-4K-P \"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\" (serial number "
               "WWWWWWWWWWWW)"
            << false;
        QTest::newRow("connected, a catalogue file not loaded")
            << "Connected to module TYV-DP \"Studio 2\" (serial number SN000001) \u2014 "
               "types/tyvdp/assembly.xml: line 12: unexpected end of file"
            << false;
        QTest::newRow("connected, release not in the catalogue")
            << "Connected to module TYV-SDI \"Stage 1\" (serial number SN000029): (Data config "
               "disabled) \u2014 the catalogue names no release 2.5 for its type "
               "(types/tyv_sdi/assembly.xml)"
            << false;
        QTest::newRow("other converter after the restart")
            << "Module reconnect FAILED! OTHER0000001 answered instead of SN0000000001." << false;
        QTest::newRow("image too large")
            << "The image file \"images/vog4kp/vog4kp_main_fpga_v3_12.bit\" is too large "
               "(4194305 bytes, at most 4194304)."
            << false;
        QTest::newRow("no release for the type")
            << "No release assembly is available for the selected module type." << true;
        QTest::newRow("search running") << "Searching for devices; choose again when the search "
                                           "is over"
                                        << true;
        QTest::newRow("factory settings during a transfer")
            << "Factory settings cannot be restored while a transfer runs" << true;
        QTest::newRow("FPGA without version")
            << "The FPGA reported no version after the firmware update" << true;
        QTest::newRow("nothing to update")
            << "Nothing to update: the release has no image to send." << true;
        QTest::newRow("short, after a long one") << "Connection to the converter lost" << true;
    }
    void statusTextsWhole() {
        QFETCH(QString, text);
        QFETCH(bool, fixed);
        const FormEntry* window = FormNamed("MainWindowUi");
        QVERIFY(window != nullptr);
        ShownForm shown(*window, mFormSheet);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        auto* line = shown.page->findChild<ElidedLabel*>("mGlobalStatusLabel");
        QVERIFY(line != nullptr);
        // What the line showed before.
        line->ShowText(QString(200, 'W'));
        line->ShowText(text);
        QCOMPARE(line->text(), text);
        const int room = line->contentsRect().width() - 2 * line->margin();
        const int need = DrawnTextWidth(line);
        const QString where =
            QStringLiteral("\"%1\" needs %2 px, has %3 px").arg(text).arg(need).arg(room);
        if (fixed) {
            QVERIFY2(need <= room, qPrintable(where));
        }
        QCOMPARE(line->toolTip(), need <= room ? QString() : text);
        const QString drawn = line->DrawnText();
        QVERIFY2(Advance(line->font(), drawn) <= room, qPrintable(drawn));
        if (need <= room) {
            QCOMPARE(drawn, text);
        } else {
            QVERIFY2(drawn.endsWith(QChar(0x2026)) && text.startsWith(drawn.chopped(1)),
                     qPrintable(drawn));
        }
    }

    // The Debug tab of the DOVRIN and the QUM, which the panels keep in developer mode only,
    // with the widest figures they write there: a whole frame's memory cycles at 23.976 fps
    // (83.25 MHz / 23.976 = 3472222), every request a data transfer (100.0%), 16 bytes every
    // cycle (1270.3 MB/s), both sides together (2540.6 MB/s, 200.0%), FPGA version 255.255.
    // Every figure fits its label and runs into no caption.
    void debugTabFiguresFit_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tab");
        QTest::newRow("DOVRIN") << "DovrinUi"
                                << "mDovrinDebugTab";
        QTest::newRow("QUM") << "QumUi"
                             << "mQumDebugTab";
    }
    void debugTabFiguresFit() {
        QFETCH(QString, form);
        QFETCH(QString, tab);
        const FormEntry* entry = FormNamed(qPrintable(form));
        QVERIFY(entry != nullptr);
        ShownForm shown(*entry, mFormSheet);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        auto* page = shown.page->findChild<QWidget*>(tab);
        QVERIFY(page != nullptr);
        const struct {
            const char* suffix;
            const char* figure;
        } kWidest[] = {
            {"CyclesData", "3472222"},
            {"EfficiencyData", "100.0%"},
            {"mDebugWriteBandwidthData", "1270.3 MB/s"},
            {"mDebugReadBandwidthData", "1270.3 MB/s"},
            {"PeakBandwidthData", "1270.3 MB/s"},
            {"mDebugWriteCapacityData", "100.0%"},
            {"mDebugReadCapacityData", "100.0%"},
            {"mDebugTotalBandwidthData", "2540.6 MB/s"},
            {"mDebugTotalCapacityData", "200.0%"},
            {"mFpgaVersionData", "255.255"},
        };
        int figures = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            for (const auto& widest : kWidest) {
                if (label->objectName().endsWith(QLatin1String(widest.suffix))) {
                    label->setText(QString::fromLatin1(widest.figure));
                    ++figures;
                    break;
                }
            }
        }
        // Seven figures a side, the two totals and the version.
        QCOMPARE(figures, 17);
        const QStringList misfits = Misfits(page) + Overlaps(page);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }

    // The size captions of every region view are drawn in the font they were measured with,
    // in rooms they fit: the screen's above, the region's at the region's bottom or below it.
    void regionCaptionsFit_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("region");
        QTest::newRow("720x405 of 1920x1080") << QSize(1920, 1080) << QRect(600, 300, 720, 405);
        QTest::newRow("whole 1920x1080") << QSize(1920, 1080) << QRect(0, 0, 1920, 1080);
        QTest::newRow("4096x2160 at the left") << QSize(4096, 2160) << QRect(0, 0, 2048, 2160);
        QTest::newRow("too small for its caption, bottom right")
            << QSize(1920, 1200) << QRect(1856, 1164, 64, 36);
    }
    void regionCaptionsFit() {
        QFETCH(QSize, screen);
        QFETCH(QRect, region);
        int views = 0;
        for (const FormEntry& form : DalvorForms()) {
            QList<ScreenProxy*> shownViews;
            ShownForm shown(form, mFormSheet, [&](QWidget* page) {
                for (QWidget* place : RegionViewPlaces(page)) {
                    auto* view = new ScreenProxy(place->parentWidget(), place->geometry());
                    view->setObjectName(place->objectName());
                    delete place;
                    view->SetScreenSize(screen.width(), screen.height());
                    view->SetRoiGeometry(region.x(), region.y(), region.width(), region.height());
                    shownViews << view;
                }
            });
            for (const ScreenProxy* view : shownViews) {
                ++views;
                const QString where = QStringLiteral("%1 %2").arg(form.name, view->objectName());
                // Sized in pixels, as the forms' fonts are, so it keeps to their measure.
                QVERIFY2(view->CaptionFont().pixelSize() > 0, qPrintable(where));
                const QFontMetrics metrics(view->CaptionFont());
                for (const ScreenProxy::Caption& caption : view->Captions()) {
                    const QString what =
                        QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5 in %6x%7")
                            .arg(where, caption.text)
                            .arg(metrics.horizontalAdvance(caption.text))
                            .arg(metrics.height())
                            .arg(RectText(caption.rect))
                            .arg(view->width())
                            .arg(view->height());
                    QVERIFY2(metrics.horizontalAdvance(caption.text) <= caption.rect.width(),
                             qPrintable(what));
                    QVERIFY2(metrics.height() <= caption.rect.height(), qPrintable(what));
                    QVERIFY2(QRect(0, 0, view->width(), view->height()).contains(caption.rect),
                             qPrintable(what));
                }
            }
        }
        // The ZUN's and the TYV family's input and output views.
        QVERIFY(views >= 10);
    }
};

QTEST_MAIN(TestFormTextFit)

#include "test_form_text_fit.moc"
