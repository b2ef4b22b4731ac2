/*
 * Loads three audio libraries on demand and hands out a table of function pointers for each. An
 * accessor names its library and passes a bind function to bindTable, whose result it keeps in a
 * function-local static. The first call therefore does the loading, concurrent first calls wait
 * for it, and later calls return the same pointer, a null one included. Callers must test for null
 * before they use a table.
 */
#include "platform/audio/SoundLibraries.h"

#include "platform/runtime/LoadedLibrary.h"

namespace platform {
namespace {

// The sonames of the libraries the build found beside the headers (platform/audio/CMakeLists.txt).
constexpr const char* kFluidSynthName = TVN_FLUIDSYNTH_SONAME;
constexpr const char* kSndFileName = TVN_SNDFILE_SONAME;
constexpr const char* kMpg123Name = TVN_MPG123_SONAME;

// The && chain stops at the first function that does not bind, so a false result can leave the
// table partly filled.
bool bindFluidSynth(const LoadedLibrary& lib, FluidSynthLibrary& f)
{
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
    // The OpenMP entry has no say in the result: a synthesiser without it still counts as loaded,
    // and callers test that one pointer for null.
    return all;
}

bool bindSndFile(const LoadedLibrary& lib, SndFileLibrary& f)
{
    return TVN_BIND(lib, f, sf_open_fd) && TVN_BIND(lib, f, sf_close) && TVN_BIND(lib, f, sf_readf_short) &&
           TVN_BIND(lib, f, sf_readf_float) && TVN_BIND(lib, f, sf_error);
}

bool bindMpg123(const LoadedLibrary& lib, Mpg123Library& f)
{
    // The initialisation comes last because it is called through a pointer bound earlier in the
    // chain. If it fails, the whole library counts as unavailable.
    return TVN_BIND(lib, f, mpg123_init) && TVN_BIND(lib, f, mpg123_new) && TVN_BIND(lib, f, mpg123_delete) &&
           TVN_BIND(lib, f, mpg123_param) && TVN_BIND(lib, f, mpg123_format_none) &&
           TVN_BIND(lib, f, mpg123_format) && TVN_BIND(lib, f, mpg123_open_fd) &&
           TVN_BIND(lib, f, mpg123_getformat) && TVN_BIND(lib, f, mpg123_read) && TVN_BIND(lib, f, mpg123_close) &&
           f.mpg123_init() == MPG123_OK;
}

} // namespace

const FluidSynthLibrary* fluidSynthLibrary()
{
    // Static like the table, whose pointers lead into this library's code. The three statics are
    // initialised in the order written, and the last needs the first two.
    static const LoadedLibrary lib(kFluidSynthName);
    static FluidSynthLibrary table{};
    static const FluidSynthLibrary* f = bindTable(lib, table, bindFluidSynth);
    return f;
}

const SndFileLibrary* sndFileLibrary()
{
    static const LoadedLibrary lib(kSndFileName);
    static SndFileLibrary table{};
    static const SndFileLibrary* f = bindTable(lib, table, bindSndFile);
    return f;
}

const Mpg123Library* mpg123Library()
{
    static const LoadedLibrary lib(kMpg123Name);
    static Mpg123Library table{};
    // This initialiser runs once, and so does the mpg123_init call inside bindMpg123.
    static const Mpg123Library* f = bindTable(lib, table, bindMpg123);
    return f;
}

} // namespace platform
