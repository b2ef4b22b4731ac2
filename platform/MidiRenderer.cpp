#include "platform/MidiRenderer.h"

#include "platform/FileLookup.h"
#include "platform/SoundLibraries.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <thread>

namespace platform {
namespace {

constexpr int kBlock = 64;                       // the synthesiser's own block
constexpr int kBlocksPerPiece = 16;              // published together: 23 ms of sound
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

// One file to render, from the caller's request to the end of its render.
struct Job {
    enum class State { Queued, Playing, Failed };
    std::vector<char> data;
    std::shared_ptr<GrowingClip> clip;
    State state = State::Queued; // guarded by the worker's mutex
};

} // namespace

// The synthesiser's thread: loads the soundfont, then renders the queued files in turn.
struct MidiRenderer::Worker {
    enum class Font { Loading, Loaded, Missing };

    explicit Worker(std::string setting) : setting_(std::move(setting)), thread_([this] { run(); }) {}

    ~Worker()
    {
        {
            std::lock_guard<std::mutex> lk(m_);
            quit_ = true;
            for (const auto& job : queue_)
                job->clip->cancel();
            if (current_)
                current_->clip->cancel();
        }
        cv_.notify_all();
        thread_.join();
        if (synth_)
            fs_->delete_fluid_synth(synth_);
        if (settings_)
            fs_->delete_fluid_settings(settings_);
    }

    bool fontLoaded()
    {
        std::unique_lock<std::mutex> lk(m_);
        cv_.wait(lk, [this] { return font_ != Font::Loading; });
        return font_ == Font::Loaded;
    }

