#include "sound/mdlQ_Tape.h"

namespace mdlQ_Tape {
namespace {
// No speech engine is created, so the announcement group stays disabled.
bool speechAvailable = false;
} // namespace

bool SpeechAvailable() { return speechAvailable; }

} // namespace mdlQ_Tape
