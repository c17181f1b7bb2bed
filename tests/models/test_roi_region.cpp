// Region-of-interest maths: output mapping by fit, pixel aspect, remembered regions, constraint
// sizes, delay limits, centring and the screen picker's start.
#include "roi_region.h"

#include <QtTest>

// Checks the region and output geometry functions declared in roi_region.h against fixed expected
// values, together with the menu tables, audio flags and colour matrix choice that go with them.
// Qt Test runs the private slots as tests; a slot ending in _data only builds the table for the
// slot it is named after, which then runs once per row and reads its columns with QFETCH. The
// remaining slots hold their cases inline. There are no member fields, so no result passes from
// one test to another and the slots need no particular order.
class TestRoiRegion : public QObject {
    Q_OBJECT

private slots:
    void outputMapping_data();
    void outputMapping();
    void sdiRaster_data();
    void sdiRaster();
    void regionPreference_data();
    void regionPreference();
    void fitPreference_data();
    void fitPreference();
    void constraintRegion_data();
    void constraintRegion();
    void delayLimits_data();
    void delayLimits();
    void delayToTen();
    void centre_data();
    void centre();
    void picker();
    void menus();
    void tyvMenus();
    void audioFlags_data();
    void audioFlags();
    void matrixCell_data();
    void matrixCell();
    void matteMatrix();
};

// Fit codes as the rows use them: 0 auto, 1 aspect, 2 full screen, 3 no scaling, 4 variable. 7
// stands for a code outside that set.
void TestRoiRegion::outputMapping_data() {
    QTest::addColumn<int>("fit");
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QSize>("raster");
    QTest::addColumn<QSize>("input");
    QTest::addColumn<QRect>("out");
    const QSize hd(1920, 1080);
    // The 720 wide input counts as 720 x 0.9 = 648 square pixels, so 648x486 is 4:3. Scaled to
    // 1080 lines it is 1440 wide, leaving (1920 - 1440) / 2 = 240 on either side.
    QTest::newRow("auto, NTSC input: width 720 reads 648")
        << 0 << QRect(0, 0, 720, 486) << hd << QSize(720, 486) << QRect(240, 0, 1440, 1080);
    // The source already fills the width at scale 1, so only the vertical margin is left: (1080 -
    // 540) / 2 = 270.
    QTest::newRow("aspect, square pixels, wide source")
        << 1 << QRect(0, 0, 1920, 540) << hd << hd << QRect(0, 270, 1920, 540);
    // Here the correction applies to the output: 720 wide gives 405 square lines, and 405 x 0.9 =
    // 364.5 is rounded to 365. The margin (486 - 365) / 2 = 60.5 is truncated to 60, so size and
    // offset round differently.
    QTest::newRow("aspect into 525i: height by 0.9")
        << 1 << QRect(0, 0, 1920, 1080) << QSize(720, 486) << hd << QRect(0, 60, 720, 365);
    QTest::newRow("auto into 525i as aspect")
        << 0 << QRect(0, 0, 1920, 1080) << QSize(720, 486) << hd << QRect(0, 60, 720, 365);
    QTest::newRow("none, 486 lines: odd margin truncated")
        << 3 << QRect(0, 0, 720, 486) << hd << hd << QRect(600, 297, 720, 486);
    // Full screen ignores both the position and the shape of the source.
    QTest::newRow("full screen") << 2 << QRect(5, 5, 10, 10) << hd << hd << QRect(0, 0, 1920, 1080);
    // Without scaling, a side longer than the raster is cut to it and starts at 0, while the other
    // side is still centred: (1080 - 500) / 2 = 290.
    QTest::newRow("none, larger than the raster")
        << 3 << QRect(0, 0, 2000, 500) << hd << hd << QRect(0, 290, 1920, 500);
    QTest::newRow("none, larger both ways")
        << 3 << QRect(0, 0, 2000, 1200) << hd << hd << QRect(0, 0, 1920, 1080);
    // The source offset of 9,9 has no effect, because the result is centred from the size alone:
    // (1920 - 720) / 2 = 600 and (1080 - 480) / 2 = 300.
    QTest::newRow("none, smaller")
        << 3 << QRect(9, 9, 720, 480) << hd << hd << QRect(600, 300, 720, 480);
    // The region is moved inside the raster rather than cut: x becomes 1920 - 400 = 1520, y rises
    // from -5 to 0, and the size stays 400x300.
    QTest::newRow("variable, clipped")
        << 4 << QRect(1800, -5, 400, 300) << hd << hd << QRect(1520, 0, 400, 300);
    QTest::newRow("unknown fit: empty")
        << 7 << QRect(0, 0, 10, 10) << hd << hd << QRect(0, 0, 0, 0);
    QTest::newRow("empty source: empty") << 1 << QRect(0, 0, 0, 0) << hd << hd << QRect(0, 0, 0, 0);
}

