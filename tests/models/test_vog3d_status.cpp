// VOG-3D status display: register bytes and settings in, texts, colours, pictures, icon
// geometry and lamp out.
#include "status_check.h"
#include "vog3d_status.h"
#include "vog_settings.h"

#include <QtTest>

namespace {

// Checks how raw status registers and settings turn into what the status display shows. Some tests
// call the helpers for input format, flip picture, flip name and icon rectangles directly; the
// others build a whole Vog3dStatus through Decode and compare its fields. Each _data function
// fills a table, and Qt Test runs the function it is named after once per row. These two
// rectangles are the base positions of the HDMI and SDI output icons, and the expected geometry in
// the rows is worked out from them.
const QRect kHdmiRef(519, 94, 56, 30);
const QRect kSdiRef(566, 34, 46, 26);

// The rows give registers as "6=C7 7=01".
Vog3dStatus Decode(const QString& registers, const Values& settings = kVog3dFactory) {
    // The rig comes first because the model is built on its engine: locals are destroyed in
    // reverse order, so the engine outlives the model. The settings must be applied before
    // decoding, as label colours and the analog audio texts depend on them.
    OfflineRig rig;
    CVog3d model(*rig.engine, 0, 0);
    Apply(model, settings);
    return DecodeVog3dStatus(ImageOf(registers), model, kHdmiRef, kSdiRef);
}

// Builds the resource path only. No image is loaded, so a row passes or fails on the picture's
// name alone.
QString Picture(const char* name) {
    return QString(":/media/images/%1.png").arg(name);
}

// Maps the field name written in a row to the label it reads, so a name used in labels_data must
// match one here. Direct members use a member pointer; a member inside hdmiOut or sdiOut needs a
// lambda, because one member pointer cannot reach into a nested object.
const StatusFields<Vog3dStatus> kLabels = {
    {"videoSdiInSelectStatus", &Vog3dStatus::videoSdiInSelectStatus},
    {"video3dModeStatus", &Vog3dStatus::video3dModeStatus},
    {"videoHdmiProtocolStatus", &Vog3dStatus::videoHdmiProtocolStatus},
    {"videoHdmiColorSpaceStatus", &Vog3dStatus::videoHdmiColorSpaceStatus},
    {"videoHdmiColorRangeStatus", &Vog3dStatus::videoHdmiColorRangeStatus},
    {"audioSelectStatus", &Vog3dStatus::audioSelectStatus},
    {"imageSdiIn1Format", &Vog3dStatus::imageSdiIn1Format},
    {"imageSdiIn2Format", &Vog3dStatus::imageSdiIn2Format},
    {"imageHdmiOutFormat", &Vog3dStatus::imageHdmiOutFormat},
    {"imageSdiOutFormat", &Vog3dStatus::imageSdiOutFormat},
    {"imageHdmiOutProtocol", &Vog3dStatus::imageHdmiOutProtocol},
    {"imageHdmiOutColorSpace", &Vog3dStatus::imageHdmiOutColorSpace},
    {"imageHdmiOutColorRange", &Vog3dStatus::imageHdmiOutColorRange},
    {"imageHdmiOutAudioChannels", &Vog3dStatus::imageHdmiOutAudioChannels},
    {"hdmiOut.select", [](const Vog3dStatus& s) { return s.hdmiOut.select; }},
    {"hdmiOut.mode3d", [](const Vog3dStatus& s) { return s.hdmiOut.mode3d; }},
    {"sdiOut.select", [](const Vog3dStatus& s) { return s.sdiOut.select; }},
    {"sdiOut.mode3d", [](const Vog3dStatus& s) { return s.sdiOut.mode3d; }},
};

// The same kind of map for fields that are bare strings without a colour, hence the QString field
// type. Names used in texts_data must match these.
const StatusFields<Vog3dStatus, QString> kTexts = {
    {"videoLeftFlipStatus", &Vog3dStatus::videoLeftFlipStatus},
    {"videoRightFlipStatus", &Vog3dStatus::videoRightFlipStatus},
    {"imageSdiIn1Trans", &Vog3dStatus::imageSdiIn1Trans},
    {"imageSdiIn2Trans", &Vog3dStatus::imageSdiIn2Trans},
    {"imageSdiIn1Icon", &Vog3dStatus::imageSdiIn1Icon},
    {"imageSdiIn2Icon", &Vog3dStatus::imageSdiIn2Icon},
    {"audioAnalogStatus", &Vog3dStatus::audioAnalogStatus},
    {"imageAudioLeftStatus", &Vog3dStatus::imageAudioLeftStatus},
    {"imageAudioRightStatus", &Vog3dStatus::imageAudioRightStatus},
    {"ledIcon", &Vog3dStatus::ledIcon},
    {"fpgaVersion", &Vog3dStatus::fpgaVersion},
};

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data is not a test itself:
// it runs before its partner, which fetches the columns by name and needs the same types.
class TestVog3dStatus : public QObject {
    Q_OBJECT
private slots:
    void sdiInFormat_data();
    void sdiInFormat();
    void flipIcon_data();
    void flipIcon();
    void flipName_data();
    void flipName();
    void iconRects_data();
    void iconRects();
    void outputs_data();
    void outputs();
    void labels_data();
    void labels();
    void texts_data();
    void texts();
    void flags_data();
    void flags();
};

// Register 6 describes input 1: bits 6-7 hold the lock, bits 4-5 the standard and bits 0-3 the
// format code. Bit 0 of register 7 marks a fractional rate. So 6=C7 7=01 is lock 3, standard 0,
// code 7 and fractional, which gives 720p59.94. Registers 8 and 9 do the same for input 2.
void TestVog3dStatus::sdiInFormat_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("registers");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, int input, const char* registers, bool progressive,
                  const char* text) {
        QTest::newRow(name) << input << QString(registers) << progressive << QString(text);
    };
    row("720p59.94", 1, "6=C7 7=01", false, "720p59.94");
    row("code 8 as input", 1, "6=C8", false, "1080sf24");
    // Two things must agree before code 8 reads as 1080p24: the progressive argument and bit 0 of
    // register 11. This row lacks the register bit and the "switch off" row lacks the argument, so
    // both stay at 1080sf24.
    row("code 8, output not progressive", 1, "6=C8", true, "1080sf24");
    row("code 8, progressive output", 1, "6=C8 11=01", true, "1080p24");
    row("code 8, progressive output, switch off", 1, "6=C8 11=01", false, "1080sf24");
    row("code 8 fractional, progressive", 1, "6=C8 7=01 11=01", true, "1080p23.98");
    row("code 8 fractional", 1, "6=C8 7=01", false, "1080sf23.98");
    // Codes 2 and 3 are interlaced and turn into 1080p under the same two conditions. The
    // fractional bit changes 30 to 29.97 but leaves 25 alone.
    row("code 2 fractional", 1, "6=C2 7=01", false, "1080i29.97");
    row("code 2 fractional, progressive", 1, "6=C2 7=01 11=01", true, "1080p29.97");
    row("code 2, progressive", 1, "6=C2 11=01", true, "1080p30");
    row("code 3", 1, "6=C3 11=01", false, "1080i25");
    row("code 3, progressive", 1, "6=C3 11=01", true, "1080p25");
    row("code 0", 1, "6=C0", false, "1080i30");
    row("code 0 fractional", 1, "6=C0 7=01", true, "1080i29.97");
    // Code 0 stays interlaced even with both conditions met, unlike code 2, although both read
    // 1080i29.97 when fractional and not progressive.
    row("code 0, progressive output", 1, "6=C0 11=01", true, "1080i30");
    row("code 1", 1, "6=C1 7=01", false, "1080i25");
    row("code 1 whole", 1, "6=C1", false, "1080i25");
    row("code 3 fractional, progressive", 1, "6=C3 7=01 11=01", true, "1080p25");
    row("code 4 fractional", 1, "6=C4 7=01", false, "1080p29.97");
    row("code 5 whole", 1, "6=C5", false, "1080p25");
    row("code 6", 1, "6=C6", false, "1080p24");
    row("code 9 fractional", 1, "6=C9 7=01", false, "720p50");
    row("code 10 fractional", 1, "6=CA 7=01", false, "720p30");
    row("code 11 fractional", 1, "6=CB 7=01", false, "720p25");
    row("code 12 fractional", 1, "6=CC 7=01", false, "720p24");
    // Codes 13 and 14 give the same texts under standard 0 as under standard 2. The fractional bit
    // changes 60 to 59.94 and leaves 50 as it is.
    row("code 13 on HD fractional", 1, "6=CD 7=01", false, "1080p59.94a");
    row("code 14 on HD whole", 1, "6=CE", false, "1080p50a");
    row("3G-A 50 fractional", 1, "6=EE 7=01", false, "1080p50a");
    row("3G-A code 15", 1, "6=EF", false, "No Video");
    row("code 4", 1, "6=C4", false, "1080p30");
    row("code 5", 1, "6=C5 7=01", false, "1080p25");
    row("code 6 fractional", 1, "6=C6 7=01", false, "1080p23.98");
    row("code 7", 1, "6=C7", false, "720p60");
    row("code 9", 1, "6=C9", false, "720p50");
    row("code 10", 1, "6=CA", false, "720p30");
    row("code 11", 1, "6=CB", false, "720p25");
    row("code 12", 1, "6=CC", false, "720p24");
    row("code 13 on HD", 1, "6=CD", false, "1080p60a");
    row("code 14 on HD", 1, "6=CE 7=01", false, "1080p50a");
    row("code 15", 1, "6=CF", false, "No Video");
    // For standard 1 the text comes from bits 1-3 of register 7: 04 is system 2 and gives
    // 525i29.97, while systems 0, 1 and 7 give 625i25. The format code does not matter, as D3
    // carries code 3 and still reads 625i25.
    row("SD 525", 1, "6=D0 7=04", false, "525i29.97");
    row("SD 625", 1, "6=D0", false, "625i25");
    row("SD system 1", 1, "6=D0 7=02", false, "625i25");
    row("SD system 7", 1, "6=D3 7=0E", false, "625i25");
    row("3G-A 60", 1, "6=ED", false, "1080p60a");
    row("3G-A 59.94", 1, "6=ED 7=01", false, "1080p59.94a");
    row("3G-A 50", 1, "6=EE", false, "1080p50a");
    // The code alone is not enough: 5 means 1080p25 under standard 0 but No Video under standard
    // 2.
    row("3G-A other code", 1, "6=E5", false, "No Video");
    row("standard 3", 1, "6=F7", false, "No Video");
    // Code 7 would read as 720p, but only lock 3 counts as locked. 87 is lock 2, 47 is lock 1 and
    // 07 is lock 0, and all three give No Video.
    row("lock 2", 1, "6=87", false, "No Video");
    row("lock 1", 1, "6=47 7=01", false, "No Video");
    row("lock 0", 1, "6=07", false, "No Video");
    row("input 2", 2, "6=C9 8=C7 9=01", false, "720p59.94");
    row("input 2, progressive", 2, "6=C9 8=C8 11=01", true, "1080p24");
    // Input 0 is taken from register 8, like input 2, and not from register 6.
    row("input 0 reads input 2", 0, "8=C9", false, "720p50");
    row("input 2 unlocked", 2, "6=C9", false, "No Video");
}

