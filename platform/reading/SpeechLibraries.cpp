#include "platform/reading/SpeechLibraries.h"

#include "platform/files/FileLookup.h"
#include "platform/runtime/LoadedLibrary.h"

#include <string>

namespace platform {
namespace {

// The ABI versions the headers describe, in the folder the build found them in.
const std::string kMecabFile = std::string(TVN_MECAB_LIBRARY_DIR) + "/libmecab.so.2";
const std::string kEspeakFile = std::string(TVN_ESPEAK_LIBRARY_DIR) + "/libespeak-ng.so.1";

const MecabLibrary* loadMecab()
{
    static const LoadedLibrary lib(kMecabFile.c_str());
    static MecabLibrary f{};
    if (!lib.loaded())
        return nullptr;
    const bool all =
        TVN_BIND(lib, f, mecab_new) && TVN_BIND(lib, f, mecab_destroy) && TVN_BIND(lib, f, mecab_sparse_tonode2);
    return all ? &f : nullptr;
}

const EspeakLibrary* loadEspeak()
{
    static const LoadedLibrary lib(kEspeakFile.c_str());
    static EspeakLibrary f{};
    if (!lib.loaded())
        return nullptr;
    const bool all = TVN_BIND(lib, f, espeak_Initialize) && TVN_BIND(lib, f, espeak_SetSynthCallback)
                     && TVN_BIND(lib, f, espeak_ListVoices) && TVN_BIND(lib, f, espeak_SetVoiceByName)
                     && TVN_BIND(lib, f, espeak_SetParameter) && TVN_BIND(lib, f, espeak_Synth);
    return all ? &f : nullptr;
}

} // namespace

bool mecabLibraryPresent() { return findsOrdinaryFile(kMecabFile); }

bool espeakLibraryPresent() { return findsOrdinaryFile(kEspeakFile); }

const MecabLibrary* mecabLibrary()
{
    static const MecabLibrary* f = loadMecab();
    return f;
}

const EspeakLibrary* espeakLibrary()
{
    static const EspeakLibrary* f = loadEspeak();
    return f;
}

} // namespace platform
