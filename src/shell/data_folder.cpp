#include "shell/data_folder.h"

#include "framework/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace corvane::shell {

QString dataFolder() {
    const QString env = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (!env.isEmpty())
        return env;
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString beside = QDir::cleanPath(appDir.filePath(QStringLiteral("../share/corvane")));
    if (QFileInfo(beside).isDir())
        return beside;
#ifdef CORVANE_BUILD_DATA_DIR
    const QString build = QStringLiteral(CORVANE_BUILD_DATA_DIR);
    if (QFileInfo(build).isDir())
        return build;
#endif
    return {};
}

QString helpFilePath() {
    return helpFilePath(ui::installedLanguage());
}

QString helpFilePath(const QString& language) {
    QStringList names;
    if (!language.isEmpty())
        names << QStringLiteral("corvanehelp_%1.htm").arg(language);
    names << QStringLiteral("corvanehelp.htm");
    const QString folder = dataFolder();
    for (const QString& name : names) {
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo::exists(path))
                return path;
        }
        const QString builtIn = QStringLiteral(":/help/") + name;
        if (QFileInfo::exists(builtIn))
            return builtIn;
    }
    return QStringLiteral(":/help/corvanehelp.htm");
}

} // namespace corvane::shell
