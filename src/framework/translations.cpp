#include "framework/translations.h"

#include "model/message_icon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>
#include <string_view>

namespace corvane::ui {

namespace {

// lupdate files a tr() text under the bare class name when the class sits in a nested
// namespace ("namespace corvane::deck {"), while tr() asks with the qualified name: a text not
// found under the qualified context is looked up under the last part of it.
class ProgramTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isNull() && context != nullptr) {
            const std::string_view qualified(context);
            const std::size_t last = qualified.rfind("::");
            if (last != std::string_view::npos)
                text = QTranslator::translate(context + last + 2, sourceText, disambiguation, n);
        }
        return text;
    }
};

constexpr const char* kTranslatorName = "corvane-translator";

std::string translateForModel(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

bool installTranslations(const QLocale& locale) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    removeTranslations();
    // Qt's texts first: the translator installed last is asked first, so the program's own win
    // where both translate the same text.
    auto* qt = new QTranslator(app);
    qt->setObjectName(QLatin1String(kTranslatorName));
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    model::textTranslator() = &translateForModel;
    auto* own = new ProgramTranslator(app);
    own->setObjectName(QLatin1String(kTranslatorName));
    if (own->load(locale, QStringLiteral("corvane"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    delete own;
    return false;
}

void removeTranslations() {
    model::textTranslator() = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    const auto translators =
        app->findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QString installedLanguage() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return {};
    const auto translators =
        app->findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly);
    for (const QTranslator* translator : translators) {
        // Qt's own translator may be installed for a language the program has no texts in.
        if (dynamic_cast<const ProgramTranslator*>(translator) == nullptr)
            continue;
        if (translator->language().isEmpty()) // a file without its language: corvane_de.qm
            return QFileInfo(translator->filePath())
                .completeBaseName()
                .section(QLatin1Char('_'), 1, 1);
        return QLocale(translator->language()).name().section(QLatin1Char('_'), 0, 0);
    }
    return {};
}

} // namespace corvane::ui
