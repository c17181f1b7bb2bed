// The forms that are another form with a few differences, each a .ui file of its own that
// Designer opens: the DOVRIN form is the QUM form and the TOVOFull form the TOVO form, each with
// the differences its table below gives. A variant must differ from its base exactly there, so
// an edit of the base is made in the variant too (or the table says why not). The forms are
// compared as uic reads them, so the layout of the files (indentation, line ends) does not count.
#include "build_paths.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A name of the base form and what stands for it in the variant: a name that starts with
// `base` starts with `variant` instead.
struct Rename {
    QString base;
    QString variant;
};

// One fact of a widget (or of the form, widget "") that the variant has otherwise: a null value
// is a fact that one of the two does not have.
struct Difference {
    QString widget; // as the variant names it
    QString key;
    QString base;
    QString variant;
};

// A widget made right after another (its parent, or the widget before it) in the variant.
struct MadeAfter {
    QString widget;
    QString after;
};

struct Variant {
    QString base;    // "QumUi": QumUi.ui
    QString variant; // "DovrinUi"
    QList<Rename> renames;
    QList<Difference> differences;
    QList<MadeAfter> order;
};

// A widget as uic builds it: its facts by key ("class", "parent", each property by name, a tab
// page's attributes as "@title", a combo box's items as "item 0 text", its place in its parent's
// stacking as "stacked after").
struct Widget {
    QString name;
    QMap<QString, QString> facts;
};

// A form as uic reads it: the form's own facts (its class, tab stops, custom widgets, includes,
// resources, connections, pixmap function) first, as the widget named "", then its widgets in
// the order it makes them.
using Form = QList<Widget>;

QString Renamed(const QString& name, const QList<Rename>& renames) {
    for (const Rename& r : renames) {
        if (name.startsWith(r.base)) {
            return r.variant + name.mid(r.base.size());
        }
    }
    return name;
}

// An element's value: its text, or its parts as "tag=value"; its attributes after, in brackets.
QString Value(const QDomElement& element) {
    QStringList parts;
    for (QDomElement part = element.firstChildElement(); !part.isNull();
         part = part.nextSiblingElement()) {
        parts << part.tagName() + "=" + Value(part);
    }
    QString value = parts.isEmpty() ? element.text() : parts.join(' ');
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList named;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        named << a.name() + "=" + a.value();
    }
    if (!named.isEmpty()) {
        named.sort();
        value += " (" + named.join(' ') + ")";
    }
    return value;
}

void ReadWidget(const QDomElement& element, const QString& parent, const QList<Rename>& renames,
                Form& form) {
    const int at = form.size();
    form.append({Renamed(element.attribute("name"), renames), {}});
    QMap<QString, QString>& facts = form[at].facts;
    facts["class"] = element.attribute("class");
    facts["parent"] = parent;
    int items = 0;
    QString stackedBelow;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == "property") {
            facts[e.attribute("name")] = Value(e.firstChildElement());
        } else if (tag == "attribute") {
            facts["@" + e.attribute("name")] = Value(e.firstChildElement());
        } else if (tag == "item") {
            for (QDomElement p = e.firstChildElement("property"); !p.isNull();
                 p = p.nextSiblingElement("property")) {
                facts[QString("item %1 %2").arg(items).arg(p.attribute("name"))] =
                    Value(p.firstChildElement());
            }
            ++items;
        } else if (tag == "widget") {
            ReadWidget(e, form[at].name, renames, form);
        } else if (tag == "zorder") {
            // Stacking is a fact of the widget stacked, after its own widget element.
            const QString name = Renamed(e.text(), renames);
            for (Widget& w : form) {
                if (w.name == name) {
                    w.facts["stacked after"] = stackedBelow;
                }
            }
            stackedBelow = name;
        } else {
            facts[tag] = Value(e);
        }
    }
}

