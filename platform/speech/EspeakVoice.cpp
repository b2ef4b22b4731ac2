#include "platform/speech/EspeakVoice.h"

#include "platform/reading/SpeechLibraries.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Everything below is the synthesiser's global state, used under this lock only.
std::mutex& synthLock()
{
    static std::mutex m;
    return m;
}
VoiceStream* g_target = nullptr;
std::string g_voiceInForce;

int onSynthesised(short* wav, int count, espeak_EVENT*)
{
    if (!wav || count <= 0 || !g_target)
        return 0;
    // 1 aborts the synthesis: the stream was cancelled.
    return g_target->push(wav, static_cast<std::size_t>(count)) ? 0 : 1;
}

struct Synth {
    const EspeakLibrary* lib = nullptr; // null when it cannot be loaded or its data is missing
    std::vector<VoiceVariant> variants;
};

// The variants whose voices stay natural on the Japanese voice: the plain men's and women's
// voices and the elderly ones.
constexpr std::pair<const char*, const char*> kOffered[] = {
    {"f1", "女性 1"}, {"f2", "女性 2"}, {"f3", "女性 3"},          {"f4", "女性 4"},          {"f5", "女性 5"},
    {"m1", "男性 1"}, {"m2", "男性 2"}, {"m3", "男性 3"},          {"m4", "男性 4"},          {"m5", "男性 5"},
    {"m6", "男性 6"}, {"m7", "男性 7"}, {"grandma", "年配の女性"}, {"grandpa", "年配の男性"},
};

std::vector<std::string> listVariants(const EspeakLibrary& lib)
{
    std::vector<std::string> variants;
    espeak_VOICE spec{};
    spec.languages = "variant";
    const espeak_VOICE** list = lib.espeak_ListVoices(&spec);
    for (std::size_t i = 0; list && list[i]; ++i) {
        const char* id = list[i]->identifier ? list[i]->identifier : "";
        if (std::strncmp(id, "!v/", 3) == 0)
            id += 3;
        if (*id)
            variants.emplace_back(id);
    }
    return variants;
}

// The synthesiser, loaded and initialised by the first caller (the worker's first synthesis or
// the voice dialog), with the variants listed then, before any synthesis: a worker holds the
// synthesiser's lock for as long as its sound waits for the mixer, and the user-interface
// thread must never wait for that.
const Synth& synth()
{
    static const Synth s = [] {
        Synth made;
        const EspeakLibrary* lib = espeakLibrary();
        if (!lib)
            return made;
        // Without DONT_EXIT the library ends the process when its data is missing.
        const int rate = lib->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate != VoiceStream::kSourceRate)
            return made;
        lib->espeak_SetSynthCallback(onSynthesised);
        made.variants = offeredVariants(listVariants(*lib));
        made.lib = lib;
        return made;
    }();
    return s;
}

bool useVoice(const EspeakLibrary& lib, const std::string& name)
{
    if (name == g_voiceInForce)
        return true;
    if (lib.espeak_SetVoiceByName(name.c_str()) != EE_OK)
        return false;
    g_voiceInForce = name;
    return true;
}

} // namespace

std::vector<VoiceVariant> offeredVariants(const std::vector<std::string>& installedIds)
{
    std::vector<VoiceVariant> out;
    for (const auto& [id, name] : kOffered)
        if (std::find(installedIds.begin(), installedIds.end(), id) != installedIds.end())
            out.push_back({id, name});
    return out;
}

VoiceParams VoiceParams::clamped() const
{
    VoiceParams p = *this;
    p.rate = std::clamp(rate, kMinRate, kMaxRate);
    p.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    p.volume = std::clamp(volume, kMinVolume, kMaxVolume);
    return p;
}

std::unique_ptr<EspeakVoice> EspeakVoice::start(const std::string& voice)
{
    if (!espeakLibraryPresent())
        return nullptr;
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(voice));
}

EspeakVoice::EspeakVoice(std::string voice) : voice_(std::move(voice)) {}

EspeakVoice::~EspeakVoice()
{
    {
        std::lock_guard<std::mutex> g(mutex_);
        quit_ = true;
        if (pending_)
            pending_->out->cancel();
        if (running_)
            running_->cancel();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void EspeakVoice::synthesise(std::string text, Transcriber toKana, const VoiceParams& params,
                             std::shared_ptr<VoiceStream> out)
{
    {
        std::lock_guard<std::mutex> g(mutex_);
        if (pending_)
            pending_->out->cancel();
        if (running_)
            running_->cancel();
        pending_ = std::make_unique<Job>(Job{std::move(text), std::move(toKana), params.clamped(), std::move(out)});
        // The worker starts with the first announcement: a run that speaks none keeps no
        // thread for it.
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void EspeakVoice::cancel()
{
    std::lock_guard<std::mutex> g(mutex_);
    if (pending_)
        pending_->out->cancel();
    pending_.reset();
    if (running_)
        running_->cancel();
}

bool EspeakVoice::busy() const
{
    std::lock_guard<std::mutex> g(mutex_);
    return pending_ || running_;
}

bool EspeakVoice::broken() const
{
    std::lock_guard<std::mutex> g(mutex_);
    return broken_;
}

void EspeakVoice::run()
{
    std::unique_lock<std::mutex> lk(mutex_);
    for (;;) {
        wake_.wait(lk, [this] { return quit_ || pending_; });
        if (quit_)
            return;
        std::unique_ptr<Job> job = std::move(pending_);
        running_ = job->out;
        const bool broken = broken_;
        lk.unlock();
        const Outcome outcome = broken ? Outcome::Failed : speakJob(*job);
        job->out->finish();
        job.reset(); // the transcriber and the stream are let go outside the lock
        lk.lock();
        broken_ = broken_ || outcome == Outcome::VoiceLost;
        running_.reset();
    }
}

EspeakVoice::Outcome EspeakVoice::speakJob(const Job& job)
{
    try {
        const std::string kana = job.toKana ? job.toKana(job.text) : job.text;
        if (kana.empty() || job.out->cancelled())
            return Outcome::Done;
        return synthesiseNow(kana, job);
    } catch (const Unusable&) {
        return Outcome::VoiceLost;
    } catch (const std::exception&) {
        return Outcome::Failed;
    }
}

EspeakVoice::Outcome EspeakVoice::synthesiseNow(const std::string& kana, const Job& job)
{
    const Synth& s = synth();
    const EspeakLibrary* lib = s.lib;
    if (!lib)
        return Outcome::VoiceLost;
    std::lock_guard<std::mutex> g(synthLock());
    // Only a variant the voice dialog offers is heard: one kept in the settings from before
    // (a test or robot voice) would speak while the dialog shows the plain voice.
    const bool offered = std::any_of(s.variants.begin(), s.variants.end(),
                                     [&](const VoiceVariant& v) { return v.id == job.params.variant; });
    const std::string wanted = offered ? voice_ + "+" + job.params.variant : voice_;
    if (!useVoice(*lib, wanted) && !useVoice(*lib, voice_))
        return Outcome::VoiceLost;
    lib->espeak_SetParameter(espeakRATE, job.params.rate, 0);
    lib->espeak_SetParameter(espeakPITCH, job.params.pitch, 0);
    lib->espeak_SetParameter(espeakVOLUME, job.params.volume, 0);
    g_target = job.out.get();
    const espeak_ERROR r =
        lib->espeak_Synth(kana.c_str(), kana.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    g_target = nullptr;
    return r == EE_OK || job.out->cancelled() ? Outcome::Done : Outcome::Failed;
}

std::vector<VoiceVariant> EspeakVoice::variants() { return synth().variants; }

} // namespace platform