void TestVog3dStatus::sdiInFormat() {
    QFETCH(int, input);
    QFETCH(QString, registers);
    QFETCH(bool, progressive);
    QTEST(Vog3dSdiInFormat(ImageOf(registers), input, progressive), "text");
}

// The picture name is put together in a fixed order: A for anaglyph, Left or Right, the flip, then
// None when there is no video. Flip 1 on a valid right input with anaglyph gives
// ARightFlipHorizontal; flip 0 adds nothing to the name.
void TestVog3dStatus::flipIcon_data() {
    QTest::addColumn<int>("flip");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("anaglyph");
    QTest::addColumn<QString>("picture");
    QTest::newRow("left") << 0 << true << true << false << Picture("Left");
    QTest::newRow("right vertical, no video")
        << 2 << false << false << false << Picture("RightFlipVerticalNone");
    QTest::newRow("anaglyph left both")
        << 3 << true << true << true << Picture("ALeftFlipHorzVert");
    QTest::newRow("anaglyph right horizontal")
        << 1 << true << false << true << Picture("ARightFlipHorizontal");
    QTest::newRow("anaglyph left horizontal, no video")
        << 1 << false << true << true << Picture("ALeftFlipHorizontalNone");
    QTest::newRow("flip 9 reads none") << 9 << true << true << false << Picture("Left");
}

