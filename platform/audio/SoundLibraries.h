#pragma once
// The synthesiser, sound-file and MP3 libraries, loaded when the first file is decoded instead of at
// start-up: a run that plays no sound never maps them and the two dozen libraries they bring
// (sound servers, codecs). Each table holds the functions this program calls, taken from the
// library's own header, so that a call reads as in the library's documentation.
#include <fluidsynth.h>
#include <mpg123.h>
#include <sndfile.h>

namespace platform {

struct FluidSynthLibrary {
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_is_soundfont) fluid_is_soundfont;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_system_reset) fluid_synth_system_reset;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_get_total_ticks) fluid_player_get_total_ticks;
    decltype(&::fluid_player_get_current_tick) fluid_player_get_current_tick;
    /// From the OpenMP runtime the synthesiser brings; null when it has none.
    void (*omp_set_num_threads)(int);
};

struct SndFileLibrary {
    decltype(&::sf_open_fd) sf_open_fd;
    decltype(&::sf_close) sf_close;
    decltype(&::sf_readf_short) sf_readf_short;
    decltype(&::sf_readf_float) sf_readf_float;
    decltype(&::sf_error) sf_error;
};

struct Mpg123Library {
    decltype(&::mpg123_init) mpg123_init;
    decltype(&::mpg123_new) mpg123_new;
    decltype(&::mpg123_delete) mpg123_delete;
    decltype(&::mpg123_param) mpg123_param;
    decltype(&::mpg123_format_none) mpg123_format_none;
    decltype(&::mpg123_format) mpg123_format;
    decltype(&::mpg123_open_fd) mpg123_open_fd;
    decltype(&::mpg123_getformat) mpg123_getformat;
    decltype(&::mpg123_read) mpg123_read;
    decltype(&::mpg123_close) mpg123_close;
};

/// The synthesiser, loaded at the first call; nullptr when it cannot be loaded.
const FluidSynthLibrary* fluidSynthLibrary();
/// The sound-file library, loaded at the first call; nullptr when it cannot be loaded.
const SndFileLibrary* sndFileLibrary();
/// The MP3 decoder, loaded (and initialised) at the first call; nullptr when it cannot be loaded.
const Mpg123Library* mpg123Library();

} // namespace platform
