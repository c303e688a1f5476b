#include "framework/looks.h"

#include "framework/app_style.h"

#include <QApplication>
#include <QColor>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace corvane::ui {

namespace {

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

QString chosenPalette() {
    const QString fromEnvironment = qEnvironmentVariable("CORVANE_PALETTE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.trimmed().toLower();
    return QSettings().value(QStringLiteral("Looks/palette")).toString().trimmed().toLower();
}

// What the dark palette replaces: the name of the style the program started with (the
// platform's), kept so that turning it off goes back to that style.
struct StartLooks {
    QString styleName;
    bool dark = false;
};

StartLooks& startLooks() {
    static StartLooks looks;
    return looks;
}

void rememberStartStyle() {
    StartLooks& looks = startLooks();
    if (!looks.styleName.isEmpty())
        return;
    const QStyle* style = QApplication::style();
    // Behind the program's proxy stands the style it wraps.
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style); proxy && proxy->baseStyle())
        style = proxy->baseStyle();
    if (style)
        looks.styleName = style->name();
}

} // namespace

QPalette darkPalette() {
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(232, 232, 232);
    const QColor disabledText(130, 130, 130);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(52, 52, 56));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 90, 90));
    p.setColor(QPalette::Light, QColor(85, 85, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(100, 100, 106));
    p.setColor(QPalette::Dark, QColor(25, 25, 27));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(61, 142, 230));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 84));
    return p;
}

bool applyPaletteChoice() {
    if (chosenPalette() != QLatin1String("dark"))
        return false;
    rememberStartStyle();
    // Fusion draws every control from the palette; platform styles may not.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(darkPalette());
    startLooks().dark = true;
    return true;
}

bool darkPaletteOn() {
    return startLooks().dark;
}

void setDarkPalette(bool on) {
    if (on)
        QSettings().setValue(QStringLiteral("Looks/palette"), QStringLiteral("dark"));
    else
        QSettings().remove(QStringLiteral("Looks/palette"));
    if (on == startLooks().dark)
        return;
    rememberStartStyle();
    const QString styleName = on ? QStringLiteral("Fusion") : startLooks().styleName;
    if (QStyle* base = QStyleFactory::create(styleName))
        QApplication::setStyle(makeAppStyle(base));
    // An empty palette is the style's or the desktop's own one.
    QApplication::setPalette(on ? darkPalette() : QPalette());
    startLooks().dark = on;
}

bool isDark(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void fitToScreen(QWidget* window, QScreen* screen) {
    if (!window)
        return;
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    if (available.isEmpty())
        return;
    // The frame is not known before the window is shown; leave room for a usual one.
    const QMargins frame =
        window->isVisible()
            ? QMargins(window->geometry().left() - window->frameGeometry().left(),
                       window->geometry().top() - window->frameGeometry().top(),
                       window->frameGeometry().right() - window->geometry().right(),
                       window->frameGeometry().bottom() - window->geometry().bottom())
            : QMargins(4, 28, 4, 4);
    const QRect room = available.marginsRemoved(frame);
    QSize size = window->size();
    if (!window->testAttribute(Qt::WA_Resized) && !window->isVisible()) {
        // Not sized yet: Qt gives it its size hint when shown; step in only where that is
        // too big for the screen.
        size = window->sizeHint().expandedTo(window->minimumSizeHint());
        if (size.width() <= room.width() && size.height() <= room.height())
            return;
    }
    size = size.boundedTo(room.size()).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    QPoint topLeft = window->pos();
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved)) {
        topLeft.setX(std::clamp(topLeft.x(), room.left(),
                                std::max(room.left(), room.right() - size.width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), room.top(),
                                std::max(room.top(), room.bottom() - size.height() + 1)));
        if (topLeft != window->pos())
            window->move(topLeft);
    }
}

} // namespace corvane::ui
