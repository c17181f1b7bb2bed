// The process set-up around the application object.
#include "application_setup.h"

#include "form_fonts.h"
#include "form_picture.h"
#include "termination_signals.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>

#include <csignal>
#include <functional>
#include <optional>
#include <utility>

namespace {

// An icon read when it is first drawn or asked about: until then it costs nothing.
class LaterIconEngine : public QIconEngine {
public:
    explicit LaterIconEngine(std::function<QIcon()> read)
        : mRead(std::move(read)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LaterIconEngine(mRead); }
    QString key() const override { return QStringLiteral("LaterIconEngine"); }
    void virtual_hook(int id, void* data) override {
        // Never null (a style's own icon at the least): known without reading it.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(data) = false;
        } else {
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& Icon() const {
        if (!mIcon) {
            mIcon = mRead();
        }
        return *mIcon;
    }

    std::function<QIcon()> mRead;
    mutable std::optional<QIcon> mIcon;
};

// The window's style, whose tool bar extension arrows (a menu bar has one, shown when the bar
// is too narrow for its menus) are read as PNG. The style reads them by file name, which asks
// every installed image plugin about each file: all of them would load at start-up. They are
// read when first drawn: the window's menus fit its bar, so they seldom are.
class ExtensionArrowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool rtl =
            (option != nullptr ? option->direction : QGuiApplication::layoutDirection()) ==
            Qt::RightToLeft;
        QString stem;
        if (which == SP_ToolBarHorizontalExtensionButton) {
            stem = rtl ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-";
        } else if (which == SP_ToolBarVerticalExtensionButton) {
            stem = "toolbar-ext-v-";
        }
        if (stem.isEmpty()) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        return QIcon(new LaterIconEngine([stem, which, base = baseStyle()] {
            const QIcon arrows = Arrows(stem);
            return arrows.isNull() ? base->standardIcon(which) : arrows;
        }));
    }

private:
    // The style's own pictures named stem<size>.png, smallest first as the style adds them.
    static QIcon Arrows(const QString& stem) {
        const QDir images(":/qt-project.org/styles/commonstyle/images");
        QMap<int, QString> bySize;
        // Listed without a name filter, which would compile a regular expression.
        for (const QString& name : images.entryList(QDir::Files)) {
            bool isSize = false;
            const int size = name.startsWith(stem) && name.endsWith(".png")
                                 ? name.mid(stem.size()).chopped(4).toInt(&isSize)
                                 : 0;
            if (isSize) {
                bySize.insert(size, images.filePath(name));
            }
        }
        QIcon icon;
        for (const QString& path : bySize) {
            icon.addPixmap(FormPicture(path));
        }
        return icon;
    }
};

// The program's icon at every size it is drawn in, kept as the files hold them (unpremultiplied
// or with a palette). The desktop takes a window's icon unpremultiplied, at each size when the
// window is made: a size kept premultiplied would be converted then, and Qt converts a picture
// of 128 x 128 pixels or more on a pool of threads that stay for the program's life.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(
            ReadPng(QStringLiteral(":/icons/dalvor-%1.png").arg(size)), Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace

void PrepareProcess() {
    TerminationSignals::HoldFromNewThreads();
    // The write then fails with EFBIG, which every file the program writes reports: the file is
    // left as it was and the user told, where the signal's default would end the program
    // mid-save and leave the temporary and lock files behind.
    std::signal(SIGXFSZ, SIG_IGN);
}

void ConfigureApplication() {
    QApplication::setOrganizationName("QYR");
    QApplication::setOrganizationDomain("qyr-video.com");
    QApplication::setApplicationName("QYR Dalvor");
    // The desktop ties the windows to the installed entry dalvor.desktop, which shows the same
    // icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dalvor"));
    // A static library's resources (the program links it so) are registered by hand; the name
    // is the qrc's stem.
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(ProgramIcon());
    // The forms have fixed geometry, laid out with Fusion's metrics (frames, tab bars, button
    // margins), and their fixed colours (status texts in black, blue and dark red, white fields,
    // white captions on the pictures) are chosen against its light palette. A desktop's style
    // (a dark theme delivered as a style, one that qt5ct or QT_STYLE_OVERRIDE names) would paint
    // its own dark grounds under them and cut texts with larger metrics: the window keeps Fusion
    // and its light palette whatever the desktop names.
    auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    const QPalette light = fusion->standardPalette();
    QApplication::setStyle(new ExtensionArrowStyle(fusion));
    QApplication::setPalette(light);
    InstallFormFontSubstitutes();
}
