// Status codes to lamp pictures, audio source selections and SDI input status texts.
#include "status_codes.h"

#include <QtTest>

namespace {

const QString k2 = "  "; // the two blanks before a 3G level suffix

} // namespace

// Qt Test calls the private slots by name and runs a test once per row of the slot that shares its
// name plus "_data", so the two must be renamed together. Because Q_OBJECT sits in a .cpp file,
// the moc output has to be included after the class, or the build fails at link time.
class TestStatusCodes : public QObject {
    Q_OBJECT
private slots:
    // --- Lamp pictures ---

    void lampPictures_data() {
        // Column names and types must match the QFETCH calls in lampPictures(), since a mismatch
        // shows up only at run time. The row travels as an int and is cast back to LampRow there,
        // which avoids registering the enum as a metatype.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("picture");
        using R = LampRow;
        const int e3 = int(R::Embedder3G), v4 = int(R::Vog4kFamily), e12 = int(R::Embedder12G);
        // For this row kind the flag picks the "right" variant of the picture and leaves the
        // colour alone.
        QTest::newRow("3G 0 red") << e3 << 0 << false << "ledred";
        QTest::newRow("3G 1 green right") << e3 << 1 << true << "ledgreenright";
        QTest::newRow("3G 2 amber") << e3 << 2 << false << "ledamber";
        QTest::newRow("3G 3 no input") << e3 << 3 << false << "ledoff";
        // A code outside the known ones falls back to the off lamp but keeps the side suffix.
        QTest::newRow("3G 5") << e3 << 5 << true << "ledoffright";
        QTest::newRow("3G negative") << e3 << -1 << false << "ledoff";
        // The code order differs from the 3G rows: 0 is off here but red there, and 2 is red here
        // but amber there.
        QTest::newRow("4K 0 off") << v4 << 0 << true << "ledoffright";
        QTest::newRow("4K 1 green") << v4 << 1 << false << "ledgreen";
        QTest::newRow("4K 2 red right") << v4 << 2 << true << "ledredright";
        QTest::newRow("4K 3 amber") << v4 << 3 << false << "ledamber";
        QTest::newRow("4K 6") << v4 << 6 << false << "ledoff";
        // Here the flag works as an enable, not a side: the "dot" suffix stays in both states, and
        // a false flag forces the off lamp whatever the code, so code 1 gives ledgreendot or
        // ledoffdot.
        QTest::newRow("12G 0 red") << e12 << 0 << true << "ledreddot";
        QTest::newRow("12G 1 green") << e12 << 1 << true << "ledgreendot";
        QTest::newRow("12G 2 amber") << e12 << 2 << true << "ledamberdot";
        QTest::newRow("12G 3 off") << e12 << 3 << true << "ledoffdot";
        QTest::newRow("12G 4 purple") << e12 << 4 << true << "ledpurpledot";
        QTest::newRow("12G 5 blue") << e12 << 5 << true << "ledbluedot";
        QTest::newRow("12G 6 no input") << e12 << 6 << true << "ledoffdot";
        QTest::newRow("12G 1 disabled") << e12 << 1 << false << "ledoffdot";
        QTest::newRow("12G 4 disabled") << e12 << 4 << false << "ledoffdot";
    }
    void lampPictures() {
        QFETCH(int, row);
        QFETCH(int, code);
        QFETCH(bool, flag);
        QFETCH(QString, picture);
        QCOMPARE(LampPicture(LampRow(row), code, flag), ":/media/images/" + picture + ".png");
    }

