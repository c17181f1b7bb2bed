// Register peek and poke of the developer view against the simulated converter's registers.
#include "shell_services_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint8 kPoke = 0x9D;
constexpr quint8 kPeek = 0x9E;

quint8 SimRegister(const SimConverter& sim, quint32 address) {
    return quint8(sim.registers(kInterfaceSPIControl, 0, address, 1)[0]);
}

} // namespace

class TestPoke : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    CatalogueDir mResources;
    std::unique_ptr<SimWindow> mSim;

    MainWindow& W() { return *mSim->window; }
    const Ui_MainWindowUi& Ui() { return W().MainUi(); }
    const Ui_RegisterAreaUi& Area() { return *W().RegisterAreaUi(); }

private slots:
    void initTestCase() {
        QVERIFY(mConfig.isValid() && mResources.isValid());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", mResources.root().toUtf8());
        QVERIFY(shell_fixture::WriteCatalogue(mResources));
        ClearUserSettings();
        mSim = std::make_unique<SimWindow>();
        QVERIFY(mSim->Start(3));
        // The views change only on the reads the tests make: a status poll of the timer could
        // show a register before a write that a test then waits to see, or take the first
        // sight of a change that a test counts the highlight's refreshes from.
        W().StopStatusTimer();
    }
    void cleanupTestCase() { mSim.reset(); }
    void init() {
        Probe(W()).mUpdateInProgress = false;
        Probe(W()).mUpdateThreads.clear();
        Probe(W()).mRegisterImage.fill(0);
        Area().mDecimalViewCheckBox->setChecked(false);
        Ui().mAutoUpdateCheckBox->setChecked(true);
        mSim->sim.clearRecord();
    }

    void areaIsWired() {
        for (int i = 0; i < 16; ++i) {
            QVERIFY(Probe(W()).mPokeButtons[i] && Probe(W()).mPokeAddressEdits[i] &&
                    Probe(W()).mPokeValueEdits[i] && Probe(W()).mPeekValueLabels[i]);
            QCOMPARE(Probe(W()).mPokeAddressEdits[i]->objectName(),
                     QString("mAddressLineEdit%1").arg(i));
        }
        for (int i = 0; i < 64; ++i) {
            QVERIFY(Probe(W()).mExAddressEdits[i] && Probe(W()).mExValueLabels[i]);
        }
        QCOMPARE(Probe(W()).mExAddressEdits[8 * 2 + 5]->objectName(),
                 QString("mAddressLineEdit2_5"));
        // Remembered rows start at 0, shown in hexadecimal.
        QCOMPARE(Probe(W()).mPokeAddressEdits[3]->text(), QString("0"));
    }

    void pokeButton_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("written"); // -1: nothing sent
        QTest::newRow("upper case") << "1F"
                                    << "5a" << 0x1F << 0x5A;
        QTest::newRow("lower case") << "1f"
                                    << "A5" << 0x1F << 0xA5;
        QTest::newRow("minus one is ff") << "20"
                                         << "-1" << 0x20 << 0xFF;
        QTest::newRow("last register") << "ff"
                                       << "3" << 0xFF << 0x03;
        QTest::newRow("address 100") << "100"
                                     << "12" << 0 << -1;
        QTest::newRow("address fff") << "fff"
                                     << "12" << 0 << -1;
        QTest::newRow("address no number") << "zz"
                                           << "12" << 0 << -1;
        QTest::newRow("value no number") << "21"
                                         << "xy" << 0x21 << -1;
        QTest::newRow("negative address") << "-1"
                                          << "12" << 0 << -1;
    }
    void pokeButton() {
        QFETCH(QString, address);
        QFETCH(QString, value);
        QFETCH(int, reg);
        QFETCH(int, written);
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(256, '\x11'));
        const int slot = 6;
        Probe(W()).mPokeAddressEdits[slot]->setText(address);
        Probe(W()).mPokeValueEdits[slot]->setText(value);
        Probe(W()).mPokeButtons[slot]->click();
        Settle(&W());
        QCOMPARE(RequestCount(mSim->sim, kPoke), written < 0 ? 0 : 1);
        QCOMPARE(int(SimRegister(mSim->sim, quint32(reg))), written < 0 ? 0x11 : written);
    }

    // The button queues its write: the window goes on while the link is held, and the write
    // and the refresh after it follow once the link is free.
    void pokeWaitsForNoLink() {
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 5, QByteArray(1, '\x11'));
        Probe(W()).mPokeAddressEdits[4]->setText("5");
        Probe(W()).mPokeValueEdits[4]->setText("c3");
        Settle(&W());
        {
            LinkHold hold(W());
            const unsigned int guiCalls = GuiLinkCalls(W());
            Probe(W()).mPokeButtons[4]->click();
            QCOMPARE(GuiLinkCalls(W()), guiCalls);
            QCOMPARE(RequestCount(mSim->sim, kPoke), 0);
        }
        Settle(&W());
        QCOMPARE(RequestCount(mSim->sim, kPoke), 1);
        QCOMPARE(int(SimRegister(mSim->sim, 5)), 0xC3);
        // The label shows the read that follows the refresh after the write, which a busy
        // machine may still be finishing.
        QCOMPARE(Probe(W()).mPeekValueLabels[4]->text(), QString("c3"));
    }

    void pokeRefusedWhileChainRuns() {
        Probe(W()).mPokeAddressEdits[0]->setText("30");
        Probe(W()).mPokeValueEdits[0]->setText("44");
        Probe(W()).mUpdateInProgress = true;
        Probe(W()).mPokeButtons[0]->click();
        QThread idle;
        Probe(W()).mUpdateInProgress = false;
        Probe(W()).mUpdateThreads.append(&idle);
        Probe(W()).mPokeButtons[0]->click();
        // Not even the button's own refresh reads the module.
        QCOMPARE(mSim->sim.requests().size(), 0);
        QCOMPARE(Ui().mGlobalStatusLabel->text(),
                 QString("Registers cannot be written while a transfer runs"));
        Probe(W()).mUpdateThreads.clear();
    }

    void peekShowsTheImage_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex") << "1f" << false << "3c";
        QTest::newRow("decimal") << "1F" << true << "60";
        QTest::newRow("zero without padding") << "2" << false << "0";
        QTest::newRow("address 100 leaves the label") << "100" << false << "before";
        QTest::newRow("no number leaves the label") << "g1" << false << "before";
    }
    void peekShowsTheImage() {
        QFETCH(QString, address);
        QFETCH(bool, decimal);
        QFETCH(QString, shown);
        Probe(W()).mRegisterImage[0x1F] = 0x3C;
        Area().mDecimalViewCheckBox->setChecked(decimal);
        QLabel label("before");
        Probe(W()).mRegisterArea.PeekRegisterValue(address, &label);
        QCOMPARE(label.text(), shown);
        QCOMPARE(RequestCount(mSim->sim, kPeek), 0); // the image only, never the module
    }

    void setAddressesFillsRowsAcross() {
        Area().mSetAddresses40->click();
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(Probe(W()).mExAddressEdits[8 * c + 0]->text(), QString::number(0x40 + c, 16));
            QCOMPARE(Probe(W()).mExAddressEdits[8 * c + 7]->text(), QString::number(0x78 + c, 16));
        }
        Area().mSetAddressesC0->click();
        QCOMPARE(Probe(W()).mExAddressEdits[8 * 7 + 7]->text(), QString("ff"));
        Area().mSetAddresses0->click();
        QCOMPARE(Probe(W()).mExAddressEdits[8 * 3 + 2]->text(), QString("13"));
    }

    void gridSwitchWidensTheWindow() {
        QVERIFY(!Probe(W()).mExtendedDebugMode);
        Area().mSetExtendedDebugModeButton->click();
        QVERIFY(Probe(W()).mExtendedDebugMode);
        QCOMPARE(Area().mSetExtendedDebugModeButton->text(), QString("S\nH\nR\nI\nN\nK"));
        QCOMPARE(FormSize(W()), QSize(1170, 667));
        Area().mSetExtendedDebugModeButton->click();
        QVERIFY(!Probe(W()).mExtendedDebugMode);
        QCOMPARE(Area().mSetExtendedDebugModeButton->text(), QString("E\nX\nT\nE\nN\nD"));
        QCOMPARE(FormSize(W()), QSize(709, 667));
    }

    // The cell's style after each refresh: "bright", "pale" or "grey" (the change comes on
    // the first refresh).
    void highlightFades_data() {
        QTest::addColumn<QString>("decay");
        QTest::addColumn<QStringList>("styles");
        QTest::newRow("0") << "0" << QStringList{"grey", "grey"};
        QTest::newRow("no number") << "x" << QStringList{"grey", "grey"};
        QTest::newRow("1") << "1" << QStringList{"bright", "grey", "grey"};
        QTest::newRow("3") << "3" << QStringList{"bright", "pale", "pale", "grey", "grey"};
    }
    void highlightFades() {
        QFETCH(QString, decay);
        QFETCH(QStringList, styles);
        const QMap<QString, QString> sheets{
            {"bright", " QLabel { background-color : rgba(255,0,0,115)}"},
            {"pale", " QLabel { background-color : rgba(255,0,0,80)}"},
            {"grey", " QLabel { background-color : rgba(204,204,204,255)}"}};
        Probe(W()).mExtendedDebugMode = true;
        Area().mHighlightDecayValueLE->setText(decay);
        Area().mSetAddresses0->click();
        // Each click reads the registers on the link and shows them when the read has ended.
        const auto updateAll = [this] {
            Ui().mUpdateAllButton->click();
            Settle(&W());
        };
        updateAll(); // settles every cell on the current image
        for (int i = 0; i < 8; ++i) {
            updateAll();
        }
        QLabel* cell = Probe(W()).mExValueLabels[8 * 3 + 1]; // column 3, row 1: register 0x0B
        QLabel* still = Probe(W()).mExValueLabels[0];
        const QString stillSheet = still->styleSheet();

        // Update All loads the panel's registers from the module: the change comes from there.
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 0x0B, QByteArray(1, '\x5A'));
        for (int i = 0; i < styles.size(); ++i) {
            updateAll();
            QCOMPARE(cell->styleSheet(), sheets[styles[i]]);
        }
        QCOMPARE(still->styleSheet(), stillSheet);
        Probe(W()).mExtendedDebugMode = false;
        Area().mHighlightDecayValueLE->setText("3");
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 0x0B, QByteArray(1, '\0'));
    }

    void updateAllRefreshesThePeekLabels() {
        Probe(W()).mPokeAddressEdits[2]->setText("5");
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 5, QByteArray(1, '\xAB'));
        Ui().mUpdateAllButton->click();
        Settle(&W()); // read on the link, shown when in
        QCOMPARE(Probe(W()).mPeekValueLabels[2]->text(), QString("ab"));
    }
};

QTEST_MAIN(TestPoke)

#include "test_poke.moc"
