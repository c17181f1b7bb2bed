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
        W().Firmware().MarkUpdateInProgress(false);
        W().Firmware().HoldChain({});
        W().Status().SetImage({}, W().Status().ImageValid());
        Area().mDecimalViewCheckBox->setChecked(false);
        Ui().mAutoUpdateCheckBox->setChecked(true);
        mSim->sim.clearRecord();
    }

    void areaIsWired() {
        for (int i = 0; i < 16; ++i) {
            QVERIFY(
                W().RegisterArea().PokeButtons()[i] && W().RegisterArea().PokeAddressEdits()[i] &&
                W().RegisterArea().PokeValueEdits()[i] && W().RegisterArea().PeekValueLabels()[i]);
            QCOMPARE(W().RegisterArea().PokeAddressEdits()[i]->objectName(),
                     QString("mAddressLineEdit%1").arg(i));
        }
        for (int i = 0; i < 64; ++i) {
            QVERIFY(W().RegisterArea().ExAddressEdits()[i] &&
                    W().RegisterArea().ExValueLabels()[i]);
        }
        QCOMPARE(W().RegisterArea().ExAddressEdits()[8 * 2 + 5]->objectName(),
                 QString("mAddressLineEdit2_5"));
        // Remembered rows start at 0, shown in hexadecimal.
        QCOMPARE(W().RegisterArea().PokeAddressEdits()[3]->text(), QString("0"));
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
        W().RegisterArea().PokeAddressEdits()[slot]->setText(address);
        W().RegisterArea().PokeValueEdits()[slot]->setText(value);
        W().RegisterArea().PokeButtons()[slot]->click();
        Settle(&W());
        QCOMPARE(RequestCount(mSim->sim, kPoke), written < 0 ? 0 : 1);
        QCOMPARE(int(SimRegister(mSim->sim, quint32(reg))), written < 0 ? 0x11 : written);
    }

    // The button queues its write: the window goes on while the link is held, and the write
    // and the refresh after it follow once the link is free.
    void pokeWaitsForNoLink() {
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 5, QByteArray(1, '\x11'));
        W().RegisterArea().PokeAddressEdits()[4]->setText("5");
        W().RegisterArea().PokeValueEdits()[4]->setText("c3");
        Settle(&W());
        {
            LinkHold hold(W());
            const unsigned int guiCalls = GuiLinkCalls(W());
            W().RegisterArea().PokeButtons()[4]->click();
            QCOMPARE(GuiLinkCalls(W()), guiCalls);
            QCOMPARE(RequestCount(mSim->sim, kPoke), 0);
        }
        Settle(&W());
        QCOMPARE(RequestCount(mSim->sim, kPoke), 1);
        QCOMPARE(int(SimRegister(mSim->sim, 5)), 0xC3);
        // The label shows the read that follows the refresh after the write, which a busy
        // machine may still be finishing.
        QCOMPARE(W().RegisterArea().PeekValueLabels()[4]->text(), QString("c3"));
    }

    // A poke pressed while a search, or the connection after it, has let the converter go is
    // told and writes nothing: the converter connected next may be another. The link is held
    // so that the press meets the search or the connection still queued.
    void pokeDuringASearchIsTold_data() {
        QTest::addColumn<bool>("search"); // else the connection of a choice in the selector
        QTest::newRow("a search") << true;
        QTest::newRow("a connection") << false;
    }
    void pokeDuringASearchIsTold() {
        QFETCH(bool, search);
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 0x31, QByteArray(1, '\x11'));
        W().RegisterArea().PokeAddressEdits()[2]->setText("31");
        W().RegisterArea().PokeValueEdits()[2]->setText("77");
        Settle(&W());
        {
            LinkHold hold(W());
            if (search) {
                W().Connection().DiscoverModules();
                QVERIFY(W().Connection().IsSearching());
            } else {
                W().Connection().SelectDevice(Ui().mGlobalDeviceComboBox->currentIndex());
                QVERIFY(W().State().IsConnecting());
            }
            W().RegisterArea().PokeButtons()[2]->click();
            QCOMPARE(Ui().mGlobalStatusLabel->text(),
                     QString("Searching for devices; write the register again once a converter "
                             "is connected"));
        }
        Settle(&W());
        QVERIFY(W().Link()->IsConnected());
        QCOMPARE(RequestCount(mSim->sim, kPoke), 0);
        QCOMPARE(int(SimRegister(mSim->sim, 0x31)), 0x11);
    }

    void pokeRefusedWhileChainRuns() {
        W().RegisterArea().PokeAddressEdits()[0]->setText("30");
        W().RegisterArea().PokeValueEdits()[0]->setText("44");
        W().Firmware().MarkUpdateInProgress(true);
        W().RegisterArea().PokeButtons()[0]->click();
        QThread idle;
        W().Firmware().MarkUpdateInProgress(false);
        W().Firmware().HoldChain({&idle});
        W().RegisterArea().PokeButtons()[0]->click();
        // Not even the button's own refresh reads the module.
        QCOMPARE(mSim->sim.requests().size(), 0);
        QCOMPARE(Ui().mGlobalStatusLabel->text(),
                 QString("Registers cannot be written while a transfer runs"));
        W().Firmware().HoldChain({});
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
        RegisterImage image = W().Status().Image();
        image[0x1F] = 0x3C;
        W().Status().SetImage(image, W().Status().ImageValid());
        Area().mDecimalViewCheckBox->setChecked(decimal);
        QLabel label("before");
        W().RegisterArea().PeekRegisterValue(address, &label);
        QCOMPARE(label.text(), shown);
        QCOMPARE(RequestCount(mSim->sim, kPeek), 0); // the image only, never the module
    }

    void setAddressesFillsRowsAcross() {
        Area().mSetAddresses40->click();
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(W().RegisterArea().ExAddressEdits()[8 * c + 0]->text(),
                     QString::number(0x40 + c, 16));
            QCOMPARE(W().RegisterArea().ExAddressEdits()[8 * c + 7]->text(),
                     QString::number(0x78 + c, 16));
        }
        Area().mSetAddressesC0->click();
        QCOMPARE(W().RegisterArea().ExAddressEdits()[8 * 7 + 7]->text(), QString("ff"));
        Area().mSetAddresses0->click();
        QCOMPARE(W().RegisterArea().ExAddressEdits()[8 * 3 + 2]->text(), QString("13"));
    }

    void gridSwitchWidensTheWindow() {
        QVERIFY(!W().RegisterArea().ExtendedDebugMode());
        Area().mSetExtendedDebugModeButton->click();
        QVERIFY(W().RegisterArea().ExtendedDebugMode());
        QCOMPARE(Area().mSetExtendedDebugModeButton->text(), QString("S\nH\nR\nI\nN\nK"));
        QCOMPARE(FormSize(W()), QSize(1170, 667));
        Area().mSetExtendedDebugModeButton->click();
        QVERIFY(!W().RegisterArea().ExtendedDebugMode());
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
        Area().mSetExtendedDebugModeButton->click(); // the grid shows
        QVERIFY(W().RegisterArea().ExtendedDebugMode());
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
        QLabel* cell =
            W().RegisterArea().ExValueLabels()[8 * 3 + 1]; // column 3, row 1: register 0x0B
        QLabel* still = W().RegisterArea().ExValueLabels()[0];
        const QString stillSheet = still->styleSheet();

        // Update All loads the panel's registers from the module: the change comes from there.
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 0x0B, QByteArray(1, '\x5A'));
        for (int i = 0; i < styles.size(); ++i) {
            updateAll();
            QCOMPARE(cell->styleSheet(), sheets[styles[i]]);
        }
        QCOMPARE(still->styleSheet(), stillSheet);
        Area().mSetExtendedDebugModeButton->click();
        QVERIFY(!W().RegisterArea().ExtendedDebugMode());
        Area().mHighlightDecayValueLE->setText("3");
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 0x0B, QByteArray(1, '\0'));
    }

    void updateAllRefreshesThePeekLabels() {
        W().RegisterArea().PokeAddressEdits()[2]->setText("5");
        mSim->sim.setRegisters(kInterfaceSPIControl, 0, 5, QByteArray(1, '\xAB'));
        Ui().mUpdateAllButton->click();
        Settle(&W()); // read on the link, shown when in
        QCOMPARE(W().RegisterArea().PeekValueLabels()[2]->text(), QString("ab"));
    }
};

QTEST_MAIN(TestPoke)

#include "test_poke.moc"
