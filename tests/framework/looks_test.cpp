// The dark palette choice and the fitting of windows to their screen.
#include "framework/looks.h"

#include <QApplication>
#include <QDialog>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include <gtest/gtest.h>

using namespace corvane::ui;

namespace {

// A window whose content asks for more room than any screen has.
class HugeDialog : public QDialog {
public:
    QSize sizeHint() const override { return {5000, 4000}; }
};

// The style behind the program's proxy, if it has one.
QString baseStyleName() {
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style); proxy && proxy->baseStyle())
        style = proxy->baseStyle();
    return style->name();
}

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(FitToScreen, ShrinksAndMovesAWindowOntoTheScreen) {
    QWidget window;
    window.resize(available().size() + QSize(300, 400));
    window.move(available().topLeft() + QPoint(500, 600));
    fitToScreen(&window, QGuiApplication::primaryScreen());
    EXPECT_LE(window.width(), available().width());
    EXPECT_LE(window.height(), available().height());
    EXPECT_TRUE(available().contains(QRect(window.pos(), window.size())));
}

TEST(FitToScreen, BoundsADialogThatIsNotSizedYetAndLeavesOneThatFits) {
    HugeDialog huge;
    fitToScreen(&huge, QGuiApplication::primaryScreen());
    EXPECT_LE(huge.width(), available().width());
    EXPECT_LE(huge.height(), available().height());

    QDialog small;
    small.resize(200, 100);
    fitToScreen(&small, QGuiApplication::primaryScreen());
    EXPECT_EQ(small.size(), QSize(200, 100));
}

TEST(Palette, DarkIsAppliedOnlyWhenChosen) {
    const QPalette before = QApplication::palette();
    const QByteArray chosen = qgetenv("CORVANE_PALETTE");
    qputenv("CORVANE_PALETTE", "light");
    EXPECT_FALSE(applyPaletteChoice());
    EXPECT_EQ(QApplication::palette(), before);
    qputenv("CORVANE_PALETTE", "Dark");
    EXPECT_TRUE(applyPaletteChoice());
    EXPECT_TRUE(isDark(QApplication::palette()));
    EXPECT_GE(contrastRatio(QApplication::palette().color(QPalette::Text),
                            QApplication::palette().color(QPalette::Base)),
              7.0);
    setDarkPalette(false);
    QApplication::setPalette(before);
    if (chosen.isEmpty())
        qunsetenv("CORVANE_PALETTE");
    else
        qputenv("CORVANE_PALETTE", chosen);
}

// The View menu's choice: on and off at once, in a window already open, and kept for the next
// start; off goes back to the look the program started with.
TEST(Palette, TurningDarkOnAndOffSwitchesOpenWindowsAndIsKept) {
    const bool startedDark = darkPaletteOn();
    const QString startStyle = baseStyleName();
    QWidget window;
    window.show();
    setDarkPalette(true);
    QCoreApplication::processEvents(); // the change reaches open windows as an event
    EXPECT_TRUE(darkPaletteOn());
    EXPECT_TRUE(isDark(QApplication::palette()));
    EXPECT_TRUE(isDark(window.palette()));
    EXPECT_EQ(QSettings().value(QStringLiteral("Looks/palette")).toString(), "dark");

    setDarkPalette(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(darkPaletteOn());
    EXPECT_FALSE(isDark(window.palette()));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Looks/palette")));
    if (startedDark) {
        setDarkPalette(true); // the run's own look (the dark render pass)
    } else {
        EXPECT_EQ(baseStyleName(), startStyle);
    }
}

} // namespace
