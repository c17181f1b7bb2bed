// The forms' pictures as the forms load them: every embedded picture reads as PNG, with the
// pixels Qt's own loading gives, already in the format a pixmap draws, and without leaving
// threads behind.
#include "dalvor_forms.h"
#include "form_picture.h"
#include "test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QtTest>

namespace test_form_pictures {

namespace {

int ThreadCount() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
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
        for (int i = 0; i < paths.size(); ++i) {
            QVERIFY2(!shown[i].isNull(), qPrintable(paths[i]));
            const QImage loaded(paths[i]);
            const QImage::Format drawn = loaded.hasAlphaChannel()
                                             ? QImage::Format_ARGB32_Premultiplied
                                             : QImage::Format_RGB32;
            QVERIFY2(shown[i].format() == drawn, qPrintable(paths[i]));
            QVERIFY2(shown[i] == loaded.convertToFormat(drawn), qPrintable(paths[i]));
        }
    }

    void unreadablePictureIsNull() { QVERIFY(FormPicture(":/media/images/none.png").isNull()); }
};

DALVOR_TEST_MAIN(test_form_pictures, TestFormPictures)
} // namespace test_form_pictures

#include "test_form_pictures.moc"