void TestVog3dStatus::flipIcon() {
    QFETCH(int, flip);
    QFETCH(bool, valid);
    QFETCH(bool, left);
    QFETCH(bool, anaglyph);
    QTEST(Vog3dFlipIcon(CVog3d::InputFlip(flip), valid, left, anaglyph), "picture");
}

// Each flip has two wordings: the status text and a shorter caption for the picture. A value past
// 3 reads as no flip in both.
void TestVog3dStatus::flipName_data() {
    QTest::addColumn<int>("flip");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("picture");
    QTest::newRow("none") << 0 << "None"
                          << "No Flip";
    QTest::newRow("horizontal") << 1 << "Horizontal"
                                << "Flip Horiz";
    QTest::newRow("vertical") << 2 << "Vertical"
                              << "Flip Vert";
    QTest::newRow("both") << 3 << "Horiz/Vert"
                          << "Flip H/V";
    QTest::newRow("4 reads none") << 4 << "None"
                                  << "No Flip";
}

void TestVog3dStatus::flipName() {
    QFETCH(int, flip);
    const Vog3dFlipNames names = Vog3dFlipName(CVog3d::InputFlip(flip));
    QTEST(names.status, "status");
    QTEST(names.picture, "picture");
}

// Side by side halves the reference width and adds one: 56 / 2 + 1 = 29. The second icon starts
// half a width along, at 519 + 28 = 547, which is also the last column of the first, so the two
// share one column. Top bottom does the same with the height: 30 / 2 + 1 = 16, and the second
// starts at 94 + 15 = 109.
void TestVog3dStatus::iconRects_data() {
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<bool>("is3d");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("second");
    QTest::addColumn<bool>("secondVisible");
    // With is3d false the layout is ignored: 2 would mean top bottom, yet the first icon keeps the
    // full reference and the second is an empty, hidden rectangle.
    QTest::newRow("HDMI 2D") << kHdmiRef << false << 2 << kHdmiRef << QRect() << false;
    QTest::newRow("HDMI side by side")
        << kHdmiRef << true << 1 << QRect(519, 94, 29, 30) << QRect(547, 94, 29, 30) << true;
    QTest::newRow("HDMI top bottom")
        << kHdmiRef << true << 2 << QRect(519, 94, 56, 16) << QRect(519, 109, 56, 16) << true;
    // Frame packed keeps the full icon size and shifts both icons from 519, 94: the first by -3
    // and -4, the second by +4 and +7, so they partly cover each other.
    QTest::newRow("HDMI frame packed")
        << kHdmiRef << true << 3 << QRect(516, 90, 56, 30) << QRect(523, 101, 56, 30) << true;
    // Layouts 0, 4 and 15 have no arrangement of their own and share the side by side rectangles.
    QTest::newRow("HDMI layout 0 side by side")
        << kHdmiRef << true << 0 << QRect(519, 94, 29, 30) << QRect(547, 94, 29, 30) << true;
    QTest::newRow("HDMI anaglyph side by side")
        << kHdmiRef << true << 4 << QRect(519, 94, 29, 30) << QRect(547, 94, 29, 30) << true;
    QTest::newRow("HDMI layout 15 side by side")
        << kHdmiRef << true << 15 << QRect(519, 94, 29, 30) << QRect(547, 94, 29, 30) << true;
    QTest::newRow("SDI side by side")
        << kSdiRef << true << 1 << QRect(566, 34, 24, 26) << QRect(589, 34, 24, 26) << true;
    QTest::newRow("SDI top bottom")
        << kSdiRef << true << 2 << QRect(566, 34, 46, 14) << QRect(566, 47, 46, 14) << true;
    // The shifts shrink with the icon. The width ratio is 46/56, so 3 becomes 2.46 and lands on 2
    // (566 - 2 = 564); the height ratio is 26/30, so 7 becomes 6.07 and lands on 6 (34 + 6 = 40).
    QTest::newRow("SDI frame packed, rounded")
        << kSdiRef << true << 3 << QRect(564, 31, 46, 26) << QRect(569, 40, 46, 26) << true;
}

