// The window without a converter: panel table, page switch, dispatch, register image, menus
// and views per run mode, the generic panel, the Edit actions, panel timers.
#include "elided_label.h"
#include "panel.h"
#include "panel_registry.h"
#include "window_placement.h"
#include "window_rig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

int VisiblePages(const MainWindow& w) {
    int visible = 0;
    QSet<QWidget*> seen;
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Rows()[t];
        if (row.page == nullptr) {
            continue;
        }
        QWidget* page = w.MainUi().*(row.page);
        if (!seen.contains(page) && !page->isHidden()) {
            ++visible;
        }
        seen.insert(page);
    }
    return visible;
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateConfig(mConfig)); }

    void registryCoversEveryType() {
        QCOMPARE(PanelRegistry::RowCount(), 42);
        auto w = OpenWindow(0);
        std::vector<QWidget * Ui_MainWindowUi::*> pages;
        for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
            const PanelRow& row = PanelRegistry::Rows()[t];
            QCOMPARE(row.type, t);
            QVERIFY(row.updateMinutes >= 1);
            if (row.HasPanel()) {
                QVERIFY2(row.page != nullptr, qPrintable(QString("type %1").arg(t)));
            }
            if (row.page != nullptr) {
                QVERIFY2(std::find(pages.begin(), pages.end(), row.page) == pages.end(),
                         "two types share a page");
                pages.push_back(row.page);
            }
            // The type's own panel on its page, or the generic one.
            const Panel& shown = w->Panels().PanelFor(t);
            QCOMPARE(shown.Type(), row.HasPanel() ? t : 0);
            QCOMPARE(shown.Page(),
                     row.HasPanel() ? w->MainUi().*row.page : w->MainUi().mUnknownWidget);
        }
        QCOMPARE(int(pages.size()), 37); // 36 model pages and the generic one
        for (int t : {27, 28, 34, 35, 36}) {
            QCOMPARE(PanelRegistry::Row(t).page, nullptr);
            QCOMPARE(w->Panels().PanelFor(t).Type(), 0);
        }
        for (int t : {42, -1, 1000}) {
            QCOMPARE(w->Panels().PanelFor(t).Type(), 0);
            QCOMPARE(PanelRegistry::Row(t).updateMinutes, 1);
            QCOMPARE(PanelRegistry::Row(t).manualFile, nullptr);
        }
        QCOMPARE(PanelRegistry::Row(30).updateMinutes, 8);
        QCOMPARE(QString(PanelRegistry::Row(19).manualFile),
                 QString("%1_TYV-Series_Manual_v1.7.pdf"));
    }

    void pageSwitch() {
        auto w = OpenWindow(0);
        QCOMPARE(w->CurrentDeviceUi(), 42); // the empty selector after the search
        QCOMPARE(VisiblePages(*w), 1);
        QVERIFY(!w->MainUi().mUnknownWidget->isHidden());
        QVERIFY(!w->Menus().m1DLutMenu->menuAction()->isVisible());

        for (int type : {31, 1, 39, 20, 30, 12, 0, 27, 42}) {
            w->Panels().SelectDeviceUi(type);
            QCOMPARE(w->CurrentDeviceUi(), type);
            QCOMPARE(VisiblePages(*w), 1);
            QCOMPARE(w->Menus().m1DLutMenu->menuAction()->isVisible(), type == 12);
            QCOMPARE(w->Menus().m3DLutMenu->menuAction()->isVisible(), type == 12);
        }
        // A type with its own panel shows its page; one without, the generic page.
        w->Panels().SelectDeviceUi(5);
        QVERIFY(w->MainUi().mUnknownWidget->isHidden());
        QVERIFY(!w->MainUi().mZunWidget->isHidden());
        w->Panels().SelectDeviceUi(35);
        QVERIFY(!w->MainUi().mUnknownWidget->isHidden());

        // The current type again changes nothing, not even the LUT menus.
        w->Panels().SelectDeviceUi(12);
        w->Menus().m1DLutMenu->menuAction()->setVisible(false);
        w->Panels().SelectDeviceUi(12);
        QVERIFY(!w->Menus().m1DLutMenu->menuAction()->isVisible());
    }

    // Every panel's Update button, the generic one's included, is closed while a chain holds
    // the link (an update, or a LUT transfer's chain), also through the refreshes meanwhile and
    // on a page shown meanwhile; a request that reaches the update all the same says why
    // nothing starts. The refresh after the chain opens the button as it was.
    void updateClosedWhileAChainRuns_data() {
        QTest::addColumn<int>("type");
        for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
            if (PanelRegistry::Rows()[t].page != nullptr) {
                QTest::newRow(qPrintable(QString("type %1").arg(t))) << t;
            }
        }
    }
    void updateClosedWhileAChainRuns() {
        QFETCH(int, type);
        auto w = OpenWindow(0);
        // Another page shows as the chain takes the link; this one is shown during it.
        const int before = type == 1 ? 2 : 1;
        w->Panels().SelectDeviceUi(before);
        w->UpdateUi();
        QPushButton* update = w->Panels().PanelFor(type).Widgets().update;
        QVERIFY(update != nullptr);
        const struct {
            const char* chain;
            QString told;
        } chains[] = {{"an update", "An update is already in progress"},
                      {"a LUT transfer", "Cannot update while a transfer is in progress"}};
        for (const auto& chain : chains) {
            w->Panels().SelectDeviceUi(type);
            w->UpdateUi();
            const bool offered = update->isEnabled();
            w->Panels().SelectDeviceUi(before);
            QThread idle;
            if (chain.told.startsWith("An update")) {
                w->Firmware().MarkUpdateInProgress(true);
            } else {
                w->Firmware().HoldChain({&idle});
            }
            QVERIFY2(!w->Panels().PanelFor(before).Widgets().update->isEnabled(), chain.chain);
            w->Panels().SelectDeviceUi(type);
            QVERIFY2(!update->isEnabled(), chain.chain);
            w->UpdateUi();
            QVERIFY2(!update->isEnabled(), chain.chain);
            w->Panels().ShownPanel().UpdatePushButtonChanged();
            QCOMPARE(w->MainUi().mGlobalStatusLabel->text(), chain.told);
            w->Firmware().MarkUpdateInProgress(false);
            w->Firmware().HoldChain({});
            w->UpdateUi();
            QCOMPARE(update->isEnabled(), offered);
        }
    }

    void readRegister_data() {
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("expected");
        QTest::newRow("bits 4-5 of 8") << 8 << 0xB5 << 0x30 << 4 << 3;
        QTest::newRow("last byte") << 255 << 0xA7 << 0xFF << 0 << 0xA7;
        QTest::newRow("top bit set") << 17 << 0x80 << 0x80 << 7 << 1;
        QTest::newRow("top bit clear") << 17 << 0x7F << 0x80 << 7 << 0;
        QTest::newRow("first byte") << 0 << 0x0F << 0x0C << 2 << 3;
    }
    void readRegister() {
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(int, mask);
        QFETCH(int, shift);
        QFETCH(int, expected);
        sUserRunMode = 0;
        MainWindow w;
        RegisterImage image{};
        image[reg] = static_cast<unsigned char>(value);
        w.Status().SetImage(image, false);
        QCOMPARE(int(w.Panels().ReadRegister(reg, mask, shift)), expected);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Connection().IsDiscovering(), 20000);
    }

    void dispatchWithoutModule() {
        auto w = OpenWindow(0);
        w->Refresher().ShowRefresh(w->Panels().ShownPanel(), true);
        QVERIFY(w->ConfigValid());
        w->UpdateUi();
        QVERIFY(!w->ConfigValid());
        QCOMPARE(UnknownUi(*w).mImageUnknownNameLabel->text(), QString("No Device"));
        QCOMPARE(UnknownUi(*w).mImageSerialNumberLabel->text(), QString("No Device"));
        QCOMPARE(UnknownUi(*w).mUpdateCurrVersionLineEdit->text(), QString("0.0"));
        QCOMPARE(UnknownUi(*w).mUpdateNewVersionLineEdit->text(), QString("0.0"));
        QVERIFY(UnknownUi(*w).mImageUnknownUSBStatusLabel->isHidden());
        // Nothing read: the status refresh is told so.
        w->Status().UpdateStatusUi();
        QVERIFY(!w->Status().ImageValid());

        // A queued chain owns the link: no read, the image and its state stay.
        QThread idle;
        w->Firmware().HoldChain({&idle});
        RegisterImage image = w->Status().Image();
        image[3] = 0x5A;
        w->Status().SetImage(image, true);
        w->Status().UpdateStatusUi();
        QVERIFY(w->Status().ImageValid());
        QCOMPARE(int(w->Status().Image()[3]), 0x5A);
        w->Firmware().HoldChain({});
        w->Status().UpdateStatusUi();
        QVERIFY(!w->Status().ImageValid());
    }

    void viewPerRunMode_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("modeMenu");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("manufacturing");
        QTest::newRow("end user") << 0 << false << QSize(709, 537) << false;
        QTest::newRow("end user all") << 1 << false << QSize(709, 537) << false;
        QTest::newRow("manufacturing") << 2 << false << QSize(709, 537) << true;
        QTest::newRow("developer") << 3 << true << QSize(709, 667) << true;
    }
    void viewPerRunMode() {
        QFETCH(int, runMode);
        QFETCH(bool, modeMenu);
        QFETCH(QSize, size);
        QFETCH(bool, manufacturing);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").clear();
        auto w = OpenWindow(runMode);
        QCOMPARE(w->Menus().mModeMenu != nullptr, modeMenu);
        QCOMPARE(w->Menus().mDeveloperModeAct != nullptr, modeMenu);
        QCOMPARE(FormSize(*w), size);
        // Only developer mode, where the Mode menu can show it, builds the register area.
        QCOMPARE(w->RegisterAreaUi() != nullptr, modeMenu);
        if (modeMenu) {
            QVERIFY(!w->RegisterAreaUi()->mRegisterGroupBox->isHidden());
        }
        QCOMPARE(w->MainUi().mUpdateAllButton->isHidden(), !modeMenu);

        // The generic panel's manufacturing controls follow the run mode.
        const Ui_UnknownUi& ui = UnknownUi(*w);
        QVERIFY(!ui.mInfoSetNamePushButton->isHidden());
        QVERIFY(!ui.mInfoNameLineEdit->isReadOnly());
        for (QPushButton* b :
             {ui.mInfoSetTypePushButton, ui.mInfoSetAssemblyPushButton, ui.mInfoSetSnPushButton,
              ui.mInfoRecallNamePushButton, ui.mInfoRecallTypePushButton,
              ui.mInfoRecallAssemblyPushButton, ui.mInfoRecallSnPushButton}) {
            QCOMPARE(b->isHidden(), !manufacturing);
        }
        for (QLineEdit* f : {ui.mInfoTypeLineEdit, ui.mInfoAssemblyLineEdit, ui.mInfoSnLineEdit}) {
            QCOMPARE(f->isReadOnly(), !manufacturing);
        }

        // Recall and the manufacturing writes check the run mode themselves.
        w->Info().SetRecallText(InfoField::kSerial, "B20002");
        ui.mInfoSnLineEdit->setText("X");
        ui.mInfoRecallSnPushButton->click();
        QCOMPARE(ui.mInfoSnLineEdit->text(), manufacturing ? QString("B20002") : QString("X"));
        ui.mInfoSnLineEdit->setText("C30003");
        w->Info().SetInfoSn(ui.mInfoSnLineEdit);
        QCOMPARE(w->Info().RecallText(InfoField::kSerial),
                 manufacturing ? QString("C30003") : QString("B20002"));
        ui.mInfoTypeLineEdit->setText("VOG-3G");
        w->Info().SetRecallText(InfoField::kType, "unchanged");
        w->Info().SetInfoModuleType(ui.mInfoTypeLineEdit);
        QCOMPARE(w->Info().RecallText(InfoField::kType),
                 manufacturing ? QString("VOG-3G") : QString("unchanged"));
        QTRY_VERIFY_WITH_TIMEOUT(!w->Connection().IsDiscovering(), 20000);
    }

    // The form lies below a menu bar inside the window, at its own size, the window at the
    // form's where the screen has room for it; File ends with Quit.
    void formBelowMenuBarAndQuit() {
        auto w = OpenWindow(0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QWidget* form = w->MainUi().mGlobalStatusLabel->parentWidget();
        QCOMPARE(form->size(), QSize(709, 537));
        const int menu = w->menuBar()->isNativeMenuBar() ? 0 : w->menuBar()->height();
        QCOMPARE(form->mapTo(w.get(), QPoint(0, 0)), QPoint(0, menu));
        QCOMPARE(w->size(), QSize(709, 537 + menu));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const QList<QAction*> file = w->Menus().mFileMenu->actions();
        QCOMPARE(file.last()->text(), QString("&Quit"));
        QCOMPARE(file.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        file.last()->trigger();
        QVERIFY(!w->isVisible());
    }

    // Forms are built when their page is first shown; start-up builds the generic one only.
    // The work folder exists once the window does.
    void formsBuiltWhenShownAndWorkFolder() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        auto w = OpenWindow(0);
        qputenv("HOME", oldHome);
        QVERIFY(QFileInfo(home.path() + "/QYR Dalvor").isDir());
        QVERIFY(w->Panels().FormBuilt(kModuleUnknown));
        QVERIFY(!w->Panels().FormBuilt(kModuleVog3G));
        QVERIFY(!w->Panels().FormBuilt(kModuleVog3D));
        QWidget* page = w->MainUi().mVogWidget;
        QVERIFY(page->findChildren<QWidget*>().isEmpty());
        w->Panels().SelectDeviceUi(kModuleVog3G);
        QVERIFY(w->Panels().FormBuilt(kModuleVog3G));
        QVERIFY(!w->Panels().FormBuilt(kModuleVog3D));
        QVERIFY(!page->findChildren<QWidget*>().isEmpty());
        // The page's widgets show with it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->Panels().PanelFor(kModuleVog3G).Widgets().tabs->isVisible());
    }

    // The window's place among the screens' free areas (each a screen less its panels): it
    // stands whole on the area it covers most, or on none the nearest, moved the least; a
    // window larger than the area starts at its top left. Window 709 x 557.
    void placementOnScreens_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QVector<QRect>>("areas");
        QTest::addColumn<QPoint>("placed");
        const QVector<QRect> small = {QRect(0, 0, 1024, 600)};
        const QVector<QRect> laptop = {QRect(0, 0, 1366, 728)}; // 1366 x 768, a 40-pixel panel
        const QVector<QRect> two = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QTest::newRow("1024 x 600, first start") << QPoint(200, 200) << small << QPoint(200, 43);
        QTest::newRow("1366 x 768 with a panel, first start")
            << QPoint(200, 200) << laptop << QPoint(200, 171);
        QTest::newRow("saved on a 1920 x 1200 screen, now 1366 x 768")
            << QPoint(1500, 900) << laptop << QPoint(657, 171);
        QTest::newRow("saved left of and above every screen")
            << QPoint(-3000, -500) << small << QPoint(0, 0);
        QTest::newRow("saved off every screen: the nearest")
            << QPoint(4000, 3000) << two << QPoint(2491, 467);
        QTest::newRow("across two screens: the one it covers most")
            << QPoint(1700, 100) << two << QPoint(1920, 100);
        QTest::newRow("whole on its screen: stays") << QPoint(300, 100) << two << QPoint(300, 100);
        QTest::newRow("a panel on the left and one on top")
            << QPoint(10, 5) << QVector<QRect>{QRect(48, 32, 976, 568)} << QPoint(48, 32);
        QTest::newRow("larger than the area: at its top left")
            << QPoint(100, 100) << QVector<QRect>{QRect(0, 24, 640, 456)} << QPoint(0, 24);
        QTest::newRow("no screen: stays")
            << QPoint(1500, 900) << QVector<QRect>() << QPoint(1500, 900);
    }
    void placementOnScreens() {
        QFETCH(QPoint, at);
        QFETCH(QVector<QRect>, areas);
        QFETCH(QPoint, placed);
        const QRect frame(at, QSize(709, 557));
        QCOMPARE(window_placement::PlacedOn(frame, window_placement::AreaFor(frame, areas)),
                 placed);
    }

    // Where the screen's free area has room for the window, it is its form's size below the
    // menu bar, fixed; where it has not, the window fits it, a scroll bar only across a side
    // that is cut, and the form scrolls: its status line (and in the developer view the
    // register area's last row) can be scrolled into view. Either way the whole window, frame
    // and all, stands on the free area, at the first start (placed at 200, 200) as with a place
    // saved off every screen. The offscreen screen is 800 x 600: the end user's window does not
    // fit at its first place, the developer view is taller, the extended one wider too; at
    // QT_SCALE_FACTOR=2 (400 x 300 free) every view is larger than the screen.
    void windowFitsTheScreen_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QPoint>("saved");
        const QPoint none(INT_MIN, INT_MIN);
        QTest::newRow("end user") << 0 << false << QSize(709, 537) << none;
        QTest::newRow("end user, saved right of and below the screen")
            << 0 << false << QSize(709, 537) << QPoint(1500, 900);
        QTest::newRow("end user, saved left of and above the screen")
            << 0 << false << QSize(709, 537) << QPoint(-2000, -1500);
        QTest::newRow("developer") << 3 << false << QSize(709, 667) << none;
        QTest::newRow("developer, saved off the screen")
            << 3 << false << QSize(709, 667) << QPoint(1500, 900);
        QTest::newRow("developer, extended") << 3 << true << QSize(1170, 667) << none;
    }
    void windowFitsTheScreen() {
        QFETCH(int, runMode);
        QFETCH(bool, extended);
        QFETCH(QSize, form);
        QFETCH(QPoint, saved);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").clear();
        if (saved.x() != INT_MIN) {
            QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("position", saved);
        }
        auto w = OpenWindow(runMode);
        if (extended) {
            w->RegisterAreaUi()->mSetExtendedDebugModeButton->click(); // the grid shows
            w->Menus().mDeveloperModeAct->trigger();
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(FormSize(*w), form);
        const int menu = w->menuBar()->isNativeMenuBar() ? 0 : w->menuBar()->height();
        const QSize whole = form + QSize(0, menu);
        const QRect free = w->screen()->availableGeometry();
        const QSize frame = w->frameGeometry().size() - w->size();
        auto* view = qobject_cast<QScrollArea*>(w->centralWidget());
        QVERIFY(view != nullptr);
        const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QVERIFY2(free.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(free.width())
                                .arg(free.height())));
        if (whole.width() + frame.width() <= free.width() &&
            whole.height() + frame.height() <= free.height()) {
            QCOMPARE(w->size(), whole);
            QCOMPARE(w->minimumSize(), whole);
            QCOMPARE(w->maximumSize(), whole);
        } else {
            QCOMPARE(w->height() < whole.height(), view->verticalScrollBar()->isVisible());
            // The height is cut: the window is wider by the scroll bar where the screen has
            // room for that, and a scroll bar across its width only where it has not.
            QCOMPARE(view->horizontalScrollBar()->isVisible(),
                     whole.width() + (w->height() < whole.height() ? bar : 0) + frame.width() >
                         free.width());
        }
        QList<QWidget*> lines = {w->MainUi().mGlobalStatusLabel};
        if (runMode == 3) {
            lines << w->MainUi().mUpdateAllButton << w->RegisterAreaUi()->mRegisterGroupBox;
        }
        // Scrolled to, each shows its whole height and its start, at the left.
        for (QWidget* line : lines) {
            view->ensureWidgetVisible(line, 0, 0);
            view->horizontalScrollBar()->setValue(line->mapTo(view->widget(), QPoint(0, 0)).x());
            const QRect shown(line->mapTo(view->viewport(), QPoint(0, 0)), line->size());
            const QRect room = view->viewport()->rect();
            QVERIFY2(shown.top() >= room.top() && shown.bottom() <= room.bottom() &&
                         room.contains(shown.topLeft()),
                     qPrintable(line->objectName()));
        }
    }

    // The status line's longest texts (a connection to a release the catalogue does not list)
    // in each view: the line stands clear of every other widget shown in its row, draws the
    // text's start up to an ellipsis within itself, and holds the whole text in its tooltip; a
    // short text shows whole, with no tooltip. CTest runs it at 72 and 96 dpi and at a device
    // pixel ratio of 2 too.
    void statusLineClearOfItsRow_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("endUserAfter"); // the Mode menu's end user view chosen after
        QTest::newRow("end user") << 0 << false << false;
        QTest::newRow("developer") << 3 << false << false;
        QTest::newRow("developer, extended") << 3 << true << false;
        QTest::newRow("developer, then end user") << 3 << false << true;
    }
    void statusLineClearOfItsRow() {
        QFETCH(int, runMode);
        QFETCH(bool, extended);
        QFETCH(bool, endUserAfter);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").clear();
        auto w = OpenWindow(runMode);
        if (extended) {
            w->RegisterAreaUi()->mSetExtendedDebugModeButton->click();
            w->Menus().mDeveloperModeAct->trigger();
        }
        if (endUserAfter) {
            w->Menus().mUserModeAct->trigger();
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        ElidedLabel* line = w->MainUi().mGlobalStatusLabel;
        for (QWidget* other :
             line->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != line && other->isVisible()) {
                QVERIFY2(!other->geometry().intersects(line->geometry()),
                         qPrintable(other->objectName()));
            }
        }
        const QStringList texts = {
            "Connected to module TYV-SDI \"Stage 1\" (serial number SN000029): (Data config "
            "disabled) \u2014 the catalogue names no release 2.5 for its type "
            "(types/tyv_sdi/assembly.xml)",
            "Connected to module VOG-4K-P \"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\" (serial number "
            "WWWWWWWWWWWW): (Data config disabled) \u2014 the catalogue names no release 255.255 "
            "for its type (types/vog4k_plus/assembly.xml)",
            "Connection to the converter lost"};
        for (const QString& text : texts) {
            w->PostAppStatusMessage(text);
            QCOMPARE(line->text(), text);
            const int room = line->contentsRect().width() - 2 * line->margin();
            const QFontMetrics metrics(line->font());
            const QString drawn = line->DrawnText();
            QVERIFY2(metrics.horizontalAdvance(drawn) <= room, qPrintable(drawn));
            if (metrics.horizontalAdvance(text) <= room) {
                QCOMPARE(drawn, text);
                QCOMPARE(line->toolTip(), QString());
            } else {
                QVERIFY2(drawn.endsWith(QChar(0x2026)) && text.startsWith(drawn.chopped(1)),
                         qPrintable(drawn));
                QCOMPARE(line->toolTip(), text);
            }
        }
    }

    void developerViews() {
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").clear();
        auto w = OpenWindow(3);
        QVERIFY(w->Menus().mDeveloperModeAct->isChecked());
        QVERIFY(!w->Menus().mUserModeAct->isChecked());

        w->Menus().mManufacturingModeAct->trigger();
        QCOMPARE(w->UserRunModeUi(), 2);
        QCOMPARE(FormSize(*w), QSize(709, 537));
        QVERIFY(w->RegisterAreaUi()->mRegisterGroupBox->isHidden());
        QVERIFY(w->Menus().mManufacturingModeAct->isChecked());
        QVERIFY(!w->Menus().mDeveloperModeAct->isChecked());
        w->Menus().mManufacturingModeAct->trigger(); // the checked entry again keeps its mark
        QVERIFY(w->Menus().mManufacturingModeAct->isChecked());

        w->RegisterAreaUi()->mSetExtendedDebugModeButton->click(); // the grid shows
        QVERIFY(w->RegisterArea().ExtendedDebugMode());
        w->Menus().mDeveloperModeAct->trigger();
        QCOMPARE(FormSize(*w), QSize(1170, 667));
        w->Menus().mUserModeAct->trigger();
        QCOMPARE(FormSize(*w), QSize(709, 537));
        QCOMPARE(w->UserRunModeUi(), 0);
        w->Menus().mDeveloperModeAct->trigger();
        QCOMPARE(FormSize(*w), QSize(1170, 667));
    }

    void editActionsReachTheFocusedField() {
        auto w = OpenWindow(2);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const Ui_UnknownUi& ui = UnknownUi(*w);
        w->Panels().SelectDeviceUi(0);
        ui.mGroupBox->setCurrentWidget(ui.mInfoNameLineEdit->parentWidget());

        QApplication::clipboard()->clear();
        ui.mInfoSnLineEdit->setText("A10001");
        ui.mInfoSnLineEdit->setFocus();
        QTRY_VERIFY(ui.mInfoSnLineEdit->hasFocus());
        ui.mInfoSnLineEdit->selectAll();
        w->Menus().mCopyAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("A10001"));

        ui.mInfoNameLineEdit->setText("");
        ui.mInfoNameLineEdit->setFocus();
        QTRY_VERIFY(ui.mInfoNameLineEdit->hasFocus());
        w->Menus().mPasteAct->trigger();
        QCOMPARE(ui.mInfoNameLineEdit->text(), QString("A10001"));
        // Only the focused field: the serial field kept its text.
        ui.mInfoNameLineEdit->selectAll();
        w->Menus().mCutAct->trigger();
        QCOMPARE(ui.mInfoNameLineEdit->text(), QString());
        QCOMPARE(ui.mInfoSnLineEdit->text(), QString("A10001"));

        // A read-only field copies on Cut and ignores Paste.
        ui.mUpdateNewVersionLineEdit->setText("1.4");
        ui.mGroupBox->setCurrentWidget(ui.mUpdateNewVersionLineEdit->parentWidget());
        ui.mUpdateNewVersionLineEdit->setFocus();
        QTRY_VERIFY(ui.mUpdateNewVersionLineEdit->hasFocus());
        ui.mUpdateNewVersionLineEdit->selectAll();
        w->Menus().mCutAct->trigger();
        QCOMPARE(ui.mUpdateNewVersionLineEdit->text(), QString("1.4"));
        QCOMPARE(QApplication::clipboard()->text(), QString("1.4"));
    }

    void moduleTypeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("name") << "VOG-3G" << 1;
        QTest::newRow("lower case") << "vog-3g" << 1;
        QTest::newRow("last name") << "12g-qx" << 41;
        QTest::newRow("number") << "34" << 34;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("41") << "41" << 41;
        QTest::newRow("42") << "42" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("mistyped name") << "VOG-3X" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("name of 34") << "KV3GQXA" << -1;
        QTest::newRow("name of 0") << "Unknown" << -1;
    }
    void moduleTypeText() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(InfoPane::ParseModuleTypeText(text), type);
    }

    void panelTimersStopAndGuard() {
        auto w = OpenWindow(0);
        int fired = 0;
        QTimer* timer = w->CreatePanelTimer(1, 5, true, [&fired] { ++fired; });
        QCOMPARE(timer->parent(), w.get());
        // Not connected: the time-out writes nothing.
        QSignalSpy timeouts(timer, &QTimer::timeout);
        timer->start();
        QVERIFY(timeouts.wait(5000));
        QCOMPARE(fired, 0);

        QTimer* repeating = w->CreatePanelTimer(31, 5, false, [&fired] { ++fired; });
        repeating->start();
        QTRY_VERIFY(!repeating->isActive()); // stops itself when it may not write
        QCOMPARE(fired, 0);

        repeating->start(100000);
        timer->start(100000);
        w->Panels().SelectDeviceUi(7);
        QVERIFY(!repeating->isActive());
        QVERIFY(!timer->isActive());
        timer->start(100000);
        w->Panels().TerminateUi();
        QVERIFY(!timer->isActive());
        timer->start(100000);
        w->Disconnect();
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestWindow)

#include "test_window.moc"
