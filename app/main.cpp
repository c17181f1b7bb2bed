// Entry point of the Dalvor program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    QMainWindow window;
    window.setWindowTitle("QYR Dalvor");
    window.show();
    return app.exec();
}
