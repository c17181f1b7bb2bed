// The captions laid over and beside every product picture stay whole and apart: measured with the
// form's fonts and with the longest text they show, each caption's lettering lies inside its label
// and the page, clear of the other captions and lamps, clear of what the picture draws there
// (connectors, arrows, lettering) and either on one of the picture's plates (the converter's body,
// a diagram block) or off it, never across its edge. While the CIE chart shows over a picture,
// every caption stays so, clear of the chart, whole or shortened with its whole text in its
// tooltip. The picture script writes the marks and plates of each picture (picture_marks.json
// beside the pictures). CTest runs this at 72 and 96 dpi and at a device pixel ratio of 2.
#include "build_paths.h"
#include "dalvor_forms.h"
#include "drawn_picture.h"
#include "form_fonts.h"
#include "form_list.h"
#include "gamut_plot_widget.h"
#include "mac_if.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(const FormEntry*)

// The forms whose format captions the namers of full-size formats fill (the VOG-4K family's and
// the 12G embedders'): the longest such text, "1920x1080i59.94", stands in for the sample the
// form is built with. The input namer of the VOG-4K family ends it in two blanks (no 3G level),
// which moves a right-aligned caption to the left.
const char* const kFullFormatForms[] = {"Vog4kUi",   "Vog4kPlusUi", "CpavorUi",
                                        "VogPlusUi", "VogFiberUi",  "KaveloUi",
                                        "JvTSdiUi",  "C12gQxUi",    "C12gQxAUi"};
const QString kLongestFormat = QStringLiteral("1920x1080i59.94");
const QString kInputNamerEnd = QStringLiteral("  ");

bool ShowsFormat(const QString& sample) {
    static const QRegularExpression format(
        QStringLiteral("^\\d{3,4}(x\\d{3,4})?(p|i|sf|psf|PsF) ?\\d"));
    return format.match(sample).hasMatch();
}

// Captions that show other texts longer than their sample: form, label, longest text.
struct LongerText {
    const char* form;
    const char* label;
    const char* text;
};
const LongerText kLongerTexts[] = {
    // The connection captions say "Disconnected" while no sink is connected.
    {"JvTSdiUi", "mImageConnectLabel", "Disconnected"},
    {"KaveloUi", "mImageConnectLabel", "Disconnected"},
    {"VogPlusUi", "mImageConnectLabel", "Disconnected"},
    {"VogFiberUi", "mImageConnectLabel", "Disconnected"},
};

// The version caption under every picture at its longest: a release the catalogue cannot name.
const QString kLongestVersionCaption = QStringLiteral(
    "Version: Unknown (reports 10.10; the catalogue names no versions)  Sn: SN000000");

// The statuses the chart lies over at their longest, where the sample the form is built with is
// shorter: the optical output of the PYX-12G (two lines), the optical input of the VOG-12G, the
// USB captions.
const LongerText kChartStatusTexts[] = {
    {"Pyx12GUi", "mOutSFP2FormatStatusLabel", "SFP: 1920x1080p59.94 3G-A"},
    {"Pyx12GUi", "mOutSFP2RateLevelStatusLabel", "YCbCr 4:2:2 10 Bit"},
    {"Vog12GUi", "mInSFPFormatStatusLabel", "1920x1080p59.94"},
    {"Vog12GUi", "mInSFPRateLevelStatusLabel", "3Gb/s Level B"},
    {"Vog4kUi", "mVog4kImageUSBStatusLabel", "Connected"},
    {"Vog4kPlusUi", "mVog4kPlusImageUSBStatusLabel", "Connected"},
    {"Pyx4kUi", "mPyx4kImageUSBStatusLabel", "Connected"},
};

// Captions of a form that its panel hides: the PYX-12G has no first optical output.
const LongerText kHiddenByPanels[] = {
    {"Pyx12GUi", "mOutSFP1FormatStatusLabel", ""},
    {"Pyx12GUi", "mOutSFP1RateLevelStatusLabel", ""},
};

// The width of a label's text drawn whole: drawn alone by a label as wide as it needs, with the
// same font and alignment.
int WholeInkWidth(const QLabel* label) {
    QLabel whole(label->text());
    whole.setFont(label->font());
    whole.setAlignment(label->alignment());
    whole.resize(whole.sizeHint().width() + 20, label->height());
    return DrawnInk(&whole).width();
}

