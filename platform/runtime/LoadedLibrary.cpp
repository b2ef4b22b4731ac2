#include "platform/runtime/LoadedLibrary.h"

#include <dlfcn.h>

namespace platform {

LoadedLibrary::LoadedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

void* LoadedLibrary::address(const char* symbol) const { return handle_ ? dlsym(handle_, symbol) : nullptr; }

} // namespace platform