void TestVog3dStatus::iconRects() {
    QFETCH(QRect, reference);
    QFETCH(bool, is3d);
    QFETCH(int, layout);
    const Vog3dIconRects rects = Vog3dOutIconRects(reference, is3d, CVog3d::Hdmi3dMode(layout));
    QTEST(rects.first, "first");
    QTEST(rects.second, "second");
    QTEST(rects.secondVisible, "secondVisible");
}

// Register 12 holds the input in use in bits 0-1 and the low two bits of the 3D format in bits
// 6-7; bit 0 of register 13 is the third format bit. So 12=83 is input 3 with format 2, and both
// outputs show 3D with -TB. One pair of icon columns serves both outputs, because their pictures
// are the same and only the rectangles differ.
void TestVog3dStatus::outputs_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("hdmiSelect");
    QTest::addColumn<QString>("hdmiMode");
    QTest::addColumn<QString>("sdiSelect");
    QTest::addColumn<QString>("sdiMode");
    QTest::addColumn<bool>("is3d"); // mode captions and second icons shown
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("icon2");
    QTest::addColumn<QRect>("hdmiRect");
    QTest::addColumn<QRect>("hdmiRect2");
    QTest::addColumn<QRect>("sdiRect");
    QTest::addColumn<QRect>("sdiRect2");

    const QRect hdmiSS1(519, 94, 29, 30), hdmiSS2(547, 94, 29, 30);
    const QRect sdiSS1(566, 34, 24, 26), sdiSS2(589, 34, 24, 26);
    // Both inputs locked at 720p50; input 1 flipped horizontally.
    const QString inputs = "6=C9 7=10 8=C9 10=80 ";
    // The shared prefix ends in a space so that a row's own registers join it as separate entries.
    // The + binds tighter than <<, so the text is joined before it goes into the row.
    QTest::newRow("SDI 1") << inputs + "12=01"
                           << "Left"
                           << ""
                           << "SDI Left"
                           << "" << false << Picture("LeftFlipHorizontal") << "" << kHdmiRef
                           << QRect() << kSdiRef << QRect();
    QTest::newRow("SDI 2") << inputs + "12=02"
                           << "Right"
                           << ""
                           << "SDI Right"
                           << "" << false << Picture("Right") << "" << kHdmiRef << QRect()
                           << kSdiRef << QRect();
    // Format 4 is anaglyph: 0 from register 12 plus 4 from register 13. The picture becomes an A
    // picture even with a single input in use, while the mode caption and the second icon stay
    // hidden.
    QTest::newRow("SDI 1 anaglyph") << inputs + "12=01 13=01"
                                    << "Left"
                                    << ""
                                    << "SDI Left"
                                    << "" << false << Picture("ALeftFlipHorizontal") << ""
                                    << kHdmiRef << QRect() << kSdiRef << QRect();
    QTest::newRow("3D side by side") << inputs + "12=43"
                                     << "3D"
                                     << "-SS"
                                     << "SDI 3D"
                                     << "-SS" << true << Picture("LeftFlipHorizontal")
                                     << Picture("Right") << hdmiSS1 << hdmiSS2 << sdiSS1 << sdiSS2;
    QTest::newRow("3D top bottom")
        << inputs + "12=83"
        << "3D"
        << "-TB"
        << "SDI 3D"
        << "-TB" << true << Picture("LeftFlipHorizontal") << Picture("Right")
        << QRect(519, 94, 56, 16) << QRect(519, 109, 56, 16) << QRect(566, 34, 46, 14)
        << QRect(566, 47, 46, 14);
    // With format 3 the outputs part ways: HDMI shows -FP with shifted full-size icons, SDI shows
    // -SS with half-width ones.
    QTest::newRow("3D frame packed: side by side on SDI")
        << inputs + "12=C3"
        << "3D"
        << "-FP"
        << "SDI 3D"
        << "-SS" << true << Picture("LeftFlipHorizontal") << Picture("Right")
        << QRect(516, 90, 56, 30) << QRect(523, 101, 56, 30) << sdiSS1 << sdiSS2;
    QTest::newRow("3D anaglyph") << inputs + "12=03 13=01"
                                 << "3D"
                                 << "-Ana"
                                 << "SDI 3D"
                                 << "-Ana" << true << Picture("ALeftFlipHorizontal")
                                 << Picture("ARight") << hdmiSS1 << hdmiSS2 << sdiSS1 << sdiSS2;
    // 12=43 gives 1 and 13=01 adds 4, so the format is 5. It is shown as side by side, and the
    // pictures have no A because 5 is not the anaglyph format.
    QTest::newRow("3D format 5 side by side")
        << inputs + "12=43 13=01"
        << "3D"
        << "-SS"
        << "SDI 3D"
        << "-SS" << true << Picture("LeftFlipHorizontal") << Picture("Right") << hdmiSS1 << hdmiSS2
        << sdiSS1 << sdiSS2;
    // Input in use 0 draws the 3D picture, while the mode label for the same 12=80 reads 2D in
    // labels_data. Neither input is locked here, so both pictures end in None.
    QTest::newRow("input in use 0: 3D picture")
        << "10=80 12=80"
        << "3D"
        << "-TB"
        << "SDI 3D"
        << "-TB" << true << Picture("LeftNone") << Picture("RightNone") << QRect(519, 94, 56, 16)
        << QRect(519, 109, 56, 16) << QRect(566, 34, 46, 14) << QRect(566, 47, 46, 14);
}