Form ReadForm(const QString& path, const QList<Rename>& renames) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return {};
    }
    QDomDocument ui;
    QString error;
    if (!ui.setContent(&file, &error)) {
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
        return {};
    }
    Form form{{QString(), {}}};
    for (QDomElement e = ui.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() == "widget") {
            ReadWidget(e, QString(), renames, form);
        } else if (e.tagName() == "class") {
            form[0].facts["class"] = Renamed(e.text(), renames);
        } else if (e.tagName() == "tabstops") {
            QStringList stops;
            for (QDomElement s = e.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
                stops << Renamed(s.text(), renames);
            }
            form[0].facts["tabstops"] = stops.join(' ');
        } else {
            form[0].facts[e.tagName()] = Value(e);
        }
    }
    return form;
}

int IndexOf(const Form& form, const QString& name) {
    for (int i = 0; i < form.size(); ++i) {
        if (form[i].name == name) {
            return i;
        }
    }
    return -1;
}

QStringList Names(const Form& form) {
    QStringList names;
    for (const Widget& w : form) {
        names << w.name;
    }
    return names;
}

QString FormPath(const QString& name) {
    return SourcePath("app/forms/" + name + ".ui");
}

// The form's file with other indentation and line ends between its elements, and a blank line
// between each two (the texts within stay as they are).
QString Reindented(const QString& path, const QTemporaryDir& dir) {
    QFile in(path);
    QDomDocument ui;
    if (!in.open(QIODevice::ReadOnly) || !ui.setContent(&in)) {
        return {};
    }
    QString text = ui.toString(3);
    text.replace(QRegularExpression(">\n( *)<"), ">\r\n\r\n\\1\\1\t<");
    const QString out = dir.filePath(QFileInfo(path).fileName());
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(text.toUtf8());
    return out;
}

const Variant kDovrin{
    "QumUi",
    "DovrinUi",
    {{"QumUi", "DovrinUi"},
     {"mQumVideoTab", "mDovrinVideoTab"},
     {"mQumHdmiTab", "mDovrinHdmiTab"},
     {"mQumAudioTab", "mDovrinAudioTab"},
     {"mQumUpdateTab", "mDovrinUpdateTab"},
     {"mQumInfoTab", "mDovrinInfoTab"},
     {"mQumDebugTab", "mDovrinDebugTab"}},
    {
        // The mute delay caption has no colon.
        {"mOutputAudioDelayLabel", "text", "Mute Delay (Seconds):", "Mute Delay (Seconds)"},
        // The audio channel texts over the picture are 15 pixels high.
        {"mImageAudioRightStatusLabel", "geometry", "x=534 y=159 width=71 height=11",
         "x=534 y=159 width=71 height=15"},
        {"mImageAudioLeftStatusLabel", "geometry", "x=534 y=203 width=71 height=11",
         "x=534 y=203 width=71 height=15"},
        // Its own picture.
        {"mImageMainLabel", "pixmap",
         ":/media/images/QUM.png (resource=../../resources/images.qrc)",
         ":/media/images/Dovrin.png (resource=../../resources/images.qrc)"},
    },
    // The mute delay caption is made before its spin box.
    {{"mOutputAudioDelayLabel", "mOutputAudioDelaySlider"}},
};

