#include "shell_messages.h"

#include "shell/framework/message.h"

void ShellMessages::showMessage(std::string_view caption, std::string_view text, MessageIcon icon) {
    MsgIcon shown = MsgIcon::Information;
    switch (icon) {
    case MessageIcon::Stop:
        shown = MsgIcon::Stop;
        break;
    case MessageIcon::Warning:
        shown = MsgIcon::Warning;
        break;
    case MessageIcon::Information:
        break;
    }
    ::showMessage(m_owner, caption, text, shown, MsgButtons::Ok);
}
