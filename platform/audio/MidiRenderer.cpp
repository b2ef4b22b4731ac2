#include "platform/audio/MidiRenderer.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/files/FileLookup.h"
#include "platform/audio/SoundLibraries.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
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

// Reads the bytes of a standard MIDI file; every read past the end gives zeros and marks it.
class MidiBytes {
public:
    explicit MidiBytes(const std::vector<char>& d) : d_(d) {}
    bool at(std::size_t i) const { return i < d_.size(); }
    unsigned byte(std::size_t i) const { return at(i) ? static_cast<unsigned char>(d_[i]) : 0; }
    std::uint32_t be(std::size_t i, int n) const
    {
        std::uint32_t v = 0;
        for (int k = 0; k < n; ++k)
            v = v << 8 | byte(i + static_cast<std::size_t>(k));
        return v;
    }
    std::uint32_t varLen(std::size_t& i) const
    {
        std::uint32_t v = 0;
        for (int k = 0; k < 4 && at(i); ++k) {
            const unsigned b = byte(i++);
            v = v << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                break;
        }
        return v;
    }
    std::size_t size() const { return d_.size(); }

private:
    const std::vector<char>& d_;
};

// Whether the sequence's clock moves on. A division of 0 ticks, or a tempo of 0 microseconds a
// beat, holds the player at its first tick for ever: such a file "plays" silence up to the
// longest clip, so it counts as one that cannot be read.
bool clockAdvances(const std::vector<char>& data)
{
    const MidiBytes d(data);
    const std::uint32_t division = d.be(12, 2);
    // Ticks a beat, or (top bit set) frames a second and ticks a frame.
    if ((division & 0x7FFF) == 0 || ((division & 0x8000) != 0 && (division & 0xFF) == 0))
        return false;
    std::size_t chunk = 8 + static_cast<std::size_t>(d.be(4, 4));
    while (d.at(chunk + 7)) {
        const std::size_t length = d.be(chunk + 4, 4);
        const std::size_t start = chunk + 8;
        const std::size_t end = std::min(d.size(), start + length);
        if (d.be(chunk, 4) == 0x4D54726B) { // "MTrk"
            unsigned status = 0;
            for (std::size_t i = start; i < end;) {
                d.varLen(i); // the event's delta time
                const unsigned b = d.byte(i);
                if (b == 0xFF) {
                    const unsigned type = d.byte(i + 1);
                    i += 2;
                    const std::size_t n = d.varLen(i);
                    if (type == 0x51 && n >= 3 && d.be(i, 3) == 0)
                        return false;
                    i += n;
                    status = 0;
                } else if (b == 0xF0 || b == 0xF7) {
                    ++i;
                    i += d.varLen(i);
                    status = 0;
                } else {
                    if (b & 0x80) {
                        status = b;
                        ++i;
                    } else if (status == 0) {
                        break; // data without a status: the rest of the track is no sequence
                    }
                    const unsigned kind = status & 0xF0;
                    i += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                }
            }
        }
        if (length > d.size())
            break;
        chunk = start + length;
    }
    return true;
}

std::optional<std::vector<char>> readMidiFile(const std::string& path)
{
    std::string bytes;
    try {
        bytes = readFileHead(path, kMaxFileBytes + 1); // never waits on a pipe or device
    } catch (const AppError&) {
        return std::nullopt;
    }
    if (bytes.size() > kMaxFileBytes)
        return std::nullopt;
    std::vector<char> data(bytes.begin(), bytes.end());
    // The synthesiser takes any file as a sequence (a text file "plays" silence): insist on the
    // standard header.
    static constexpr char kHeader[4] = {'M', 'T', 'h', 'd'};
    if (data.size() < 14 || !std::equal(std::begin(kHeader), std::end(kHeader), data.begin()))
        return std::nullopt;
    if (!clockAdvances(data))
        return std::nullopt;
    return data;
}

