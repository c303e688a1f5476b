#include "shell/framework/mode_page.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

QWidget* PlaceholderPage::createWindow(int, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(m_name, page);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return page;
}
