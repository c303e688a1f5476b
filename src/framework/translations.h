#pragma once
// The program's languages: Qt's own texts (standard buttons, file dialogs) and the program's,
// both for one locale. English needs no translation: its texts are the sources themselves.

#include <QLocale>
#include <QString>

namespace corvane::ui {

// Loads and installs, on the running application, Qt's base translation from the system's
// translations folder (when that language is installed) and the program's own from its
// resources. Answers whether the program's own translation was found. Call once, before any
// window is made; the translators live as long as the application.
bool installTranslations(const QLocale& locale);
// Removes what installTranslations installed: the texts are English again (tests).
void removeTranslations();
// The language of the program's own translation now installed, as a bare language code ("de"),
// or "" while the texts are English. Whatever else follows the UI language (the help file) asks
// this, so that it always agrees with the texts on screen.
QString installedLanguage();

} // namespace corvane::ui
