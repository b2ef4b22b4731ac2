/*
 * Holds the one set of dialog slots, created empty on the first call and shared by all callers.
 */
#include "reslib/Dialogs.h"

namespace reslib {

Dialogs& dialogs()
{
    static Dialogs d;
    return d;
}

} // namespace reslib