void TestRoiRegion::outputMapping() {
    // QFETCH looks a column up by the variable's name and type, so both must match the addColumn
    // call in the data slot.
    QFETCH(int, fit);
    QFETCH(QRect, source);
    QFETCH(QSize, raster);
    QFETCH(QSize, input);
    QFETCH(QRect, out);
    QCOMPARE(CalcOutputMappingZun(fit, source, raster, input), out);
}

void TestRoiRegion::sdiRaster_data() {
    QTest::addColumn<int>("standard");
    QTest::addColumn<QSize>("raster");
    QTest::newRow("1080i") << 0 << QSize(1920, 1080);
    QTest::newRow("720p") << 1 << QSize(1280, 720);
    QTest::newRow("525i") << 2 << QSize(720, 486);
    QTest::newRow("625i") << 3 << QSize(720, 576);
    QTest::newRow("1080p") << 4 << QSize(1920, 1080);
    QTest::newRow("2048") << 5 << QSize(2048, 1080);
    // A code with no raster of its own falls back to 1920x1080 instead of an empty size.
    QTest::newRow("unknown") << 7 << QSize(1920, 1080);
}

void TestRoiRegion::sdiRaster() {
    QFETCH(int, standard);
    QFETCH(QSize, raster);
    QCOMPARE(SdiRasterOfStandard(standard), raster);
}

void TestRoiRegion::regionPreference_data() {
    QTest::addColumn<int>("constraint");
    QTest::addColumn<QRect>("out");
    QTest::newRow("variable takes all four") << int(kRoiVariable) << QRect(10, 20, 300, 200);
    // Only the position 10,20 comes from the remembered region; the size stays at the current
    // 720x486.
    QTest::newRow("fixed size keeps its size") << int(kRoiFixedSize) << QRect(10, 20, 720, 486);
}

void TestRoiRegion::regionPreference() {
    QFETCH(int, constraint);
    QFETCH(QRect, out);
    QCOMPARE(MergeRegionPreference(constraint, QRect(0, 0, 720, 486), QRect(10, 20, 300, 200)),
             out);
}

void TestRoiRegion::fitPreference_data() {
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<QRect>("out");
    // A remembered region equal to the full raster counts as nothing remembered. The default is
    // then 80 percent of the raster, 1536x864, with a tenth left as margin on each side: 192 and
    // 108.
    QTest::newRow("whole raster stands for none")
        << QRect(0, 0, 1920, 1080) << QRect(192, 108, 1536, 864);
    QTest::newRow("a real region") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
}

void TestRoiRegion::fitPreference() {
    QFETCH(QRect, remembered);
    QFETCH(QRect, out);
    QCOMPARE(MergeFitPreference(QRect(0, 0, 1920, 1080), remembered, QSize(1920, 1080)), out);
}

void TestRoiRegion::constraintRegion_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("current");
    QTest::addColumn<QSize>("item");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<bool>("tooLarge");
    const QSize live(1280, 1024);
    // An item larger than the screen is cut to the screen size, and tooLarge reports that the
    // requested size was not met.
    QTest::newRow("1080HD on 1280x1024: clipped, warned")
        << int(kRoiFixedSize) << QRect(100, 100, 720, 480) << QSize(1920, 1080) << live
        << QRect(0, 0, 1280, 1024) << true;
    // The item's size replaces the current 100x100, then the position is pulled back until it
    // fits: 1280 - 720 = 560 and 1024 - 480 = 544.
    QTest::newRow("DV fits, moved inside")
        << int(kRoiFixedSize) << QRect(1000, 900, 100, 100) << QSize(720, 480) << live
        << QRect(560, 544, 720, 480) << false;
    QTest::newRow("auto takes the live input") << int(kRoiAuto) << QRect(5, 5, 10, 10) << QSize()
                                               << live << QRect(0, 0, 1280, 1024) << false;
    // Moving the region back inside keeps its size and does not set tooLarge: 1200 + 720 passes
    // 1280, so x becomes 560.
    QTest::newRow("variable keeps the region, clipped")
        << int(kRoiVariable) << QRect(1200, 0, 720, 480) << QSize() << live
        << QRect(560, 0, 720, 480) << false;
}

