#pragma once
// The storage code's message interface, served by showMessage.

#include "storage/state_file.h"

class QWidget;

class ShellMessages : public MessageSink {
public:
    explicit ShellMessages(QWidget* owner = nullptr) : m_owner(owner) {}
    void showMessage(std::string_view caption, std::string_view text, MessageIcon icon) override;

private:
    QWidget* m_owner;
};