void TestVog3dStatus::outputs() {
    QFETCH(QString, registers);
    QFETCH(bool, is3d);
    const Vog3dStatus s = Decode(registers);
    QTEST(s.hdmiOut.select.text, "hdmiSelect");
    QTEST(s.sdiOut.select.text, "sdiSelect");
    QCOMPARE(s.hdmiOut.mode3dVisible, is3d);
    QCOMPARE(s.sdiOut.mode3dVisible, is3d);
    QCOMPARE(s.hdmiOut.icon2Visible, is3d);
    QCOMPARE(s.sdiOut.icon2Visible, is3d);
    // In 2D the mode captions are hidden, so their text is not compared and the empty cells in
    // those columns are not read.
    if (is3d) {
        QTEST(s.hdmiOut.mode3d.text, "hdmiMode");
        QTEST(s.sdiOut.mode3d.text, "sdiMode");
    }
    QTEST(s.hdmiOut.icon, "icon");
    QTEST(s.hdmiOut.icon2, "icon2");
    QTEST(s.sdiOut.icon, "icon");
    QTEST(s.sdiOut.icon2, "icon2");
    QTEST(s.hdmiOut.geometry, "hdmiRect");
    QTEST(s.hdmiOut.geometry2, "hdmiRect2");
    QTEST(s.sdiOut.geometry, "sdiRect");
    QTEST(s.sdiOut.geometry2, "sdiRect2");
}