    // Queues the job and waits until the synthesiser has read the file (and made its first block).
    bool submit(const std::shared_ptr<Job>& job)
    {
        std::unique_lock<std::mutex> lk(m_);
        cv_.wait(lk, [this] { return font_ != Font::Loading; });
        if (font_ != Font::Loaded)
            return false;
        queue_.push_back(job);
        cv_.notify_all();
        cv_.wait(lk, [&] { return job->state != Job::State::Queued; });
        return job->state == Job::State::Playing;
    }

private:
    void run()
    {
        loadFont();
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lk(m_);
                cv_.wait(lk, [this] { return quit_ || !queue_.empty(); });
                if (quit_) {
                    for (const auto& queued : queue_)
                        settle(*queued, Job::State::Failed);
                    return;
                }
                job = std::move(queue_.front());
                queue_.pop_front();
                current_ = job;
            }
            renderJob(*job);
            std::lock_guard<std::mutex> lk(m_);
            current_.reset();
        }
    }

    // With the mutex held.
    void settle(Job& job, Job::State state)
    {
        job.state = state;
        if (state == Job::State::Failed)
            job.clip->finish();
        cv_.notify_all();
    }

    void report(Job& job, Job::State state)
    {
        std::lock_guard<std::mutex> lk(m_);
        settle(job, state);
    }

    void loadFont()
    {
        bool loaded = false;
        fs_ = fluidSynthLibrary();
        if (fs_) {
            // The sample data of an sf3 font is decoded in parallel regions: this thread alone,
            // which sleeps between files, instead of a pool of one spinning thread per core.
            // Samples are loaded when an instrument is first chosen, not the whole font up front.
            if (fs_->omp_set_num_threads)
                fs_->omp_set_num_threads(1);
            for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
                fs_->fluid_set_log_function(level, noLog, nullptr);
            settings_ = fs_->new_fluid_settings();
        }
        if (settings_) {
            fs_->fluid_settings_setnum(settings_, "synth.sample-rate", kMixRate);
            fs_->fluid_settings_setnum(settings_, "synth.gain", kGain);
            fs_->fluid_settings_setint(settings_, "synth.lock-memory", 0);
            fs_->fluid_settings_setint(settings_, "synth.cpu-cores", 1);
            fs_->fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
            // The player follows the samples rendered, not the wall clock: files render offline.
            fs_->fluid_settings_setstr(settings_, "player.timing-source", "sample");
            synth_ = fs_->new_fluid_synth(settings_);
        }
        if (synth_) {
            for (const std::string& font : soundFontCandidates(setting_)) {
                if (findsOrdinaryFile(font) && fs_->fluid_is_soundfont(font.c_str()) &&
                    fs_->fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED) {
                    loaded = true;
                    break;
                }
            }
        }
        std::lock_guard<std::mutex> lk(m_);
        font_ = loaded ? Font::Loaded : Font::Missing;
        cv_.notify_all();
    }

    void renderJob(Job& job)
    {
        GrowingClip& clip = *job.clip;
        if (clip.cancelled()) {
            report(job, Job::State::Failed);
            return;
        }
        fs_->fluid_synth_system_reset(synth_);
        std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(fs_->new_fluid_player(synth_), fs_->delete_fluid_player);
        if (!player || fs_->fluid_player_add_mem(player.get(), job.data.data(), job.data.size()) != FLUID_OK ||
            fs_->fluid_player_play(player.get()) != FLUID_OK) {
            report(job, Job::State::Failed);
            return;
        }
        std::array<float, kBlock> left{}, right{};
        bool ended = false;
        bool started = false;
        std::size_t quietRun = 0;
        std::size_t lastLoud = 0; // frames up to the last one above silence
        for (int block = 0;; ++block) {
            fs_->fluid_synth_write_float(synth_, kBlock, left.data(), 0, 1, right.data(), 0, 1);
            const int status = fs_->fluid_player_get_status(player.get());
            const int total = fs_->fluid_player_get_total_ticks(player.get());
            if (!started) {
                // The player loads the file at its first block: a file it could not read ends there.
                if (status != FLUID_PLAYER_PLAYING && total <= 0) {
                    report(job, Job::State::Failed);
                    return;
                }
                started = true;
            }
            int peak = 0;
            bool full = false;
            for (std::size_t i = 0; i < kBlock; ++i) {
                const int16_t l = toSample(left[i]);
                const int16_t r = toSample(right[i]);
                if (!clip.append(l, r)) {
                    full = true;
                    break;
                }
                const int loud = std::max(std::abs(int{l}), std::abs(int{r}));
                if (loud > kQuiet)
                    lastLoud = clip.written();
                peak = std::max(peak, loud);
            }
            if (!ended && fs_->fluid_player_get_current_tick(player.get()) >= total) {
                ended = true;
                clip.setEndFrame(clip.written());
            }
            bool last = full;
            if (ended) {
                // The player reports the end only seconds after the last note; the tail is cut at
                // the first long silence instead.
                quietRun = peak <= kQuiet ? quietRun + kBlock : 0;
                last = last || status != FLUID_PLAYER_PLAYING || quietRun >= kSilentRun ||
                       clip.written() - clip.endFrame() >= kMaxTailFrames;
            }
            if (last || clip.cancelled() || block % kBlocksPerPiece == 0) {
                // Past the sound's end only what is still heard is handed out: a silent tail is cut.
                clip.publish(ended ? std::max(clip.endFrame(), lastLoud) : clip.written());
                if (block == 0)
                    report(job, Job::State::Playing);
            }
            if (last || clip.cancelled())
                break;
        }
        fs_->fluid_player_stop(player.get());
        // A sequence cut at the longest clip ends there.
        clip.finish();
    }

    std::string setting_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::shared_ptr<Job> current_;
    bool quit_ = false;
    Font font_ = Font::Loading;
    const FluidSynthLibrary* fs_ = nullptr; // the worker's own from here on
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::thread thread_; // last: starts once everything above is in place
};

MidiRenderer::MidiRenderer(const std::string& soundFontSetting) : setting_(soundFontSetting) {}

MidiRenderer::~MidiRenderer() = default;

bool MidiRenderer::ready()
{
    if (!worker_)
        worker_ = std::make_unique<Worker>(setting_);
    return worker_->fontLoaded();
}

std::vector<std::string> MidiRenderer::soundFontCandidates(const std::string& setting)
{
    std::vector<std::string> fonts;
    if (!setting.empty())
        fonts.push_back(setting);
    fonts.emplace_back("/usr/share/sounds/sf3/default-GM.sf3");
    fonts.emplace_back("/usr/share/sounds/sf2/default-GM.sf2");
    return fonts;
}

std::shared_ptr<GrowingClip> MidiRenderer::start(const std::string& path)
{
    try {
        auto data = readMidiFile(path);
        if (!data || !ready())
            return nullptr;
        auto job = std::make_shared<Job>();
        job->data = std::move(*data);
        job->clip = std::make_shared<GrowingClip>(kMaxClipFrames);
        return worker_->submit(job) ? job->clip : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::optional<SoundClip> MidiRenderer::render(const std::string& path)
{
    const std::shared_ptr<GrowingClip> clip = start(path);
    if (!clip)
        return std::nullopt;
    while (!clip->done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
        return clip->toClip();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace platform
