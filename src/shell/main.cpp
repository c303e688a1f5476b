#include "shell/framework/mode_page.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvane"));
    auto page = createCountDrillPage();
    window.setCentralWidget(page->createWindow(4, &window));
    window.resize(480, 640);
    window.show();
    return app.exec();
}