// Blue is the normal colour, red marks an HDMI output that is not ok (bit 7 of register 10 clear)
// and black a setting moved off its factory value. Black wins over red: the "colour forced" row
// has no 10=80 and is still black.
void TestVog3dStatus::labels_data() {
    AddStatusColumns();
    const Values f = kVog3dFactory;
    // A function pointer keeps the rows short, but it carries no default arguments, so a row has
    // to give every value.
    const auto row = &AddStatusRow;
    row("in use 0", "videoSdiInSelectStatus", "12=00", f, "SDI 1", "blue");
    row("in use 1", "videoSdiInSelectStatus", "12=01", f, "SDI 1", "blue");
    row("in use 2", "videoSdiInSelectStatus", "12=02", f, "SDI 2", "blue");
    row("in use 3", "videoSdiInSelectStatus", "12=03", f, "3D SDI 1+2", "blue");
    row("in use, select forced", "videoSdiInSelectStatus", "12=03", With(f, 8, 3), "3D SDI 1+2",
        "black");
    row("2D", "video3dModeStatus", "12=01", f, "2D", "blue");
    // In 2D this label stays blue: neither the forced mode nor the missing output bit changes it.
    row("2D, mode forced", "video3dModeStatus", "12=02", With(f, 0, 2), "2D", "blue");
    row("2D from in use 0", "video3dModeStatus", "12=80", f, "2D", "blue");
    row("top bottom", "video3dModeStatus", "10=80 12=83", f, "Top Bottom", "blue");
    row("top bottom, output not ok", "video3dModeStatus", "12=83", f, "Top Bottom", "red");
    row("frame packed", "video3dModeStatus", "10=80 12=C3", f, "Frame Packed", "blue");
    row("anaglyph", "video3dModeStatus", "10=80 12=03 13=01", f, "Anaglyph", "blue");
    row("format 0 side by side", "video3dModeStatus", "10=80 12=03", f, "Side by Side", "blue");
    row("format 7 side by side", "video3dModeStatus", "10=80 12=C3 13=01", f, "Side by Side",
        "blue");
    row("3D mode forced", "video3dModeStatus", "10=80 12=83", With(f, 0, 2), "Top Bottom", "black");
    row("DVI", "videoHdmiProtocolStatus", "10=80 12=20", f, "DVI", "blue");
    row("protocol 1 HDMI", "videoHdmiProtocolStatus", "10=80 12=10", f, "HDMI", "blue");
    row("protocol 3 HDMI", "videoHdmiProtocolStatus", "10=80 12=30", f, "HDMI", "blue");
    row("protocol, output not ok", "videoHdmiProtocolStatus", "12=00", f, "HDMI", "red");
    // The setting asks for protocol 1 while the registers report 2, and the label says DVI. The
    // setting changes the colour, not the text.
    row("protocol forced", "videoHdmiProtocolStatus", "12=20", With(f, 3, 1), "DVI", "black");
    row("colour 0", "videoHdmiColorSpaceStatus", "10=80 12=00", f, "RGB 8Bit", "blue");
    row("colour 1", "videoHdmiColorSpaceStatus", "10=80 12=04", f, "RGB 8Bit", "blue");
    row("colour 2", "videoHdmiColorSpaceStatus", "10=80 12=08", f, "RGB 10Bit", "blue");
    row("colour 3", "videoHdmiColorSpaceStatus", "10=80 12=0C", f, "YCbCr 10Bit", "blue");
    row("colour forced", "videoHdmiColorSpaceStatus", "12=0C", With(f, 6, 3), "YCbCr 10Bit",
        "black");
    // Bits 2-3 of register 13 hold the range and bits 4-5 the HDMI audio. In both, 2 selects the
    // special text (08 gives FULL, 20 gives 8 Channel), while 1 and 3 read as SMPTE and 2 Channel.
    row("range full", "videoHdmiColorRangeStatus", "10=80 13=08", f, "FULL", "blue");
    row("range 1", "videoHdmiColorRangeStatus", "10=80 13=04", f, "SMPTE", "blue");
    row("range 3", "videoHdmiColorRangeStatus", "13=0C", f, "SMPTE", "red");
    row("HDMI audio 8", "audioSelectStatus", "10=80 13=20", f, "8 Channel", "blue");
    row("HDMI audio 1", "audioSelectStatus", "10=80 13=10", f, "2 Channel", "blue");
    row("HDMI audio 3", "audioSelectStatus", "10=80 13=30", f, "2 Channel", "blue");
    row("HDMI audio forced", "audioSelectStatus", "13=20", With(f, 11, 1), "8 Channel", "black");
    row("picture audio 8", "imageHdmiOutAudioChannels", "10=80 13=20", f, "8 Ch Audio", "blue");
    row("picture audio 2", "imageHdmiOutAudioChannels", "13=00", f, "2 Ch Audio", "red");
    row("input 1 format", "imageSdiIn1Format", "6=C7 7=01", f, "720p59.94", "blue");
    // An input label turns red when its own input has no video. Register 10 plays no part, as the
    // row above is blue without it.
    row("input 1 unlocked", "imageSdiIn1Format", "6=87", f, "No Video", "red");
    row("input 2 format", "imageSdiIn2Format", "8=C9", f, "720p50", "blue");
    row("HDMI out from input 1", "imageHdmiOutFormat", "6=C8 8=C9 10=80 11=01 12=01", f, "1080p24",
        "blue");
    row("HDMI out from input 2", "imageHdmiOutFormat", "6=C8 8=C9 10=80 11=01 12=02", f, "720p50",
        "blue");
    // With input 3 in use the output format follows input 1: 1080p24 from register 6, not 720p50
    // from register 8. Code 8 reads as 1080p and not 1080sf because 11=01 is set.
    row("HDMI out, 3D from input 1", "imageHdmiOutFormat", "6=C8 8=C9 10=80 11=01 12=03", f,
        "1080p24", "blue");
    row("HDMI out, output not ok", "imageHdmiOutFormat", "6=C8 11=01 12=01", f, "1080p24", "red");
    // The SDI output takes no notice of the ok bit: the registers that turn the HDMI label red
    // leave this one blue, and it stays blue even for No Video.
    row("SDI out, output not ok", "imageSdiOutFormat", "6=C8 11=01 12=01", f, "1080p24", "blue");
    row("SDI out, no video", "imageSdiOutFormat", "12=01", f, "No Video", "blue");
    row("picture protocol forced", "imageHdmiOutProtocol", "10=80 12=20", With(f, 3, 2), "DVI",
        "black");
    row("picture protocol", "imageHdmiOutProtocol", "12=20", f, "DVI", "red");
    row("picture colour space", "imageHdmiOutColorSpace", "10=80 12=08", f, "RGB 10Bit", "blue");
    row("picture range forced", "imageHdmiOutColorRange", "10=80 13=08", With(f, 7, 1), "FULL",
        "black");
    row("HDMI caption", "hdmiOut.select", "10=80 12=01", f, "Left", "blue");
    row("HDMI caption, output not ok", "hdmiOut.select", "12=01", f, "Left", "red");
    row("HDMI caption, select forced", "hdmiOut.select", "12=01", With(f, 8, 1), "Left", "black");
    row("SDI caption, output not ok", "sdiOut.select", "12=02", f, "SDI Right", "blue");
    row("SDI caption, select forced", "sdiOut.select", "12=02", With(f, 8, 2), "SDI Right",
        "black");
    row("HDMI 3D caption", "hdmiOut.mode3d", "10=80 12=83", f, "-TB", "blue");
    row("HDMI 3D caption, output not ok", "hdmiOut.mode3d", "12=83", f, "-TB", "red");
    row("HDMI 3D caption, mode forced", "hdmiOut.mode3d", "12=83", With(f, 0, 2), "-TB", "black");
    row("SDI 3D caption, output not ok", "sdiOut.mode3d", "12=83", f, "-TB", "blue");
    row("SDI 3D caption, mode forced", "sdiOut.mode3d", "12=83", With(f, 0, 2), "-TB", "black");
}

