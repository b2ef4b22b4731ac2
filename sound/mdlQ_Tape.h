#pragma once
// The announcement tape: spoken announcements of the route, stepped with their own buttons.
namespace mdlQ_Tape {

/// Whether the speech engine exists, so that the announcement buttons may be enabled.
bool SpeechAvailable();

} // namespace mdlQ_Tape