// The TOVOFull form: the colour-space and bit-depth rows of the Input tab in its first column
// and the scan row under them, the rows moved and the Output tab's colour-space and bit-depth
// rows created enabled, frame-rate conversion 0 named "Auto", one-line sampling captions beside
// the picture and the badge over it.
const Variant kTovoFull{
    "CTOVOUi",
    "CTOVOFullUi",
    {{"CTOVOUi", "CTOVOFullUi"}, {"mTOVO", "mTOVOFull"}},
    {
        // Colour space and bit depth under input mapping.
        {"mInputColorSpaceLabel", "geometry", "x=310 y=10 width=101 height=26",
         "x=0 y=70 width=95 height=26"},
        {"mInputColorSpaceStatusLabel", "geometry", "x=580 y=10 width=107 height=26",
         "x=264 y=70 width=131 height=26"},
        {"mInputColorSpaceComboBox", "geometry", "x=419 y=13 width=155 height=20",
         "x=103 y=73 width=155 height=20"},
        {"mInputBitDepthLabel", "geometry", "x=310 y=40 width=101 height=26",
         "x=0 y=100 width=95 height=26"},
        {"mInputBitDepthStatusLabel", "geometry", "x=580 y=40 width=107 height=26",
         "x=264 y=100 width=131 height=26"},
        {"mInputBitDepthComboBox", "geometry", "x=419 y=43 width=155 height=20",
         "x=103 y=103 width=155 height=20"},
        // The scan row under them.
        {"mInputScanLabel", "geometry", "x=0 y=70 width=96 height=26",
         "x=0 y=130 width=96 height=26"},
        {"mInputScanComboBox", "geometry", "x=104 y=73 width=155 height=20",
         "x=104 y=133 width=155 height=20"},
        {"mInputScanStatusLabel", "geometry", "x=265 y=70 width=131 height=26",
         "x=265 y=130 width=131 height=26"},
        {"mInputColorSpaceLabel", "enabled", QString(), "true"},
        {"mInputColorSpaceStatusLabel", "enabled", QString(), "true"},
        {"mInputColorSpaceComboBox", "enabled", QString(), "true"},
        {"mInputBitDepthLabel", "enabled", QString(), "true"},
        {"mInputBitDepthStatusLabel", "enabled", QString(), "true"},
        {"mInputBitDepthComboBox", "enabled", QString(), "true"},
        {"mInputScanLabel", "enabled", QString(), "true"},
        {"mInputScanComboBox", "enabled", QString(), "true"},
        {"mInputScanStatusLabel", "enabled", QString(), "true"},
        {"mOutputColorSpaceLabel", "enabled", QString(), "true"},
        {"mOutputColorSpaceStatusLabel", "enabled", QString(), "true"},
        {"mOutputColorSpaceComboBox", "enabled", QString(), "true"},
        {"mOutputBitDepthLabel", "enabled", QString(), "true"},
        {"mOutputBitDepthStatusLabel", "enabled", QString(), "true"},
        {"mOutputBitDepthComboBox", "enabled", QString(), "true"},
        // Frame-rate conversion 0 is the converter's automatic choice.
        {"mOutputFRCComboBox", "item 0 text", "Off", "Auto"},
        // The sampling captions are one line high (the input one from the form's edge); level,
        // mapping and its interpretation move up under them.
        {"mInSampStructImgStatusLabel", "geometry", "x=5 y=100 width=120 height=30",
         "x=0 y=100 width=120 height=15"},
        {"mOutSampStructImgStatusLabel", "geometry", "x=580 y=100 width=120 height=30",
         "x=580 y=100 width=120 height=15"},
        {"mInLevelImgStatusLabel", "geometry", "x=5 y=130 width=120 height=15",
         "x=5 y=115 width=120 height=15"},
        {"mInMappingImgStatusLabel", "geometry", "x=5 y=145 width=120 height=15",
         "x=5 y=130 width=120 height=15"},
        {"mInMappingInterpImgStatusLabel", "geometry", "x=5 y=160 width=120 height=15",
         "x=5 y=145 width=120 height=15"},
        {"mOutLevelImgStatusLabel", "geometry", "x=580 y=130 width=120 height=15",
         "x=580 y=115 width=120 height=15"},
        {"mOutMappingImgStatusLabel", "geometry", "x=580 y=145 width=120 height=15",
         "x=580 y=130 width=120 height=15"},
        // The badge over the picture: the model's name and "Full", 18 point, pink; made and
        // stacked last.
        {"label", "class", QString(), "QLabel"},
        {"label", "parent", QString(), "CTOVOFullUi"},
        {"label", "geometry", QString(), "x=250 y=190 width=201 height=41"},
        {"label", "text", QString(),
         "<html><head/><body><p><span style=\" font-size:18pt; color:#ff2e93;\">TOVO "
         "&quot;Full&quot;</span></p></body></html>"},
        {"label", "alignment", QString(), "Qt::AlignCenter"},
        {"label", "stacked after", QString(), "mInMappingInterpImgStatusLabel"},
    },
    {
        // The Input tab's rows in their creation order: colour space and bit depth under input
        // mapping, bit depth's combo box before colour space's, the scan row under them.
        {"mInputVideoSourceComboBox", "mTOVOFullInputTab"},
        {"mInputVideoSourceLabel", "mInputVideoSourceComboBox"},
        {"mInputVideoSourceStatusLabel", "mInputVideoSourceLabel"},
        {"mInput2SILabel", "mInputVideoSourceStatusLabel"},
        {"mInput2SIStatusLabel", "mInput2SILabel"},
        {"mInput2SIComboBox", "mInput2SIStatusLabel"},
        {"mInputColorSpaceLabel", "mInput2SIComboBox"},
        {"mInputColorSpaceStatusLabel", "mInputColorSpaceLabel"},
        {"mInputBitDepthStatusLabel", "mInputColorSpaceStatusLabel"},
        {"mInputBitDepthComboBox", "mInputBitDepthStatusLabel"},
        {"mInputBitDepthLabel", "mInputBitDepthComboBox"},
        {"mInputColorSpaceComboBox", "mInputBitDepthLabel"},
        {"mInputScanLabel", "mInputColorSpaceComboBox"},
        {"mInputScanComboBox", "mInputScanLabel"},
        {"mInputScanStatusLabel", "mInputScanComboBox"},
        {"label", "mInMappingInterpImgStatusLabel"},
    },
};

} // namespace

