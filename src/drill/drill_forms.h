#pragma once
// The few framework services the hand drill's page and dialogs use, in one place: loading a
// layout by its template name, finding a control by its id, and the message seam.

#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <string>

// The layout ":/dialogs/<name>.ui" built as a child of `parent`; nullptr when it is missing.
QWidget* loadDrillForm(const QString& name, QWidget* parent);

// The control of `root` whose controlId property is `id`, or nullptr.
template <class T> T* drillControl(QWidget* root, int id) {
    if (!root) {
        return nullptr;
    }
    for (T* w : root->findChildren<T*>()) {
        if (w->property("controlId").toInt() == id) {
            return w;
        }
    }
    return nullptr;
}

enum class DrillIcon { Exclamation, Question, Stop };
enum class DrillButtons { Ok, OkCancel };
// Shows a message through the program's message seam; true when the user chose OK.
bool drillMessage(QWidget* owner, DrillIcon icon, DrillButtons buttons, const std::string& caption,
                  const std::string& text);
