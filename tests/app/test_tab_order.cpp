// The keyboard in the window: Tab from the device selector leads into the panel shown, to its
// tab bar and through every control of the tab shown, once each, in the form's order, then on
// through the window and back to the selector; Shift+Tab walks the same round backwards. Every
// tab of every form, as an end user and as a developer sees them.
#include "build_paths.h"
#include "panel.h"
#include "panel_registry.h"
#include "window_rig.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The forms on the main window's pages; `ordered`: the form sets its own Tab order.
struct FormRow {
    const char* model;
    const char* form; // the .ui file's stem
    const char* container;
    bool ordered;
};

const FormRow kForms[] = {
    {"VOG-3D", "Vog3dUi", "mVog3dWidget", true},
    {"VOG-3G", "VogUi", "mVogWidget", true},
    {"WEM2", "Wem2Ui", "mWem2Widget", true},
    {"WEM3", "Wem3Ui", "mWem3Widget", true},
    {"Q6Analog", "Q6AnalogUi", "mQ6AnalogWidget", false},
    {"Q6Digital", "Q6DigitalUi", "mQ6DigitalWidget", false},
    {"PYX-PLUS", "PyxPlusUi", "mPyxPlusWidget", false},
    {"VOG-PLUS", "VogPlusUi", "mVogPlusWidget", true},
    {"KAVELO", "KaveloUi", "mKaveloWidget", true},
    {"3G-QXA", "C3gQxAUi", "m3gQxAWidget", false},
    {"TYV-DP", "TyvDpUi", "mTyvDpWidget", true},
    {"3G-QX", "C3gQxUi", "m3gQxWidget", false},
    {"KV-3G-QX", "CKv3gQxUi", "mKv3gQxWidget", false},
    {"PYX-4K", "Pyx4kUi", "mPyx4kWidget", true},
    {"TYV-DVI", "TyvDviUi", "mTyvDviWidget", true},
    {"TYV-HDMI", "TyvHdmiUi", "mTyvHdmiWidget", true},
    {"JV-R-SDI", "JvRSdiUi", "mJvRSdiWidget", false},
    {"JV-T-SDI", "JvTSdiUi", "mJvTSdiWidget", true},
    {"generic", "UnknownUi", "mUnknownWidget", false},
    {"QUM", "QumUi", "mQUMWidget", true},
    {"QUENNA", "QuennaUi", "mQuennaWidget", true},
    {"ZUN", "ZunUi", "mZunWidget", true},
    {"VOG-4K", "Vog4kUi", "mVog4kWidget", true},
    {"VOG-4K-P", "Vog4kPlusUi", "mVog4kPlusWidget", true},
    {"PAVOR", "CpavorUi", "mpavorWidget", true},
    {"PYX-FIBR", "PyxFiberUi", "mPyxFiberWidget", false},
    {"VOG-FIBR", "VogFiberUi", "mVogFiberWidget", true},
    {"ZUDERA-R", "MirdRxSdiUi", "mMirdRxSdiWidget", true},
    {"TYV-SDI", "TyvSdiUi", "mTyvSdiWidget", true},
    {"SARN", "CSARNUi", "mSARNWidget", true},
    {"VOG-12G", "Vog12GUi", "mVog12GWidget", true},
    {"PYX-12G", "Pyx12GUi", "mPyx12GWidget", true},
    {"DOVRIN", "DovrinUi", "mDovrinWidget", true},
    {"12G-QXA", "C12gQxAUi", "m12gQxAWidget", false},
    {"TOVOFull", "CTOVOFullUi", "mTOVOFullWidget", true},
    {"TOVO", "CTOVOUi", "mTOVOWidget", true},
    {"12G-QX", "C12gQxUi", "m12gQxWidget", false},
};

// The widget classes that take Tab unless the form says otherwise.
const QSet<QString> kTabClasses = {"QComboBox", "QYRComboBox",  "QLineEdit", "QPushButton",
                                   "QCheckBox", "QRadioButton", "QSpinBox",  "QDoubleSpinBox",
                                   "QSlider",   "QTextEdit"};

// A row of reading order: controls whose vertical centres lie within 10 pixels of the centre
// of the row's first control (the forms' controls are 17 to 32 pixels high).
constexpr int kRowTolerance = 10;

