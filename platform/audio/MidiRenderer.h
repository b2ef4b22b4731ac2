#pragma once
// Standard MIDI files rendered by a software synthesiser with a General MIDI soundfont, ahead of
// the player in pieces on a thread of the renderer's own. The soundfont, the slow part, is loaded
// there when the first file is asked for; files render one after the other on one synthesiser.
#include "platform/audio/GrowingClip.h"
#include "platform/runtime/SoundClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MidiRenderer {
public:
    /// A renderer that will use the soundfont found by soundFontCandidates(setting); loads nothing.
    explicit MidiRenderer(const std::string& soundFontSetting = {});
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    /// Whether a soundfont is loaded; loads it first when no file has been asked for yet.
    bool ready();
    /// Starts rendering the file from its start to the end of its sequence, followed by the
    /// notes' release up to silence, and returns once its first frames are ready; nullptr when it
    /// is no MIDI file or cannot be rendered. Cancelling the clip stops its render.
    std::shared_ptr<GrowingClip> start(const std::string& path);
    /// The whole file rendered, as start() renders it; nullopt when start() gives nothing.
    std::optional<SoundClip> render(const std::string& path);

    /// The soundfonts to try, in order: the explicit setting (when not empty), then the
    /// system's default General MIDI links.
    static std::vector<std::string> soundFontCandidates(const std::string& setting);

private:
    struct Worker;
    std::string setting_;
    std::unique_ptr<Worker> worker_;
};

} // namespace platform