class TestFormVariants : public QObject {
    Q_OBJECT
private slots:
    void variant_data();
    void variant();

private:
    QTemporaryDir mDir;
};

void TestFormVariants::variant_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("variantFile");
    QTest::addColumn<int>("table");
    QTest::newRow("DOVRIN") << FormPath(kDovrin.base) << FormPath(kDovrin.variant) << 0;
    QTest::newRow("TOVOFull") << FormPath(kTovoFull.base) << FormPath(kTovoFull.variant) << 1;
    // The files' layout is not the forms' content.
    QTest::newRow("DOVRIN re-indented")
        << FormPath(kDovrin.base) << Reindented(FormPath(kDovrin.variant), mDir) << 0;
    QTest::newRow("TOVOFull's base re-indented")
        << Reindented(FormPath(kTovoFull.base), mDir) << FormPath(kTovoFull.variant) << 1;
}

void TestFormVariants::variant() {
    QFETCH(QString, base);
    QFETCH(QString, variantFile);
    QFETCH(int, table);
    const Variant& v = table == 0 ? kDovrin : kTovoFull;

    Form expected = ReadForm(base, v.renames);
    QVERIFY(expected.size() > 100);
    for (const Difference& d : v.differences) {
        int at = IndexOf(expected, d.widget);
        if (at < 0 && d.base.isNull()) {
            expected.append({d.widget, {}});
            at = expected.size() - 1;
        }
        QVERIFY2(at >= 0, qPrintable(d.widget + ": not in " + v.base));
        QMap<QString, QString>& facts = expected[at].facts;
        // Where the base has changed, the variant's table (and the variant) are to follow.
        QVERIFY2(facts.value(d.key) == d.base,
                 qPrintable(QString("%1 %2 in %3 is \"%4\", the table has \"%5\"")
                                .arg(d.widget, d.key, v.base, facts.value(d.key), d.base)));
        if (d.variant.isNull()) {
            facts.remove(d.key);
        } else {
            facts[d.key] = d.variant;
        }
    }
    for (const MadeAfter& m : v.order) {
        const int at = IndexOf(expected, m.widget);
        QVERIFY2(at >= 0, qPrintable(m.widget));
        const Widget moved = expected.takeAt(at);
        const int after = IndexOf(expected, m.after);
        QVERIFY2(after >= 0, qPrintable(m.after));
        expected.insert(after + 1, moved);
    }

    const Form actual = ReadForm(variantFile, {});
    QCOMPARE(Names(actual), Names(expected));
    for (int i = 0; i < actual.size(); ++i) {
        const QMap<QString, QString>& is = actual[i].facts;
        const QMap<QString, QString>& was = expected[i].facts;
        QStringList keys = is.keys() + was.keys();
        keys.removeDuplicates();
        for (const QString& key : keys) {
            QVERIFY2(is.value(key) == was.value(key),
                     qPrintable(QString("%1 %2 in %3 is \"%4\", %5 with the table's differences "
                                        "\"%6\"")
                                    .arg(actual[i].name, key, v.variant, is.value(key), v.base,
                                         was.value(key))));
        }
    }
}

QTEST_MAIN(TestFormVariants)

#include "test_form_variants.moc"
