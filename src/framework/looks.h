#pragma once
// The program's looks that are not one page's business: the dark palette a user can choose,
// the contrast measure that the drawn colours are checked with, and fitting a window to the
// screen it opens on. The default look is Qt's, which follows the platform's palette.

#include <QPalette>

class QColor;
class QScreen;
class QWidget;

namespace corvane::ui {

// A dark palette over the Fusion style, for users whose desktop gives no dark theme.
QPalette darkPalette();

// Applies the palette the user chose: CORVANE_PALETTE=dark in the environment, or "dark" under
// the settings key Looks/palette. Answers whether the dark palette was applied; with no choice
// nothing changes.
bool applyPaletteChoice();

// Whether the dark palette is on now.
bool darkPaletteOn();

// Turns the dark palette on (over Fusion) or off (back to the style and palette the program
// started with) at once, in every window, and keeps the choice for later starts under
// Looks/palette.
void setDarkPalette(bool on);

// Whether `palette` is a dark one (light text over a dark window).
bool isDark(const QPalette& palette);

// The contrast ratio of two colours, 1 (same luminance) to 21 (black on white), as the web's
// accessibility guidelines measure it: text wants 4.5, other marks 3.
double contrastRatio(const QColor& a, const QColor& b);

// Shrinks `window` to the available geometry of `screen` (the window's own screen when null)
// and moves it inside, so that no part of a dialog or of the help window opens off screen.
void fitToScreen(QWidget* window, QScreen* screen = nullptr);

} // namespace corvane::ui