void TestRoiRegion::constraintRegion() {
    QFETCH(int, kind);
    QFETCH(QRect, current);
    QFETCH(QSize, item);
    QFETCH(QSize, screen);
    QFETCH(QRect, region);
    QFETCH(bool, tooLarge);
    // The live input size is fixed here at 1280x1024, the same as the screen in the rows. A case
    // with a different input needs a new column.
    const ConstraintRegion r =
        RegionForConstraint(RoiConstraintKind(kind), current, item, screen, QSize(1280, 1024));
    QCOMPARE(r.region, region);
    QCOMPARE(r.tooLarge, tooLarge);
}

void TestRoiRegion::delayLimits_data() {
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");
    QTest::addColumn<int>("hMaxInTens"); // the horizontal limit for delays set in tens
    // The limits are the last positions of the full raster including blanking, counted from 0:
    // 2200 samples by 1125 lines gives 2199 and 1124. In these rows the frame rate changes only
    // the horizontal limit.
    QTest::newRow("1080i30") << 0 << 3 << true << 2199 << 1124 << 2190;
    QTest::newRow("1080i29.97") << 0 << 4 << true << 2199 << 1124 << 2190;
    QTest::newRow("1080i25") << 0 << 5 << true << 2639 << 1124 << 2630;
    QTest::newRow("720p60") << 1 << 1 << true << 1649 << 749 << 1640;
    QTest::newRow("720p59.94") << 1 << 2 << true << 1649 << 749 << 1640;
    QTest::newRow("720p50") << 1 << 8 << true << 1979 << 749 << 1970;
    // The limit in tens is rounded down, 857 to 850, so that a delay rounded to ten cannot exceed
    // the real limit.
    QTest::newRow("525i") << 2 << 4 << true << 857 << 524 << 850;
    QTest::newRow("625i") << 3 << 5 << true << 863 << 624 << 860;
    QTest::newRow("1080p60") << 4 << 1 << true << 2199 << 1124 << 2190;
    QTest::newRow("1080p59.94") << 4 << 2 << true << 2199 << 1124 << 2190;
    QTest::newRow("1080p30") << 4 << 3 << true << 2199 << 1124 << 2190;
    QTest::newRow("1080p29.97") << 4 << 4 << true << 2199 << 1124 << 2190;
    QTest::newRow("1080p25") << 4 << 5 << true << 2639 << 1124 << 2630;
    QTest::newRow("1080p50") << 4 << 8 << true << 2639 << 1124 << 2630;
    QTest::newRow("1080p24") << 4 << 6 << true << 2749 << 1124 << 2740;
    QTest::newRow("1080p23.98") << 4 << 7 << true << 2749 << 1124 << 2740;
    // A known standard is not enough: the pair of standard and rate must exist, otherwise the call
    // returns false.
    QTest::newRow("525i at 25: unknown") << 2 << 5 << false << -1 << -1 << -1;
    QTest::newRow("rate 0: unknown") << 0 << 0 << false << -1 << -1 << -1;
    QTest::newRow("2048: unknown") << 5 << 6 << false << -1 << -1 << -1;
}

