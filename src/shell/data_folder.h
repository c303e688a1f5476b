#pragma once
// Where the program's data lives: share/corvane beside the executable's bin/ folder, both when
// installed (<prefix>/bin/corvane, <prefix>/share/corvane) and in the build tree, which mirrors
// that layout (build/bin, build/share/corvane).

#include <QString>

namespace corvane::shell {

// The data folder, or "" when neither place holds one.
QString dataFolder();
// The help file in the UI language: the data folder's copy, else the one compiled into the
// program; English (corvanehelp.htm) where that language has no help file of its own.
QString helpFilePath();
// The same for a given language code ("de" looks for corvanehelp_de.htm; "" is English).
QString helpFilePath(const QString& language);

} // namespace corvane::shell
