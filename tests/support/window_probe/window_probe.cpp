// A Qt generic plugin that reads what a running program shows. Qt loads it into any program
// started with QT_QPA_GENERIC_PLUGINS=windowprobe:<report file> and QT_PLUGIN_PATH naming the
// folder above its generic/; it then writes what the program's shown windows hold to the report
// file whenever that changes. The program itself is not changed: a test reads the window of the
// program as it is built.
//
// The report, one line a widget, top-level windows first and each followed by its shown widgets
// that have a name:
//   window <name> icon <sizes of the window's icon, or none>
//   <name> picture <width>x<height>    (a label showing a picture)
//   <name> text <any other label's, a line edit's or the current item's text of a combo box>
// A label whose picture did not load shows nothing: it is reported as an empty text.
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>

namespace {

QString Size(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString WidgetLine(const QWidget& widget) {
    const QString name = widget.objectName();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!picture.isNull()) {
            return name + QStringLiteral(" picture ") + Size(picture.size());
        }
        return name + QStringLiteral(" text ") + label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return name + QStringLiteral(" text ") + edit->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        return name + QStringLiteral(" text ") + combo->currentText();
    }
    return {};
}

QString Report() {
    QStringList lines;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        QStringList sizes;
        for (const QSize& size : window->windowIcon().availableSizes()) {
            sizes << Size(size);
        }
        lines << QStringLiteral("window %1 icon %2")
                     .arg(window->objectName(),
                          sizes.isEmpty() ? QStringLiteral("none") : sizes.join(' '));
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() && !widget->objectName().isEmpty()) {
                const QString line = WidgetLine(*widget);
                if (!line.isEmpty()) {
                    lines << line;
                }
            }
        }
    }
    return lines.join('\n') + '\n';
}

// Looks at the windows five times a second and rewrites the report when it changed; the
// report is replaced whole, so a reader never sees half of one.
class WindowProbe : public QObject {
public:
    explicit WindowProbe(const QString& path)
        : mPath(path) {
        connect(&mTimer, &QTimer::timeout, this, &WindowProbe::Look);
        mTimer.start(200);
    }

private:
    void Look() {
        const QString report = Report();
        if (report == mLast) {
            return;
        }
        QSaveFile file(mPath);
        if (file.open(QIODevice::WriteOnly) && file.write(report.toUtf8()) >= 0 && file.commit()) {
            mLast = report;
        }
    }

    QString mPath;
    QString mLast;
    QTimer mTimer;
};

} // namespace

class WindowProbePlugin : public QGenericPlugin {
    Q_OBJECT
    // QGenericPluginFactoryInterface_iid written out: moc reads this file without the include
    // folders, so it cannot expand the macro.
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE
                          "window_probe.json")

public:
    QObject* create(const QString& key, const QString& argument) override {
        if (key != QLatin1String("windowprobe") || argument.isEmpty()) {
            return nullptr;
        }
        return new WindowProbe(argument);
    }
};

#include "window_probe.moc"