void TestRoiRegion::delayLimits() {
    QFETCH(int, standard);
    QFETCH(int, rate);
    QFETCH(bool, known);
    QFETCH(int, hMax);
    QFETCH(int, vMax);
    QFETCH(int, hMaxInTens);
    // Starting at -1 matches what the unknown rows expect in both outputs.
    int h = -1;
    int v = -1;
    QCOMPARE(HVDelayMax(standard, rate, h, v), known);
    QCOMPARE(h, hMax);
    QCOMPARE(v, vMax);
    // Reset before the second call, or values left by the first could hide an output that was not
    // written.
    h = -1;
    v = -1;
    QCOMPARE(HVDelayMaxInTens(standard, rate, h, v), known);
    QCOMPARE(h, hMaxInTens);
    QCOMPARE(v, vMax);
}

void TestRoiRegion::delayToTen() {
    const struct {
        int typed;
        int rounded;
    } rows[] = {{125, 130}, {124, 120}, {0, 0}, {4, 0}, {5, 10}, {2185, 2190}};
    for (const auto& row : rows)
        QCOMPARE(RoundDelayToTen(row.typed), row.rounded);
}

void TestRoiRegion::centre_data() {
    QTest::addColumn<int>("raster");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");
    // The odd remainder is truncated: (1920 - 721) / 2 = 599.5 gives 599.
    QTest::newRow("721 in 1920") << 1920 << 721 << 599;
    QTest::newRow("481 in 1080") << 1080 << 481 << 299;
    QTest::newRow("equal") << 1080 << 1080 << 0;
    // A size above the raster would give (1080 - 1200) / 2 = -60; the offset stops at 0 instead.
    QTest::newRow("larger: 0, not wrapped") << 1080 << 1200 << 0;
}

void TestRoiRegion::centre() {
    QFETCH(int, raster);
    QFETCH(int, size);
    QFETCH(int, offset);
    QCOMPARE(CenterOffset(raster, size), offset);
}

void TestRoiRegion::picker() {
    // The picker starts with three quarters of the region's width and height at the same top left
    // corner: 720x480 becomes 540x360.
    QCOMPARE(PickerStartRegion(QRect(440, 360, 720, 480)), QRect(440, 360, 540, 360));
    // Fractions are dropped: 2.25 becomes 2 and 3.75 becomes 3.
    QCOMPARE(PickerStartRegion(QRect(0, 0, 3, 5)), QRect(0, 0, 2, 3));
    const QSize input(1920, 1080);
    // In these cases the chosen screen shares its width or its height with the input.
    QCOMPARE(PickerScreen({QSize(1280, 1024), QSize(1920, 1200)}, 1, input), 1);
    QCOMPARE(PickerScreen({QSize(1280, 1080), QSize(1920, 1200)}, 1, input), 1);
    // Index 1 is passed in, but 1600x900 matches neither side, so screen 0 is taken for its 1080
    // lines.
    QCOMPARE(PickerScreen({QSize(1280, 1080), QSize(1600, 900)}, 1, input), 0);
    // A larger screen does not count as a match, and with no match the result is -1.
    QCOMPARE(PickerScreen({QSize(2560, 1440), QSize(1680, 1050)}, 0, input), -1);
    QCOMPARE(PickerScreen({}, -1, input), -1);
}

void TestRoiRegion::menus() {
    const QVector<RoiConstraintItem>& items = RoiConstraintItems();
    // QCOMPARE leaves the function on failure, so checking the count first keeps the indexing
    // below within the list.
    QCOMPARE(items.size(), 15);
    QVERIFY(items[2].text == nullptr && items[8].text == nullptr);
    QCOMPARE(QString(items[3].text), QString("Fixed Aspect - SDI Out"));
    QVERIFY(items[3].followsOutput && items[9].followsOutput);
    QCOMPARE(QSize(items[11].width, items[11].height), QSize(720, 486));
    QCOMPARE(RoiFitItems().size(), 5);
    QCOMPARE(QString(RoiFitCaption(3)), QString("No Scale"));
    // The five fits have indexes 0 to 4, so 5 is the first one outside and gets a dash as its
    // caption.
    QCOMPARE(QString(RoiFitCaption(5)), QString("-"));
}

