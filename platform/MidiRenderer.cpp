#include "platform/MidiRenderer.h"

#include "platform/FileLookup.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>

namespace platform {
namespace {

constexpr int kBlock = 64;                       // the synthesiser's own block
constexpr std::size_t kMaxFileBytes = 16u << 20; // far above any real MIDI file
constexpr std::size_t kMaxTailFrames = 3 * kMixRate;
constexpr std::size_t kSilentRun = 4096;         // this many quiet frames end the release tail
constexpr int kQuiet = 4;                        // |sample| at or below this counts as silence
constexpr double kGain = 0.6;                    // the synthesiser's default is very soft

void noLog(int, const char*, void*) {}

std::optional<std::vector<char>> readMidiFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<char> data;
    std::array<char, 4096> buf{};
    while (in.read(buf.data(), buf.size()) || in.gcount() > 0) {
        data.insert(data.end(), buf.begin(), buf.begin() + in.gcount());
        if (data.size() > kMaxFileBytes)
            return std::nullopt;
    }
    // The synthesiser takes any file as a sequence (a text file "plays" silence): insist on the
    // standard header.
    static constexpr char kHeader[4] = {'M', 'T', 'h', 'd'};
    if (data.size() < 14 || !std::equal(std::begin(kHeader), std::end(kHeader), data.begin()))
        return std::nullopt;
    return data;
}

int16_t toSample(float v)
{
    const float scaled = std::round(v * 32767.0f);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

} // namespace

struct MidiRenderer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool loaded = false;

    ~Synth()
    {
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

MidiRenderer::MidiRenderer(const std::string& soundFontSetting) : synth_(std::make_unique<Synth>())
{
    // No log: a file that does not render is simply silent.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, noLog, nullptr);
    synth_->settings = new_fluid_settings();
    if (!synth_->settings)
        return;
    fluid_settings_setnum(synth_->settings, "synth.sample-rate", kMixRate);
    fluid_settings_setnum(synth_->settings, "synth.gain", kGain);
    fluid_settings_setint(synth_->settings, "synth.lock-memory", 0);
    // The player follows the samples rendered, not the wall clock: files render offline.
    fluid_settings_setstr(synth_->settings, "player.timing-source", "sample");
    synth_->synth = new_fluid_synth(synth_->settings);
    if (!synth_->synth)
        return;
    for (const std::string& font : soundFontCandidates(soundFontSetting)) {
        if (findsOrdinaryFile(font) && fluid_is_soundfont(font.c_str()) &&
            fluid_synth_sfload(synth_->synth, font.c_str(), 1) != FLUID_FAILED) {
            synth_->loaded = true;
            break;
        }
    }
}

MidiRenderer::~MidiRenderer() = default;

bool MidiRenderer::ready() const { return synth_->loaded; }

std::vector<std::string> MidiRenderer::soundFontCandidates(const std::string& setting)
{
    std::vector<std::string> fonts;
    if (!setting.empty())
        fonts.push_back(setting);
    fonts.emplace_back("/usr/share/sounds/sf3/default-GM.sf3");
    fonts.emplace_back("/usr/share/sounds/sf2/default-GM.sf2");
    return fonts;
}

std::optional<SoundClip> MidiRenderer::render(const std::string& path)
{
    if (!ready())
        return std::nullopt;
    try {
        const auto data = readMidiFile(path);
        if (!data)
            return std::nullopt;
        fluid_synth_t* synth = synth_->synth;
        fluid_synth_system_reset(synth);
        std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth), delete_fluid_player);
        if (!player || fluid_player_add_mem(player.get(), data->data(), data->size()) != FLUID_OK ||
            fluid_player_play(player.get()) != FLUID_OK)
            return std::nullopt;

        SoundClip clip;
        std::array<float, kBlock> left{}, right{};
        bool ended = false;
        std::size_t quietRun = 0;
        while (clip.frames() < kMaxClipFrames) {
            fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
            const int status = fluid_player_get_status(player.get());
            const int total = fluid_player_get_total_ticks(player.get());
            // The player loads the file at its first block: a file it could not read ends there.
            if (clip.frames() == 0 && status != FLUID_PLAYER_PLAYING && total <= 0)
                return std::nullopt;
            int peak = 0;
            for (int i = 0; i < kBlock; ++i) {
                const int16_t l = toSample(left[static_cast<std::size_t>(i)]);
                const int16_t r = toSample(right[static_cast<std::size_t>(i)]);
                clip.samples.push_back(l);
                clip.samples.push_back(r);
                peak = std::max({peak, std::abs(int{l}), std::abs(int{r})});
            }
            if (!ended && fluid_player_get_current_tick(player.get()) >= total) {
                ended = true;
                clip.endFrame = clip.frames();
            }
            if (!ended)
                continue;
            // The player reports the end only seconds after the last note; the tail is cut at
            // the first long silence instead.
            quietRun = peak <= kQuiet ? quietRun + kBlock : 0;
            if (status != FLUID_PLAYER_PLAYING || quietRun >= kSilentRun ||
                clip.frames() - clip.endFrame >= kMaxTailFrames)
                break;
        }
        fluid_player_stop(player.get());
        if (!ended)
            clip.endFrame = clip.frames();
        std::size_t keep = clip.frames();
        while (keep > clip.endFrame && std::abs(int{clip.samples[2 * keep - 1]}) <= kQuiet &&
               std::abs(int{clip.samples[2 * keep - 2]}) <= kQuiet)
            --keep;
        clip.samples.resize(keep * kMixChannels);
        return clip;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace platform