// The CIE chart shown over its place on a form's picture, as the HDR tabs show it.
const GamutPlotWidget* ShowChart(QWidget* page) {
    auto* place = page->findChild<QWidget*>("mGamutPlotWidget");
    auto* chart = new GamutPlotWidget(place->parentWidget(), place->geometry());
    place->show();
    chart->SetShown(true);
    return chart;
}

QString LongestText(const QString& form, const QLabel* label) {
    QString text = label->text();
    if (label->objectName() == QLatin1String("mImageSerialNumberLabel")) {
        return kLongestVersionCaption;
    }
    const bool fullFormats = std::any_of(std::begin(kFullFormatForms), std::end(kFullFormatForms),
                                         [&form](const char* name) { return form == name; });
    if (fullFormats && ShowsFormat(text)) {
        const bool input = label->objectName().contains(QLatin1String("SdiIn"));
        text = kLongestFormat + (input && !form.startsWith("C12g") ? kInputNamerEnd : QString());
    }
    for (const LongerText& longer : kLongerTexts) {
        if (form == QLatin1String(longer.form) &&
            label->objectName() == QLatin1String(longer.label)) {
            text = QString::fromUtf8(longer.text);
        }
    }
    return text;
}

// The pixels the lettering of `text` covers when `label` draws it, in the label's coordinates,
// not clipped to the label.
QRect InkRect(const QLabel* label, const QString& text) {
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        if (Qt::mightBeRichText(text)) {
            doc.setHtml(text);
        } else {
            doc.setPlainText(text);
        }
        if (label->wordWrap()) {
            doc.setTextWidth(room.width());
        }
        const QSize size(qCeil(label->wordWrap() ? room.width() : doc.idealWidth()),
                         qCeil(doc.size().height()));
        return QStyle::alignedRect(Qt::LeftToRight, align, size, room);
    }
    const QFontMetrics fm(label->font());
    const QStringList lines = text.split('\n');
    const int blockHeight = lines.size() * fm.height() + (lines.size() - 1) * fm.leading();
    int top = room.top();
    if (align & Qt::AlignBottom) {
        top = room.bottom() + 1 - blockHeight;
    } else if (align & Qt::AlignVCenter) {
        top = room.top() + (room.height() - blockHeight) / 2;
    }
    QRect ink;
    for (int i = 0; i < lines.size(); ++i) {
        const int advance = fm.horizontalAdvance(lines[i]);
        int left = room.left();
        if (align & Qt::AlignRight) {
            left = room.right() + 1 - advance;
        } else if (align & Qt::AlignHCenter) {
            left = room.left() + (room.width() - advance) / 2;
        }
        // Across: the advance without the blanks at either end (the ink rectangles of the
        // font engine differ from the advances the text is laid out by); down: the ink.
        const QString line = lines[i];
        const QString inked = line.trimmed();
        if (inked.isEmpty()) {
            continue;
        }
        const int lead = fm.horizontalAdvance(line.left(line.indexOf(inked)));
        const QRect glyphs = fm.tightBoundingRect(inked);
        const int baseline = top + i * fm.lineSpacing() + fm.ascent();
        ink |= QRect(left + lead, baseline + glyphs.top(), fm.horizontalAdvance(inked),
                     glyphs.height());
    }
    return ink;
}