int16_t toSample(float v)
{
    const float scaled = std::round(v * 32767.0f);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

// A file rendered block by block from its start to the end of its sequence, then the notes'
// release up to silence.
class SequenceRender {
public:
    enum class Step { More, Ended, Unreadable };

    SequenceRender(const FluidSynthLibrary& fs, fluid_synth_t* synth, const std::vector<char>& data, GrowingClip& clip)
        : fs_(fs), synth_(synth), data_(data), clip_(clip), player_(nullptr, fs.delete_fluid_player)
    {
    }

    // Resets the synthesiser and hands it the file; false when the player refuses it.
    bool begin()
    {
        fs_.fluid_synth_system_reset(synth_);
        player_.reset(fs_.new_fluid_player(synth_));
        return player_ && fs_.fluid_player_add_mem(player_.get(), data_.data(), data_.size()) == FLUID_OK &&
               fs_.fluid_player_play(player_.get()) == FLUID_OK;
    }

    // Renders one block and publishes what is ready; at the end the clip is finished.
    Step step()
    {
        fs_.fluid_synth_write_float(synth_, kBlock, left_.data(), 0, 1, right_.data(), 0, 1);
        const int status = fs_.fluid_player_get_status(player_.get());
        const int total = fs_.fluid_player_get_total_ticks(player_.get());
        // The player loads the file at its first block: a file it could not read ends there.
        if (block_ == 0 && status != FLUID_PLAYER_PLAYING && total <= 0)
            return Step::Unreadable;
        int peak = 0;
        bool full = false;
        for (std::size_t i = 0; i < kBlock; ++i) {
            const int16_t l = toSample(left_[i]);
            const int16_t r = toSample(right_[i]);
            if (!clip_.append(l, r)) {
                full = true;
                break;
            }
            const int loud = std::max(std::abs(int{l}), std::abs(int{r}));
            if (loud > kQuiet)
                lastLoud_ = clip_.written();
            peak = std::max(peak, loud);
        }
        if (!ended_ && fs_.fluid_player_get_current_tick(player_.get()) >= total) {
            ended_ = true;
            clip_.setEndFrame(clip_.written());
        }
        bool last = full || clip_.cancelled();
        if (ended_) {
            // The player reports the end only seconds after the last note; the tail is cut at
            // the first long silence instead.
            quietRun_ = peak <= kQuiet ? quietRun_ + kBlock : 0;
            last = last || status != FLUID_PLAYER_PLAYING || quietRun_ >= kSilentRun ||
                   clip_.written() - clip_.endFrame() >= kMaxTailFrames;
        }
        if (last || block_ % kBlocksPerPiece == 0) {
            // Past the sound's end only what is still heard is handed out: a silent tail is cut.
            clip_.publish(ended_ ? std::max(clip_.endFrame(), lastLoud_) : clip_.written());
        }
        ++block_;
        if (!last)
            return Step::More;
        fs_.fluid_player_stop(player_.get());
        // A sequence cut at the longest clip ends there.
        clip_.finish();
        return Step::Ended;
    }

private:
    const FluidSynthLibrary& fs_;
    fluid_synth_t* synth_;
    const std::vector<char>& data_;
    GrowingClip& clip_;
    std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player_;
    std::array<float, kBlock> left_{}, right_{};
    int block_ = 0;
    bool ended_ = false;
    std::size_t quietRun_ = 0;
    std::size_t lastLoud_ = 0; // frames up to the last one above silence
};

// One file to render, from the caller's request to the end of its render.
struct Job {
    enum class State { Queued, Playing, Failed };
    std::vector<char> data;
    std::shared_ptr<GrowingClip> clip;
    State state = State::Queued; // guarded by the worker's mutex
    std::unique_ptr<SequenceRender> render; // begun by the caller; the worker goes on with it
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
        // Their players belong to the synthesiser: they go first.
        queue_.clear();
        current_.reset();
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

    // Starts the job and returns once the synthesiser has read the file and made its first
    // block. When the synthesiser is free, that first block is made here, on the caller's
    // thread: the frames are there without waiting for the worker to be scheduled.
    bool submit(const std::shared_ptr<Job>& job)
    {
        std::unique_lock<std::mutex> lk(m_);
        cv_.wait(lk, [this] { return font_ != Font::Loading; });
        if (font_ != Font::Loaded)
            return false;
        if (current_ || !queue_.empty()) {
            queue_.push_back(job);
            cv_.notify_all();
            cv_.wait(lk, [&] { return job->state != Job::State::Queued; });
            return job->state == Job::State::Playing;
        }
        current_ = job; // the worker leaves the synthesiser alone meanwhile
        lk.unlock();
        auto render = std::make_unique<SequenceRender>(*fs_, synth_, job->data, *job->clip);
        const SequenceRender::Step first = render->begin() ? render->step() : SequenceRender::Step::Unreadable;
        if (first != SequenceRender::Step::More)
            render.reset(); // its player goes while the synthesiser is still this thread's
        lk.lock();
        current_.reset();
        if (first == SequenceRender::Step::Unreadable) {
            settle(*job, Job::State::Failed);
            return false;
        }
        job->state = Job::State::Playing;
        if (first == SequenceRender::Step::More) {
            job->render = std::move(render);
            queue_.push_front(job);
        }
        cv_.notify_all();
        return true;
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
                        if (queued->state == Job::State::Queued)
                            settle(*queued, Job::State::Failed);
                    return;
                }
                job = std::move(queue_.front());
                queue_.pop_front();
                current_ = job;
            }
            renderJob(*job);
            job->render.reset(); // its player goes while the synthesiser is still this thread's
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
        if (!job.render) {
            if (job.clip->cancelled()) {
                report(job, Job::State::Failed);
                return;
            }
            job.render = std::make_unique<SequenceRender>(*fs_, synth_, job.data, *job.clip);
            const SequenceRender::Step first =
                job.render->begin() ? job.render->step() : SequenceRender::Step::Unreadable;
            report(job, first == SequenceRender::Step::Unreadable ? Job::State::Failed : Job::State::Playing);
            if (first != SequenceRender::Step::More)
                return;
        }
        while (job.render->step() == SequenceRender::Step::More) {
        }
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
