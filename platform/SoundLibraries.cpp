/*
 * Binds FluidSynth, libsndfile and mpg123 at run time and hands out a table of function pointers
 * for each, or null when the library or a function it must have cannot be found. Each public
 * function runs its loader on first use and keeps the answer in a static, so a failure is not
 * tried again. Callers test the pointer once, then call through the table.
 */
#include "platform/SoundLibraries.h"

#include "platform/LoadedLibrary.h"

namespace platform {
namespace {

// The ABI versions the headers describe.
constexpr const char* kFluidSynthName = "libfluidsynth.so.3";
constexpr const char* kSndFileName = "libsndfile.so.1";
constexpr const char* kMpg123Name = "libmpg123.so.0";

const FluidSynthLibrary* loadFluidSynth()
{
    // Static like the table, so that the library stays loaded while callers use the pointers taken
    // from it.
    static const LoadedLibrary lib(kFluidSynthName);
    static FluidSynthLibrary f{};
    if (!lib.loaded())
        return nullptr;
    // The chain stops at the first missing function and leaves the later entries null, so a
    // half-filled table must not be handed out.
    const bool all = TVN_BIND(lib, f, fluid_set_log_function) && TVN_BIND(lib, f, new_fluid_settings) &&
                     TVN_BIND(lib, f, delete_fluid_settings) && TVN_BIND(lib, f, fluid_settings_setnum) &&
                     TVN_BIND(lib, f, fluid_settings_setint) && TVN_BIND(lib, f, fluid_settings_setstr) &&
                     TVN_BIND(lib, f, new_fluid_synth) && TVN_BIND(lib, f, delete_fluid_synth) &&
                     TVN_BIND(lib, f, fluid_is_soundfont) && TVN_BIND(lib, f, fluid_synth_sfload) &&
                     TVN_BIND(lib, f, fluid_synth_system_reset) && TVN_BIND(lib, f, fluid_synth_write_float) &&
                     TVN_BIND(lib, f, new_fluid_player) && TVN_BIND(lib, f, delete_fluid_player) &&
                     TVN_BIND(lib, f, fluid_player_add_mem) && TVN_BIND(lib, f, fluid_player_play) &&
                     TVN_BIND(lib, f, fluid_player_stop) && TVN_BIND(lib, f, fluid_player_get_status) &&
                     TVN_BIND(lib, f, fluid_player_get_total_ticks) &&
                     TVN_BIND(lib, f, fluid_player_get_current_tick);
    // Found among the synthesiser's own dependencies, when it was built with OpenMP.
    TVN_BIND(lib, f, omp_set_num_threads);
    // omp_set_num_threads has no part in `all`: its user must test that entry for null before
    // calling it.
    return all ? &f : nullptr;
}

const SndFileLibrary* loadSndFile()
{
    static const LoadedLibrary lib(kSndFileName);
    static SndFileLibrary f{};
    if (!lib.loaded())
        return nullptr;
    const bool all = TVN_BIND(lib, f, sf_open_fd) && TVN_BIND(lib, f, sf_close) && TVN_BIND(lib, f, sf_readf_short) &&
                     TVN_BIND(lib, f, sf_readf_float) && TVN_BIND(lib, f, sf_error);
    return all ? &f : nullptr;
}

const Mpg123Library* loadMpg123()
{
    static const LoadedLibrary lib(kMpg123Name);
    static Mpg123Library f{};
    if (!lib.loaded())
        return nullptr;
    const bool all = TVN_BIND(lib, f, mpg123_init) && TVN_BIND(lib, f, mpg123_new) && TVN_BIND(lib, f, mpg123_delete) &&
                     TVN_BIND(lib, f, mpg123_param) && TVN_BIND(lib, f, mpg123_format_none) &&
                     TVN_BIND(lib, f, mpg123_format) && TVN_BIND(lib, f, mpg123_open_fd) &&
                     TVN_BIND(lib, f, mpg123_getformat) && TVN_BIND(lib, f, mpg123_read) && TVN_BIND(lib, f, mpg123_close);
    // `all` is tested first because mpg123_init is itself a bound entry. A failed init counts as a
    // missing library.
    if (!all || f.mpg123_init() != MPG123_OK)
        return nullptr;
    return &f;
}

} // namespace

const FluidSynthLibrary* fluidSynthLibrary()
{
    // Threads arriving together wait here until one of them has run the loader.
    static const FluidSynthLibrary* f = loadFluidSynth();
    return f;
}

const SndFileLibrary* sndFileLibrary()
{
    static const SndFileLibrary* f = loadSndFile();
    return f;
}

const Mpg123Library* mpg123Library()
{
    static const Mpg123Library* f = loadMpg123();
    return f;
}

} // namespace platform