QString Box(const QRect& r) {
    return QStringLiteral("x %1-%2, y %3-%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

// One product picture: its marks and plates in picture pixels.
struct PictureMarks {
    QString name;
    QImage image;
    std::vector<QRect> marks;
    std::vector<QRect> plates;
};

std::vector<QRect> Rects(const QJsonArray& boxes) {
    std::vector<QRect> rects;
    for (const QJsonValue& box : boxes) {
        const QJsonArray b = box.toArray();
        rects.emplace_back(QPoint(b[0].toInt(), b[1].toInt()),
                           QPoint(b[2].toInt() - 1, b[3].toInt() - 1));
    }
    return rects;
}

// A lamp or small picture over the product picture: where it lies and what it draws.
struct Lamp {
    QString name;
    QRect place;
    QImage image; // the size of place

    bool Covers(const QRect& r) const {
        const QRect common = r & place;
        for (int y = common.top(); y <= common.bottom(); ++y) {
            for (int x = common.left(); x <= common.right(); ++x) {
                if (qAlpha(image.pixel(x - place.left(), y - place.top())) >= 128) {
                    return true;
                }
            }
        }
        return false;
    }
};

// A caption as the test measures it: its lettering in page coordinates.
struct Caption {
    const QLabel* label;
    QString text;
    QRect ink;     // not clipped
    QRect visible; // clipped to the label
};

class TestPictureCaptions : public QObject {
    Q_OBJECT
private:
    QString mFormSheet;
    std::vector<PictureMarks> mPictures;

    // The product picture shown by `label`, if it is one of the pictures with marks.
    const PictureMarks* PictureOf(const QLabel* label) const {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (pixmap.isNull()) {
            return nullptr;
        }
        const QImage shown = AsDrawn(pixmap);
        for (const PictureMarks& picture : mPictures) {
            if (picture.image.size() == shown.size() && picture.image == shown) {
                return &picture;
            }
        }
        return nullptr;
    }

    // The form built as the window builds it, on a page below a widget carrying the window's font.
    std::unique_ptr<QWidget> Build(const FormEntry* form, QWidget** page) const {
        auto host = std::make_unique<QWidget>();
        host->setStyleSheet(mFormSheet);
        *page = new QWidget(host.get());
        form->build(*page);
        host->resize((*page)->size().expandedTo(QSize(1, 1)));
        return host;
    }

    std::vector<std::pair<const QLabel*, const PictureMarks*>> Pictures(QWidget* page) const {
        std::vector<std::pair<const QLabel*, const PictureMarks*>> found;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (const PictureMarks* picture = PictureOf(label)) {
                found.emplace_back(label, picture);
            }
        }
        return found;
    }

    // The faults of the captions of a built and shown form: measured with their longest texts,
    // or as they are drawn beside a chart shown over the picture.
    QStringList Faults(const FormEntry* form, QWidget* page, const GamutPlotWidget* chart) const {
        const QRect pageRect = page->rect();
        QStringList faults;

        for (const auto& [pictureLabel, picture] : Pictures(page)) {
            QWidget* area = pictureLabel->parentWidget();
            const auto toPage = [page, area](const QRect& r) {
                return QRect(area->mapTo(page, r.topLeft()), r.size());
            };
            // Where the picture lands and which part of it shows.
            const QRect shownRect = toPage(pictureLabel->geometry());
            const QRect drawn = QStyle::alignedRect(
                pictureLabel->layoutDirection(),
                QStyle::visualAlignment(pictureLabel->layoutDirection(), pictureLabel->alignment()),
                picture->image.size(), pictureLabel->contentsRect());
            const QPoint origin = pictureLabel->mapTo(page, drawn.topLeft());
            const auto onPage = [&](const QRect& r) { return r.translated(origin) & shownRect; };

            // A caption made before the picture and lying on its body is hidden by it.
            const int pictureOrder = area->children().indexOf(const_cast<QLabel*>(pictureLabel));
            const auto covered = [&](const QLabel* label, const QRect& r) {
                return area->children().indexOf(const_cast<QLabel*>(label)) < pictureOrder &&
                       std::any_of(picture->plates.begin(), picture->plates.end(),
                                   [&](const QRect& plate) { return onPage(plate).contains(r); });
            };

            std::vector<Caption> captions;
            std::vector<Lamp> lamps;
            for (const QLabel* label :
                 area->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (label == pictureLabel || label->isHidden()) {
                    continue;
                }
                const QRect geometry = toPage(label->geometry());
                if (label->text().isEmpty()) {
                    // A lamp or a small picture over the product picture.
                    const QPixmap small = label->pixmap(Qt::ReturnByValue);
                    if (!small.isNull() && geometry.intersects(shownRect)) {
                        const QRect place =
                            label->hasScaledContents()
                                ? label->contentsRect()
                                : QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                      small.size(), label->contentsRect());
                        lamps.push_back({label->objectName(), place.translated(geometry.topLeft()),
                                         small.toImage()
                                             .scaled(place.size())
                                             .convertToFormat(QImage::Format_ARGB32)});
                    }
                    continue;
                }
                Caption caption{label, LongestText(QString::fromLatin1(form->name), label), {}, {}};
                caption.ink = InkRect(label, caption.text).translated(geometry.topLeft());
                if (chart != nullptr) {
                    caption.text = label->text();
                    caption.ink = DrawnInk(label).translated(geometry.topLeft());
                }
                caption.visible = caption.ink & geometry;
                if (covered(label, caption.visible)) {
                    continue;
                }
                captions.push_back(caption);

                const auto fault = [&faults, &caption](const QString& what) {
                    faults << QStringLiteral("%1 \"%2\" (%3): %4")
                                  .arg(caption.label->objectName(), caption.text, Box(caption.ink),
                                       what);
                };
                if (chart != nullptr) {
                    if (caption.visible.intersects(toPage(chart->geometry()))) {
                        fault(QStringLiteral("under the chart at %1")
                                  .arg(Box(toPage(chart->geometry()))));
                    }
                    // Drawn shortened: at least half of it, the whole in the tooltip.
                    const int whole = WholeInkWidth(label);
                    if (caption.ink.width() != whole &&
                        (label->toolTip() != caption.text || 2 * caption.ink.width() < whole)) {
                        fault(QStringLiteral("shortened to %1 of %2 px, tooltip \"%3\"")
                                  .arg(caption.ink.width())
                                  .arg(whole)
                                  .arg(label->toolTip()));
                    }
                }
                // A glyph may reach one pixel past its advance.
                if (!geometry.adjusted(-1, -1, 1, 1).contains(caption.ink)) {
                    fault(QStringLiteral("cut by its label at %1").arg(Box(geometry)));
                }
                if (!pageRect.contains(caption.visible)) {
                    fault(QStringLiteral("cut by the page at %1").arg(Box(pageRect)));
                }
                for (const QRect& mark : picture->marks) {
                    // Across, a caption's end keeps a pixel clear of what it names (text
                    // that reaches a connector's rim reads as running into it); above and
                    // below, a line between two connectors may lie against their rims.
                    const QRect m = onPage(mark.adjusted(-1, 1, 1, -1));
                    if (!m.isEmpty() && m.intersects(caption.visible)) {
                        fault(
                            QStringLiteral("over what %1 draws at %2").arg(picture->name, Box(m)));
                    }
                }
                for (const QRect& plate : picture->plates) {
                    const QRect p = onPage(plate);
                    if (!p.isEmpty() && p.intersects(caption.visible) &&
                        !p.contains(caption.visible)) {
                        fault(QStringLiteral("across the edge of %1's plate at %2")
                                  .arg(picture->name, Box(p)));
                    }
                }
            }
            for (size_t i = 0; i < captions.size(); ++i) {
                const Caption& a = captions[i];
                for (size_t j = i + 1; j < captions.size(); ++j) {
                    const Caption& b = captions[j];
                    if (a.visible.intersects(b.visible)) {
                        faults << QStringLiteral("%1 \"%2\" (%3) and %4 \"%5\" (%6) overlap")
                                      .arg(a.label->objectName(), a.text, Box(a.visible),
                                           b.label->objectName(), b.text, Box(b.visible));
                    }
                }
                for (const Lamp& lamp : lamps) {
                    if (lamp.Covers(a.visible)) {
                        faults << QStringLiteral("%1 \"%2\" (%3) covers %4 at %5")
                                      .arg(a.label->objectName(), a.text, Box(a.visible), lamp.name,
                                           Box(lamp.place));
                    }
                }
            }
        }
        return faults;
    }

private slots:
    void initTestCase() {
        InitDalvorImages();
        InstallFormFontSubstitutes();
        mFormSheet = PixelFontSheet(MacIF::FontStyleSheet());
        QFile file(SourcePath("resources/images/picture_marks.json"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!all.isEmpty());
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            PictureMarks picture;
            picture.name = it.key();
            // In the format it is drawn in, as the labels' pictures are compared.
            picture.image = PictureFile(":/media/images/" + it.key());
            QVERIFY2(!picture.image.isNull(), qPrintable(it.key()));
            const QJsonArray size = entry["size"].toArray();
            QCOMPARE(picture.image.size(), QSize(size[0].toInt(), size[1].toInt()));
            picture.marks = Rects(entry["marks"].toArray());
            picture.plates = Rects(entry["plates"].toArray());
            QVERIFY2(!picture.plates.empty(), qPrintable(it.key()));
            mPictures.push_back(std::move(picture));
        }
    }

    // Every picture with marks is shown by some form (else its marks check nothing).
    void everyPictureShown() {
        std::vector<const PictureMarks*> shown;
        for (const FormEntry& form : DalvorForms()) {
            QWidget* page = nullptr;
            const auto host = Build(&form, &page);
            for (const auto& [label, picture] : Pictures(page)) {
                shown.push_back(picture);
            }
        }
        QStringList missing;
        for (const PictureMarks& picture : mPictures) {
            // Two pictures drawn alike (TYV-DVI and ZUN) are told apart by their form alone.
            if (std::none_of(shown.begin(), shown.end(), [&picture](const PictureMarks* p) {
                    return p->image == picture.image;
                })) {
                missing << picture.name;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void captionsWholeAndApart_data() {
        QTest::addColumn<const FormEntry*>("form");
        for (const FormEntry& form : DalvorForms()) {
            QWidget* page = nullptr;
            const auto host = Build(&form, &page);
            if (!Pictures(page).empty()) {
                QTest::newRow(form.name) << &form;
            }
        }
    }
    void captionsWholeAndApart() {
        QFETCH(const FormEntry*, form);
        QWidget* page = nullptr;
        const auto host = Build(form, &page);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        const QStringList faults = Faults(form, page, nullptr);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // While the CIE chart shows over the picture, every caption stays readable with its longest
    // text: shown, clear of the chart, and otherwise as whole and apart as above; a caption
    // drawn shortened shows at least half of its text and holds the whole in its tooltip.
    void captionsBesideTheChart_data() {
        QTest::addColumn<const FormEntry*>("form");
        for (const FormEntry& form : DalvorForms()) {
            QWidget* page = nullptr;
            const auto host = Build(&form, &page);
            if (page->findChild<QWidget*>("mGamutPlotWidget") != nullptr) {
                QTest::newRow(form.name) << &form;
            }
        }
    }
    void captionsBesideTheChart() {
        QFETCH(const FormEntry*, form);
        QWidget* page = nullptr;
        const auto host = Build(form, &page);
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull()) {
                label->setText(LongestText(QString::fromLatin1(form->name), label));
            }
        }
        for (const LongerText& longer : kChartStatusTexts) {
            if (qstrcmp(form->name, longer.form) == 0) {
                auto* label = page->findChild<QLabel*>(longer.label);
                QVERIFY2(label != nullptr, longer.label);
                label->setText(QString::fromUtf8(longer.text));
            }
        }
        for (const LongerText& hidden : kHiddenByPanels) {
            if (qstrcmp(form->name, hidden.form) == 0) {
                page->findChild<QLabel*>(hidden.label)->hide();
            }
        }
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QList<QLabel*> shown;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                shown << label;
            }
        }
        const GamutPlotWidget* chart = ShowChart(page);
        QStringList faults = Faults(form, page, chart);
        for (const QLabel* label : shown) {
            if (!label->isVisible()) {
                faults
                    << QStringLiteral("%1 \"%2\" hidden").arg(label->objectName(), label->text());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A caption whose text changes while the chart shows is placed anew: the USB caption, short
    // enough to stand whole beside the chart, then "Connected", which is not.
    void captionTextChangedBesideTheChart_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::newRow("VOG-4K") << "Vog4kUi"
                                << "mVog4kImageUSBStatusLabel";
        QTest::newRow("PYX-4K") << "Pyx4kUi"
                                << "mPyx4kImageUSBStatusLabel";
    }
    void captionTextChangedBesideTheChart() {
        QFETCH(QString, form);
        QFETCH(QString, label);
        const FormEntry* entry = nullptr;
        for (const FormEntry& f : DalvorForms()) {
            if (form == QLatin1String(f.name)) {
                entry = &f;
            }
        }
        QVERIFY(entry != nullptr);
        QWidget* page = nullptr;
        const auto host = Build(entry, &page);
        auto* usb = page->findChild<QLabel*>(label);
        QVERIFY(usb != nullptr);
        usb->setText("USB");
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        const GamutPlotWidget* chart = ShowChart(page);
        QCOMPARE(DrawnInk(usb).width(), WholeInkWidth(usb));
        usb->setText("Connected");
        QTRY_COMPARE(usb->toolTip(), QString("Connected"));
        const QStringList faults = Faults(entry, page, chart);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_MAIN(TestPictureCaptions)

#include "test_picture_captions.moc"