QDomElement Property(const QDomElement& widget, const QString& name) {
    for (QDomElement p = widget.firstChildElement("property"); !p.isNull();
         p = p.nextSiblingElement("property")) {
        if (p.attribute("name") == name)
            return p;
    }
    return {};
}

bool TakesTab(const QDomElement& widget) {
    const QDomElement policy = Property(widget, "focusPolicy");
    if (policy.isNull())
        return kTabClasses.contains(widget.attribute("class"));
    const QString value = policy.text();
    return value.endsWith("TabFocus") || value.endsWith("StrongFocus") ||
           value.endsWith("WheelFocus");
}

QRect Geometry(const QDomElement& widget) {
    const QDomElement rect = Property(widget, "geometry").firstChildElement("rect");
    const auto value = [&rect](const char* name) {
        return rect.firstChildElement(name).text().toInt();
    };
    return {value("x"), value("y"), value("width"), value("height")};
}

// A control of a tab as the form draws it, or a group box with its controls.
struct Drawn {
    QString name;
    QRect rect; // on the tab
    QList<Drawn> inside;
};

QList<Drawn> DrawnBelow(const QDomElement& parent, QPoint origin) {
    QList<Drawn> drawn;
    for (QDomElement child = parent.firstChildElement("widget"); !child.isNull();
         child = child.nextSiblingElement("widget")) {
        const QRect rect = Geometry(child).translated(origin);
        if (TakesTab(child)) {
            drawn.append({child.attribute("name"), rect, {}});
            continue;
        }
        const QList<Drawn> inside = DrawnBelow(child, rect.topLeft());
        if (child.attribute("class") == "QGroupBox" && !inside.isEmpty())
            drawn.append({child.attribute("name"), rect, inside});
        else
            drawn.append(inside);
    }
    return drawn;
}

// Top to bottom, each row left to right; a group box's controls in their reading order where
// the box stands.
QStringList ReadingOrder(QList<Drawn> drawn) {
    const auto middle = [](const Drawn& d) { return d.rect.y() + d.rect.height() / 2.0; };
    std::stable_sort(drawn.begin(), drawn.end(),
                     [&](const Drawn& a, const Drawn& b) { return middle(a) < middle(b); });
    QStringList order;
    while (!drawn.isEmpty()) {
        QList<Drawn> row;
        const double first = middle(drawn.first());
        while (!drawn.isEmpty() && middle(drawn.first()) - first <= kRowTolerance)
            row.append(drawn.takeFirst());
        std::stable_sort(row.begin(), row.end(),
                         [](const Drawn& a, const Drawn& b) { return a.rect.x() < b.rect.x(); });
        for (const Drawn& d : row)
            order += d.inside.isEmpty() ? QStringList{d.name} : ReadingOrder(d.inside);
    }
    return order;
}

// A form as its .ui file states it: its tabs and its own Tab order.
struct FormFile {
    QDomDocument document;
    QStringList tabStops;

    explicit FormFile(const QString& stem) {
        QFile file(SourcePath("app/forms/" + stem + ".ui"));
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            qFatal("Cannot read the form %s", qPrintable(file.fileName()));
        const QDomNodeList stops = document.elementsByTagName("tabstop");
        for (int i = 0; i < stops.size(); ++i)
            tabStops << stops.at(i).toElement().text();
    }

    // The Tab stops of the tab page of that name, in reading order, the controls that the
    // form's order names taking the places of those it names, in its order.
    QStringList TabOrder(const QString& page) const {
        const QDomNodeList widgets = document.elementsByTagName("widget");
        for (int i = 0; i < widgets.size(); ++i) {
            const QDomElement widget = widgets.at(i).toElement();
            if (widget.attribute("name") != page)
                continue;
            QStringList order = ReadingOrder(DrawnBelow(widget, QPoint()));
            QStringList named;
            for (const QString& stop : tabStops) {
                if (order.contains(stop))
                    named << stop;
            }
            int next = 0;
            for (QString& name : order) {
                if (named.contains(name))
                    name = named[next++];
            }
            return order;
        }
        qFatal("The form has no tab page %s", qPrintable(page));
        return {};
    }
};

// The widget a focus widget stands for: a tab widget for the tab bar it hands its focus to.
QWidget* Stop(QWidget* focus) {
    while (focus->parentWidget() != nullptr && focus->parentWidget()->focusProxy() == focus)
        focus = focus->parentWidget();
    return focus;
}

