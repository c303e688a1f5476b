// The baseline of the start-up benchmark: a Qt Widgets program that shows one window and ends
// after its first paint, as `corvane --quit-when-shown` does.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {
class FirstPaint : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [] {
                std::fputs("shown\n", stdout); // as corvane --quit-when-shown does
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint window(QStringLiteral("Minimal"));
    window.resize(560, 720);
    window.show();
    return app.exec();
}
