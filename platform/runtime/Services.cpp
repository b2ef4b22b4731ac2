#include "platform/runtime/Services.h"

namespace platform {

Services& services()
{
    static Services s;
    return s;
}

MsgAnswer msgBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons)
{
    return services().messages->show(Message{text, title, icon, buttons});
}

} // namespace platform