QString Name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? widget->metaObject()->className()
                                          : widget->objectName();
}

// The widgets Tab (or Shift+Tab) stops at from the selector, in turn; it ends with the selector
// when Tab comes back to it.
QWidgetList Round(QWidget* selector, bool forward) {
    selector->setFocus(Qt::OtherFocusReason);
    QWidgetList stops;
    for (int step = 0; step < 400 && !stops.contains(selector); ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            break;
        if (forward)
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        stops << Stop(QApplication::focusWidget());
    }
    return stops;
}

QString Names(const QWidgetList& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets)
        names << Name(widget);
    return names.join(", ");
}

} // namespace

class TestTabOrder : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    std::unique_ptr<MainWindow> mWindow;
    int mRunMode = -1;

    // The window in a run mode, shown and active; one at a time.
    MainWindow& Window(int runMode) {
        if (mRunMode != runMode) {
            mWindow.reset();
            mWindow = OpenWindow(runMode);
            mRunMode = runMode;
            mWindow->show();
            QApplication::setActiveWindow(mWindow.get());
            if (!QTest::qWaitForWindowActive(mWindow.get()))
                qFatal("The window did not become active");
        }
        return *mWindow;
    }

    // The panel on the page of that name, shown; null where no module type has that page.
    static const Panel* Show(MainWindow& window, const QString& container) {
        for (int type = 0; type < PanelRegistry::RowCount(); ++type) {
            const PanelRow& row = PanelRegistry::Rows()[type];
            if (row.HasPanel() && (window.MainUi().*row.page)->objectName() == container) {
                window.Panels().SelectDeviceUi(type);
                return &window.Panels().PanelFor(type);
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(UsePrivateConfig(mConfig)); }
    // The walk below covers every panel form there is and every page a module type shows.
    void everyPanelFormIsWalked() {
        QSet<QString> walked;
        QSet<QString> containers;
        for (const FormRow& row : kForms) {
            walked << row.form;
            containers << row.container;
        }
        QSet<QString> forms;
        for (const QString& file : QDir(SourcePath("app/forms")).entryList({"*.ui"}))
            forms << QFileInfo(file).completeBaseName();
        // The window's own form and its developer register area are no panel's.
        forms -= {"MainWindowUi", "RegisterAreaUi"};
        QCOMPARE(walked, forms);
        MainWindow& window = Window(0);
        for (int type = 0; type < PanelRegistry::RowCount(); ++type) {
            const PanelRow& row = PanelRegistry::Rows()[type];
            if (row.HasPanel())
                QVERIFY2(containers.contains((window.MainUi().*row.page)->objectName()),
                         qPrintable((window.MainUi().*row.page)->objectName()));
        }
    }
    // Tabs whose order is written out here as the forms state it: KAVELO's Input tab, whose
    // form chains "RGB Range" after the other three of its own, and an embedder's audio rows,
    // made out of their top-to-bottom order and reached in it.
    void writtenOutOrders_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("KAVELO Input") << "mKaveloWidget" << 0
                                      << QStringList{"mGroupBox",
                                                     "mInputVideoSourceComboBox",
                                                     "mInputBitDepthComboBox",
                                                     "mInputColorSpaceComboBox",
                                                     "mInputVideoFormatComboBox",
                                                     "mInputRGBRangeComboBox"};
        QTest::newRow("3G-QX Audio-1") << "m3gQxWidget" << 0
                                       << QStringList{"mGroupBox",
                                                      "mAudioEmbChComboBox",
                                                      "mAudioCh12EmbedComboBox",
                                                      "mAudioCh34EmbedComboBox",
                                                      "mAudioCh56EmbedComboBox",
                                                      "mAudioCh78EmbedComboBox",
                                                      "mAudioDisEmbChComboBox"};
    }
    void writtenOutOrders() {
        QFETCH(QString, container);
        QFETCH(int, tab);
        QFETCH(QStringList, stops);
        MainWindow& window = Window(0);
        const Panel* panel = Show(window, container);
        QVERIFY(panel != nullptr);
        panel->Widgets().tabs->setCurrentIndex(tab);
        for (QWidget* widget : panel->Page()->findChildren<QWidget*>())
            widget->setEnabled(true);
        QStringList reached;
        for (const QWidget* stop :
             Round(window.MainUi().mGlobalDeviceComboBox, true).mid(0, stops.size()))
            reached << Name(stop);
        QCOMPARE(reached, stops);
    }
    void everyControlOnceInTheFormsOrder_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("ordered");
        for (int runMode : {0, 3}) {
            for (const FormRow& row : kForms) {
                QTest::addRow("%s %s", runMode == 0 ? "user" : "developer", row.model)
                    << runMode << row.form << row.container << row.ordered;
            }
        }
    }
    void everyControlOnceInTheFormsOrder() {
        QFETCH(int, runMode);
        QFETCH(QString, form);
        QFETCH(QString, container);
        QFETCH(bool, ordered);
        const FormFile file(form);
        QCOMPARE(!file.tabStops.isEmpty(), ordered);

        MainWindow& window = Window(runMode);
        const Panel* shown = Show(window, container);
        QVERIFY(shown != nullptr);
        const Panel& panel = *shown;
        QWidget* page = panel.Page();
        QTabWidget* tabs = panel.Widgets().tabs;
        QVERIFY(page->isVisible());
        QWidget* selector = window.MainUi().mGlobalDeviceComboBox;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Every control as a connected panel may enable it (offline, a tab's refresh
            // disables them).
            for (QWidget* widget : page->findChildren<QWidget*>())
                widget->setEnabled(true);
            QWidgetList order;
            for (const QString& name : file.TabOrder(tabs->widget(tab)->objectName())) {
                QWidget* control = page->findChild<QWidget*>(name);
                QVERIFY2(control != nullptr, qPrintable(name));
                order << control;
            }
            // Qt makes a group of radio buttons one stop, held by the button focused last, its
            // buttons reached with the arrow keys: the first button of each group holds it,
            // then each other button in turn.
            QSet<QWidget*> groups;
            QList<QRadioButton*> others;
            for (QWidget* control : order) {
                auto* radio = qobject_cast<QRadioButton*>(control);
                if (radio == nullptr || !radio->isVisible())
                    continue;
                if (groups.contains(radio->parentWidget())) {
                    others << radio;
                } else {
                    groups << radio->parentWidget();
                    radio->setFocus(Qt::OtherFocusReason);
                }
            }
            const QString title = tabs->tabText(tab);
            CheckRound(selector, page, tabs, order, title);
            if (QTest::currentTestFailed())
                return;
            for (QRadioButton* radio : others) {
                radio->setFocus(Qt::OtherFocusReason);
                CheckRound(selector, page, tabs, order, title + ", " + radio->objectName());
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

private:
    // Tab from the selector: the tab bar, then the tab's controls in order (those shown; of a
    // group of radio buttons the one that holds the group's stop), then nothing of the page
    // again, back to the selector; Shift+Tab the same round backwards.
    void CheckRound(QWidget* selector, QWidget* page, QTabWidget* tabs, const QWidgetList& order,
                    const QString& title) {
        QWidgetList expected{tabs};
        for (QWidget* control : order) {
            const bool radio = qobject_cast<const QRadioButton*>(control) != nullptr;
            if (control->isVisible() && (!radio || (control->focusPolicy() & Qt::TabFocus)))
                expected << control;
        }
        QWidgetList forward = Round(selector, true);
        QVERIFY2(!forward.isEmpty() && forward.last() == selector,
                 qPrintable(title + ": Tab does not come back to the selector: " +
                            Names(forward.mid(0, 30))));
        forward.removeLast();
        QVERIFY2(forward.mid(0, expected.size()) == expected,
                 qPrintable(title + ": " + Names(forward.mid(0, expected.size())) +
                            "\n   expected " + Names(expected)));
        QCOMPARE(QSet<QWidget*>(forward.begin(), forward.end()).size(), forward.size());
        for (const QWidget* stop : forward.mid(expected.size()))
            QVERIFY2(!page->isAncestorOf(stop), qPrintable(title + ": " + Name(stop)));

        QWidgetList backward = Round(selector, false);
        QVERIFY2(!backward.isEmpty() && backward.last() == selector, qPrintable(title));
        backward.removeLast();
        std::reverse(backward.begin(), backward.end());
        QVERIFY2(backward == forward, qPrintable(title + ": Shift+Tab " + Names(backward)));
    }
};

QTEST_MAIN(TestTabOrder)
#include "test_tab_order.moc"
