/*
 * Opens the two speech libraries on demand and hands out tables of their functions. The first call
 * of an accessor runs its loader and keeps the answer, so a failed load is not tried again in the
 * same process. The presence checks look for the same sonames without loading anything.
 */
#include "platform/reading/SpeechLibraries.h"

#include "platform/files/FileLookup.h"
#include "platform/runtime/LoadedLibrary.h"

#include <string>

namespace platform {
namespace {

// The sonames of the libraries the build found beside the headers (platform/reading/CMakeLists.txt).
const std::string kMecabFile = TVN_MECAB_SONAME;
const std::string kEspeakFile = TVN_ESPEAK_SONAME;

const MecabLibrary* loadMecab()
{
    static const LoadedLibrary lib(kMecabFile.c_str());
    // Static because callers keep a pointer to the table after the return.
    static MecabLibrary f{};
    if (!lib.loaded())
        return nullptr;
    // The chain stops at the first function not found and leaves the later members null, so the
    // table is handed out only when every one was bound.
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

bool mecabLibraryPresent() { return LoadedLibrary::installed(kMecabFile.c_str()); }

bool espeakLibraryPresent() { return LoadedLibrary::installed(kEspeakFile.c_str()); }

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
