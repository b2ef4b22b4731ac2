#include "platform/runtime/LoadedLibrary.h"

#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <link.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

bool regularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The folders the dynamic linker searches for the program's libraries, in its order: the
// library path the program started with, the program's run path, the system's folders.
std::vector<std::string> searchFolders()
{
    std::vector<std::string> out;
    void* self = dlopen(nullptr, RTLD_LAZY);
    if (self == nullptr)
        return out;
    Dl_serinfo size{};
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        // Aligned as the record it holds.
        std::vector<Dl_serinfo> buffer(size.dls_size / sizeof(Dl_serinfo) + 1);
        Dl_serinfo* info = buffer.data();
        std::memcpy(info, &size, sizeof size);
        if (dlinfo(self, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                out.emplace_back(info->dls_serpath[i].dls_name);
    }
    dlclose(self);
    return out;
}

// Whether the dynamic linker's cache of the system's libraries (the folders of ld.so.conf) names
// an existing file of that soname. The cache is a table of NUL-ended strings: the sonames and
// the full paths they stand for.
bool inLinkerCache(const std::string& soname)
{
    std::ifstream in("/etc/ld.so.cache", std::ios::binary);
    const std::string cache((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string tail = "/" + soname + '\0';
    for (std::size_t at = cache.find(tail); at != std::string::npos; at = cache.find(tail, at + 1)) {
        const std::size_t nul = cache.rfind('\0', at);
        const std::size_t begin = nul == std::string::npos ? 0 : nul + 1;
        const std::string path = cache.substr(begin, at + tail.size() - 1 - begin);
        if (path.front() == '/' && regularFile(path))
            return true;
    }
    return false;
}

} // namespace

LoadedLibrary::LoadedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

// Without a handle there is nothing to look in: dlsym on a null handle would search the whole
// program instead.
void* LoadedLibrary::address(const char* symbol) const { return handle_ ? dlsym(handle_, symbol) : nullptr; }

bool LoadedLibrary::installed(const char* name)
{
    const std::string n(name);
    if (n.empty())
        return false;
    if (n.find('/') != std::string::npos)
        return regularFile(n);
    for (const std::string& folder : searchFolders())
        if (regularFile(folder + "/" + n))
            return true;
    return inLinkerCache(n);
}

} // namespace platform
