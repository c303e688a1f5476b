#include "drill/drill_forms.h"

#include <QFile>
#include <QMessageBox>
#include <QUiLoader>

QWidget* loadDrillForm(const QString& name, QWidget* parent) {
    QFile file(QStringLiteral(":/dialogs/%1.ui").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QUiLoader loader;
    return loader.load(&file, parent);
}

bool drillMessage(QWidget* owner, DrillIcon icon, DrillButtons buttons, const std::string& caption,
                  const std::string& text) {
    const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Question,
                                       QMessageBox::Critical};
    QMessageBox box(icons[static_cast<int>(icon)], QString::fromStdString(caption),
                    QString::fromStdString(text),
                    buttons == DrillButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                      : QMessageBox::Ok,
                    owner);
    return box.exec() == QMessageBox::Ok;
}
