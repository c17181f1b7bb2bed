// The forms' pictures as the forms load them: every embedded picture reads as PNG, with the
// pixels Qt's own loading gives, already in the format a pixmap draws (a drawing at one byte a
// pixel), and without leaving threads behind; every form loads its pictures so (FormPicture is
// each form's pixmap function).
#include "build_paths.h"
#include "dalvor_forms.h"
#include "drawn_picture.h"
#include "form_list.h"
#include "form_picture.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QSet>
#include <QtTest>

namespace {

int ThreadCount() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

int Colours(const QImage& image) {
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(argb.pixel(x, y));
        }
    }
    return colours.size();
}

} // namespace

class TestFormPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void everyPictureAsQtLoadsIt() {
        const int threads = ThreadCount();
        QStringList paths;
        QList<QImage> shown;
        QDirIterator it(":/media/images", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            paths << it.next();
            shown << FormPicture(paths.last()).toImage();
        }
        QVERIFY(paths.size() > 10);
        // Before Qt's own loading below, whose conversion of a large picture starts a pool.
        QCOMPARE(ThreadCount(), threads);
        int palettes = 0;
        for (int i = 0; i < paths.size(); ++i) {
            const QByteArray name = paths[i].toUtf8();
            const char* path = name.constData();
            QVERIFY2(!shown[i].isNull(), path);
            const QImage loaded(paths[i]);
            // A drawing of few colours is stored with a palette and kept at one byte a pixel;
            // any other picture is in the screen's format, premultiplied where it has alpha.
            const bool few = Colours(loaded) <= 256;
            QVERIFY2(few == (QImageReader(paths[i]).imageFormat() == QImage::Format_Indexed8),
                     path);
            const QImage::Format drawn = few ? QImage::Format_Indexed8
                                         : loaded.hasAlphaChannel()
                                             ? QImage::Format_ARGB32_Premultiplied
                                             : QImage::Format_RGB32;
            QVERIFY2(shown[i].format() == drawn, path);
            QVERIFY2(AsDrawn(shown[i]) == AsDrawn(loaded), path);
            palettes += few ? 1 : 0;
        }
        QVERIFY(palettes > 10);
    }

    void everyFormLoadsItsPicturesSo_data() {
        QTest::addColumn<int>("form");
        for (int i = 0; i < int(DalvorForms().size()); ++i) {
            QTest::newRow(DalvorForms()[i].name) << i;
        }
    }
    // Each label the form's .ui gives a picture shows it as FormPicture reads it: a drawing
    // stored with a palette stays at one byte a pixel, which Qt's own loading would convert.
    void everyFormLoadsItsPicturesSo() {
        QFETCH(int, form);
        const FormEntry& entry = DalvorForms()[form];
        QFile file(SourcePath("app/forms/" + QString(entry.name) + ".ui"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument ui;
        QVERIFY(ui.setContent(&file));
        QWidget page;
        entry.build(&page);
        const QDomNodeList properties = ui.elementsByTagName("property");
        int pictures = 0;
        for (int i = 0; i < properties.count(); ++i) {
            const QDomElement property = properties.item(i).toElement();
            if (property.attribute("name") != "pixmap") {
                continue;
            }
            const QString widget = property.parentNode().toElement().attribute("name");
            const QString path = property.firstChildElement("pixmap").text();
            const auto* label = page.findChild<QLabel*>(widget);
            QVERIFY2(label != nullptr && !label->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(widget));
            QVERIFY2(label->pixmap(Qt::ReturnByValue).toImage() == FormPicture(path).toImage(),
                     qPrintable(widget));
            ++pictures;
        }
        if (pictures == 0) {
            QSKIP("the form shows no picture");
        }
    }

    void unreadablePictureIsNull() { QVERIFY(FormPicture(":/media/images/none.png").isNull()); }
};

QTEST_MAIN(TestFormPictures)

#include "test_form_pictures.moc"