void TestVog3dStatus::labels() {
    // Decode is passed as a function, so its default for the settings does not apply and the call
    // needs both the registers and the settings.
    VerifyStatusField(kLabels, Decode);
}

// Bits 4-5 of registers 7 and 9 hold the flips of inputs 1 and 2: 9=30 is flip 3, worded
// Horiz/Vert in the status and Flip H/V on the picture.
void TestVog3dStatus::texts_data() {
    AddStatusColumns(false);
    const Values f = kVog3dFactory;
    const auto row = &AddStatusTextRow;
    row("left flip", "videoLeftFlipStatus", "7=10", f, "Horizontal");
    row("left flip on picture", "imageSdiIn1Trans", "7=10", f, "Flip Horiz");
    row("right flip", "videoRightFlipStatus", "9=30", f, "Horiz/Vert");
    row("right flip on picture", "imageSdiIn2Trans", "9=30", f, "Flip H/V");
    // The setting asks for flip 3, but register 9 reports 0, and the text follows the register.
    row("right no flip on picture", "imageSdiIn2Trans", "9=00", With(f, 2, 3), "No Flip");
    row("input 1 icon", "imageSdiIn1Icon", "6=C9 7=20", f, Picture("LeftFlipVertical"));
    row("input 1 icon, no video", "imageSdiIn1Icon", "7=20", f, Picture("LeftFlipVerticalNone"));
    // Input 3 with format 4 gives A pictures on the outputs, yet the icon of the input itself
    // keeps its plain name.
    row("input 2 icon never anaglyph", "imageSdiIn2Icon", "8=C9 9=10 12=03 13=01", f,
        Picture("RightFlipHorizontal"));
    // The analog texts come from setting 10, so the registers are left empty. Value n stands for
    // channels 2n + 1 and 2n + 2: 2 gives 5 and 6.
    row("analog 1+2", "audioAnalogStatus", "", With(f, 10, 0), "Channel 1+2");
    row("analog left 1", "imageAudioLeftStatus", "", With(f, 10, 0), "Channel 1");
    row("analog right 2", "imageAudioRightStatus", "", With(f, 10, 0), "Channel 2");
    row("analog 3+4", "audioAnalogStatus", "", With(f, 10, 1), "Channel 3+4");
    row("analog left 3", "imageAudioLeftStatus", "", With(f, 10, 1), "Channel 3");
    row("analog right 4", "imageAudioRightStatus", "", With(f, 10, 1), "Channel 4");
    row("analog 5+6", "audioAnalogStatus", "", With(f, 10, 2), "Channel 5+6");
    row("analog left 5", "imageAudioLeftStatus", "", With(f, 10, 2), "Channel 5");
    row("analog right 6", "imageAudioRightStatus", "", With(f, 10, 2), "Channel 6");
    row("analog 7+8", "audioAnalogStatus", "", With(f, 10, 3), "Channel 7+8");
    row("analog left 7", "imageAudioLeftStatus", "", With(f, 10, 3), "Channel 7");
    row("analog right 8", "imageAudioRightStatus", "", With(f, 10, 3), "Channel 8");
    // Values outside 0 to 3 fall back to the first pair and are not cut to two bits; cut that way,
    // 7 would be 3 and read Channel 7+8.
    row("analog setting 7", "audioAnalogStatus", "", With(f, 10, 7), "Channel 1+2");
    row("analog setting -1 right", "imageAudioRightStatus", "", With(f, 10, -1), "Channel 2");
    // Bits 6-7 of register 13 drive the lamp. 3F sets all the lower bits and leaves these two
    // clear, so the lamp is off; green 40 and red 80 together make C0, amber.
    row("lamp off", "ledIcon", "13=3F", f, Picture("ledoff"));
    row("lamp green", "ledIcon", "13=40", f, Picture("ledgreen"));
    row("lamp red", "ledIcon", "13=80", f, Picture("ledred"));
    row("lamp amber", "ledIcon", "13=C0", f, Picture("ledamber"));
    // Both parts are printed as decimal numbers without padding: 0C becomes 12 and 05 becomes 5.
    // In the last row register 2 is not given and counts as 0.
    row("FPGA version", "fpgaVersion", "1=03 2=0C", f, "3.12");
    row("FPGA version 1.5", "fpgaVersion", "1=01 2=05", f, "1.5");
    row("FPGA version 255.0", "fpgaVersion", "1=FF", f, "255.0");
}