// The TYV selection menus: "SDI Out" shares the fixed-size kind and follows the output; the
// 9:16 aspect is 607:1080.
void TestRoiRegion::tyvMenus() {
    const QVector<RoiConstraintItem>& selection = TyvSelectionItems();
    QCOMPARE(selection.size(), 5);
    QCOMPARE(selection[3].kind, selection[4].kind);
    // With the kind shared, followsOutput is the only one of these two fields that tells the
    // entries apart.
    QVERIFY(!selection[3].followsOutput && selection[4].followsOutput);
    QCOMPARE(QString(TyvFixedAspectItems()[3].text), QString("9:16"));
    // 1080 x 9 / 16 is 607.5, stored as 607.
    QCOMPARE(QSize(TyvFixedAspectItems()[3].width, TyvFixedAspectItems()[3].height),
             QSize(607, 1080));
    QCOMPARE(QSize(TyvFixedSizeItems()[2].width, TyvFixedSizeItems()[2].height), QSize(720, 576));
}

// The audio menu's flags (analog, HDMI mute, mute) and the index the flags read back as.
void TestRoiRegion::audioFlags_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("flags"); // analog, HDMI mute, mute; "-" where kept
    QTest::addColumn<int>("readsAs");
    QTest::newRow("HDMI") << 0 << "000" << 0;
    QTest::newRow("Analog") << 1 << "110" << 1;
    QTest::newRow("Analog + HDMI") << 2 << "100" << 2;
    // None sets only the mute; the dashes mean the other two flags are to be left as they are.
    QTest::newRow("None") << 3 << "--1" << 3;
    QTest::newRow("outside: HDMI") << 9 << "000" << 0;
    QTest::newRow("negative: HDMI") << -1 << "000" << 0;
}

void TestRoiRegion::audioFlags() {
    QFETCH(int, index);
    QFETCH(QString, flags);
    QFETCH(int, readsAs);
    const RoiAudioFlags f = RoiAudioFlagsOf(index);
    const auto bit = [](bool b) { return b ? QChar('1') : QChar('0'); };
    // When keepsOthers is set, the values of analog and muteHdmi are not part of the expectation,
    // so dashes replace them.
    QString got = f.keepsOthers ? QString("--") : QString(bit(f.analog)) + bit(f.muteHdmi);
    got += bit(f.mute);
    QCOMPARE(got, flags);
    // Muted reads "None" whatever the others hold.
    QCOMPARE(RoiAudioIndexOf(f.analog, f.muteHdmi, f.mute), readsAs == 3 ? 3 : readsAs);
    // Mute wins over the other flags; without mute or analog the index reads as HDMI, even with
    // HDMI muted.
    QCOMPARE(RoiAudioIndexOf(true, true, true), 3);
    QCOMPARE(RoiAudioIndexOf(false, true, false), 0);
}

// A monitor-matrix cell as a region: the bezel may leave nothing, which the smallest region
// replaces.
void TestRoiRegion::matrixCell_data() {
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("region");
    // On a 1920x1080 raster, cell (1,1) starts at 960,540. A bezel of 10 moves it to 970,550 and
    // takes 20 off each dimension, leaving 940x520.
    QTest::newRow("2x2, bezel 10, cell (1,1)")
        << QRect(970, 550, 940, 520) << QRect(970, 550, 940, 520);
    // Zero or negative sizes become 4, and the position is kept.
    QTest::newRow("bezel as wide as the cell") << QRect(0, 10, -20, 0) << QRect(0, 10, 4, 4);
    // Offsets below zero are raised to 0 without shrinking the size.
    QTest::newRow("negative offsets") << QRect(-3, -1, 10, 10) << QRect(0, 0, 10, 10);
}

void TestRoiRegion::matrixCell() {
    QFETCH(QRect, cell);
    QFETCH(QRect, region);
    QCOMPARE(MatrixCellRegion(cell.x(), cell.y(), cell.width(), cell.height()), region);
}

void TestRoiRegion::matteMatrix() {
    // Indexed by standard code. Only 2 and 3, the 525 and 625 line rasters, are not Rec. 709; the
    // loop bound must match the length of this array.
    const bool rec709[] = {true, true, false, false, true, true};
    for (int standard = 0; standard < 6; ++standard)
        QCOMPARE(IsRec709Standard(standard), rec709[standard]);
}

// This main creates no application object, so the tests here must not depend on an event loop or
// on widgets.
QTEST_APPLESS_MAIN(TestRoiRegion)

#include "test_roi_region.moc"