    void kvLampPair_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The first picture is the SD lamp and the second the HD lamp, so code 0 lights the second
        // one.
        QTest::newRow("0 lights HD") << 0 << "ledoffdot"
                                     << "ledgreendot";
        QTest::newRow("1 lights SD") << 1 << "ledgreendot"
                                     << "ledoffdot";
        QTest::newRow("2 lights both") << 2 << "ledgreendot"
                                       << "ledgreendot";
        QTest::newRow("3 no input") << 3 << "ledoffdot"
                                    << "ledoffdot";
        QTest::newRow("7") << 7 << "ledoffdot"
                           << "ledoffdot";
        QTest::newRow("negative") << -2 << "ledoffdot"
                                  << "ledoffdot";
    }
    void kvLampPair() {
        QFETCH(int, code);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString a = ":/media/images/" + first + ".png";
        const QString b = ":/media/images/" + second + ".png";
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. List order counts in the comparison.
        QCOMPARE(KvLampPictures(code), (QStringList{a, b}));
    }

    // --- Audio source selectors ---

    void audioSplit_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sdi");
        QTest::addColumn<int>("group");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("2") << 2 << 1 << 0;
        // An index packs both values as sdi * 2 + group, so 5 splits into SDI 2 and group 1.
        QTest::newRow("5") << 5 << 2 << 1;
        QTest::newRow("6") << 6 << 3 << 0;
        QTest::newRow("7") << 7 << 3 << 1;
        // Valid indexes run from 0 to 7; beyond them both parts become 0.
        QTest::newRow("8") << 8 << 0 << 0;
        QTest::newRow("9") << 9 << 0 << 0;
        QTest::newRow("-1") << -1 << 0 << 0;
        // Plain C++ division and remainder would give -1 for both parts here, so negatives need
        // the range check too.
        QTest::newRow("-3") << -3 << 0 << 0;
    }
    void audioSplit() {
        QFETCH(int, index);
        QFETCH(int, sdi);
        QFETCH(int, group);
        QCOMPARE(GetAudioSDISrcVog4kDerivatives(index), sdi);
        QCOMPARE(GetAudioChannelSrcVog4kDerivatives(index), group);
    }

    void audioJoin_data() {
        QTest::addColumn<int>("sdi");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::newRow("2/1") << 2 << 1 << 5;
        QTest::newRow("3/0") << 3 << 0 << 6;
        QTest::newRow("0/1") << 0 << 1 << 1;
        // Only the out-of-range SDI is replaced; the group survives, giving 0 * 2 + 1 = 1.
        QTest::newRow("4/1 taken as 0") << 4 << 1 << 1;
        QTest::newRow("-1/0 taken as 0") << -1 << 0 << 0;
        // The group counts as a yes/no value: 7 adds 1, giving 1 * 2 + 1 = 3 rather than 9.
        QTest::newRow("1/any non-zero group") << 1 << 7 << 3;
    }
    void audioJoin() {
        QFETCH(int, sdi);
        QFETCH(int, group);
        QFETCH(int, index);
        QCOMPARE(GetInputAudioSDISrcVog4kDerivatives(sdi, group), index);
    }

    // --- SDI input status ---

    void sdiInputStatus_data() {
        // Inputs count from 1. Selection 1 is 4x4K, 2 is 2x4K, 3 is HD-DL, and 4 to 7 pick single
        // inputs SDI1 to SDI4.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("is3GB");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        const QString hd = "1920x1080i59.94" + k2;
        const QString sd = "1280x720p59.94" + k2;
        // The blank after the name stays even when no suffix follows, so the expected text ends in
        // a space.
        QTest::newRow("single SDI1") << 1 << 4 << true << false << 0 << hd << hd << "Select SDI1 ";
        // Equal formats are not enough: a lost lock also reads as a mismatch.
        QTest::newRow("single SDI1 unlocked")
            << 1 << 4 << false << false << 0 << hd << hd << "Select SDI1 (Mismatch)";
        // Selection 7 matches input 4 (4 + 3). Link 3 shows as DS2, link 2 as DS1 and link 0 as
        // DL.
        QTest::newRow("single SDI4 DS2")
            << 4 << 7 << true << true << 3 << sd << sd << "Select SDI4 DS2";
        QTest::newRow("single, other input")
            << 1 << 5 << true << false << 0 << hd << hd << "Disabled";
        // Reference and format agree, yet the format is rejected for 4x4K, so the validity check
        // comes before the mismatch check.
        QTest::newRow("4x4K invalid fmt")
            << 3 << 1 << true << false << 0 << sd << sd << "Select-4x4K (Invalid Fmt)";
        QTest::newRow("4x4K DS1") << 3 << 1 << true << true << 2 << hd << hd << "Select-4x4K DS1";
        QTest::newRow("4x4K mismatch") << 2 << 1 << true << true << 2 << hd << "1920x1080p25"
                                       << "Select-4x4K (Mismatch)";
        // Link 2 would read DS1, but the link is shown only for a 3Gb signal.
        QTest::newRow("4x4K no link shown")
            << 4 << 1 << true << false << 2 << hd << hd << "Select-4x4K ";
        QTest::newRow("4x4K unknown link")
            << 1 << 1 << true << true << 9 << hd << hd << "Select-4x4K ";
        // An input number past 4 gives an empty text here, not "Disabled".
        QTest::newRow("4x4K input 5") << 5 << 1 << true << true << 0 << hd << hd << "";
        // 2x4K uses inputs 1 and 2, so input 3 is disabled even with a good signal.
        QTest::newRow("2x4K input 3") << 3 << 2 << true << true << 0 << hd << hd << "Disabled";
        QTest::newRow("2x4K needs 3Gb")
            << 1 << 2 << true << false << 0 << hd << hd << "Select-2x4K (Require 3Gb)";
        QTest::newRow("2x4K DL") << 2 << 2 << true << true << 0 << hd << hd << "Select-2x4K DL";
        QTest::newRow("HD-DL mismatch")
            << 2 << 3 << true << false << 0 << hd << sd << "Select HD-DL (Mismatch)";
        QTest::newRow("HD-DL matched")
            << 1 << 3 << true << false << 0 << sd << sd << "Select HD-DL ";
        QTest::newRow("HD-DL input 4") << 4 << 3 << true << false << 0 << hd << hd << "Disabled";
        QTest::newRow("selection 0") << 1 << 0 << true << false << 0 << hd << hd << "Disabled";
        QTest::newRow("selection 8") << 1 << 8 << true << false << 0 << hd << hd << "Disabled";
    }
    void sdiInputStatus() {
        QFETCH(int, input);
        QFETCH(int, selection);
        QFETCH(bool, locked);
        QFETCH(bool, is3GB);
        QFETCH(int, link);
        QFETCH(QString, reference);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(SdiInputStatusTextVog4kDerivatives(input, selection, locked, is3GB, link,
                                                    reference, format),
                 text);
    }

    void sdiInStatusSuffix() {
        // The checks run in argument order and the first failure decides the text: validity, then
        // match, then the 3Gb flag and link level.
        QCOMPARE(GetSdiInStatusVog4kDerivatives(false, false, true, 1), QString("(Invalid Fmt)"));
        QCOMPARE(GetSdiInStatusVog4kDerivatives(true, false, true, 1), QString("(Mismatch)"));
        QCOMPARE(GetSdiInStatusVog4kDerivatives(true, true, true, 1), QString("DS"));
        // A null QString equals an empty one in this comparison, so either result passes.
        QCOMPARE(GetSdiInStatusVog4kDerivatives(true, true, true, -1), QString());
        QCOMPARE(GetSdiInStatusVog4kDerivatives(true, true, false, 1), QString());
    }
};

// This main creates no application object, so the tested functions must work without one or an
// event loop.
QTEST_APPLESS_MAIN(TestStatusCodes)

#include "test_status_codes.moc"
