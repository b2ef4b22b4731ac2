#pragma once
// The word analyser and the synthesiser, loaded when the first announcement is read instead of
// at start-up: a run that speaks nothing never maps them, their dictionaries, nor the sound
// libraries the synthesiser brings. Each table holds the functions this program calls, taken
// from the library's own header.
#include <espeak-ng/speak_lib.h>
#include <mecab.h>

namespace platform {

struct MecabLibrary {
    decltype(&::mecab_new) mecab_new;
    decltype(&::mecab_destroy) mecab_destroy;
    decltype(&::mecab_sparse_tonode2) mecab_sparse_tonode2;
};

struct EspeakLibrary {
    decltype(&::espeak_Initialize) espeak_Initialize;
    decltype(&::espeak_SetSynthCallback) espeak_SetSynthCallback;
    decltype(&::espeak_ListVoices) espeak_ListVoices;
    decltype(&::espeak_SetVoiceByName) espeak_SetVoiceByName;
    decltype(&::espeak_SetParameter) espeak_SetParameter;
    decltype(&::espeak_Synth) espeak_Synth;
};

/// Whether the word analyser's library is installed; nothing is loaded.
bool mecabLibraryPresent();
/// Whether the synthesiser's library is installed; nothing is loaded.
bool espeakLibraryPresent();
/// The word analyser, loaded at the first call; nullptr when it cannot be loaded.
const MecabLibrary* mecabLibrary();
/// The synthesiser, loaded at the first call; nullptr when it cannot be loaded.
const EspeakLibrary* espeakLibrary();

} // namespace platform