void TestVog3dStatus::texts() {
    VerifyStatusField(kTexts, Decode);
}

// Bit 1 of register 11 allows control; FD sets every bit but that one, so the refusal row shows
// that the others do not count. The range is hidden for colour space 3, which is 0C in register
// 12, and shown for 1 and 2.
void TestVog3dStatus::flags_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<bool>("controlAllowed");
    QTest::addColumn<bool>("rangeVisible");
    QTest::newRow("control allowed") << "11=02" << true << true;
    QTest::newRow("control refused") << "11=FD" << false << true;
    QTest::newRow("RGB 8Bit shows range") << "12=04" << false << true;
    QTest::newRow("RGB 10Bit shows range") << "12=08" << false << true;
    QTest::newRow("YCbCr hides range") << "11=02 12=0C" << true << false;
}

void TestVog3dStatus::flags() {
    QFETCH(QString, registers);
    const Vog3dStatus s = Decode(registers);
    QTEST(s.controlAllowed, "controlAllowed");
    QTEST(s.imageHdmiOutColorRangeVisible, "rangeVisible");
}

// No application object is created. That is enough here because pictures are compared as path
// strings; loading a QPixmap would need a QGuiApplication.
QTEST_APPLESS_MAIN(TestVog3dStatus)

#include "test_vog3d_status.moc"
