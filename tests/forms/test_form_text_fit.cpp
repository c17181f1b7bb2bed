// Every text of every form fits its widget with the form's fonts, at the font resolution and
// device pixel ratio the test runs under (CTest runs it at 72 and 96 dpi and at ratio 2).
#include "dalvor_forms.h"
#include "form_fonts.h"
#include "form_list.h"
#include "mac_if.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

#include <memory>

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
int LabelTextWidth(const QLabel* label) {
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
                report(label, label->text(), LabelTextWidth(label), room);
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
            QDir(QStringLiteral(DALVOR_FORMS_DIR)).entryList({"*.ui"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        // And the forms the build writes from another (the DOVRIN form from the QUM form).
        files << QDir(QStringLiteral(DALVOR_GENERATED_FORMS_DIR)).entryList({"*.ui"}, QDir::Files);
        files.sort();
        listed.sort();
        QCOMPARE(listed, files);
    }

    void textsFit_data() {
        QTest::addColumn<const FormEntry*>("form");
        for (const FormEntry& form : DalvorForms()) {
            QTest::newRow(form.name) << &form;
        }
    }
    void textsFit() {
        QFETCH(const FormEntry*, form);
        // As in the window: the form on a page below a widget carrying the window's font.
        QWidget host;
        host.setStyleSheet(mFormSheet);
        auto* page = new QWidget(&host);
        form->build(page);
        ApplyFormFonts(page);
        host.resize(page->size().expandedTo(QSize(1, 1)));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QStringList misfits = Misfits(page);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }
};

DALVOR_TEST_MAIN(test_form_text_fit, TestFormTextFit)
#include "test_form_text_fit.moc"
