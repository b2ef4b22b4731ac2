#pragma once
// Standard MIDI files rendered to a clip by a software synthesiser with a General MIDI soundfont.
// One synthesiser, made once: loading the soundfont is the slow part.
#include "platform/SoundClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MidiRenderer {
public:
    /// Loads the soundfont found by findSoundFont(setting); without one, nothing renders.
    explicit MidiRenderer(const std::string& soundFontSetting = {});
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    /// Whether a soundfont is loaded.
    bool ready() const;
    /// The file rendered from its start to the end of its sequence, followed by the notes'
    /// release up to silence; nullopt when it is no MIDI file or cannot be rendered.
    std::optional<SoundClip> render(const std::string& path);

    /// The soundfonts to try, in order: the explicit setting (when not empty), then the
    /// system's default General MIDI links.
    static std::vector<std::string> soundFontCandidates(const std::string& setting);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

} // namespace platform
