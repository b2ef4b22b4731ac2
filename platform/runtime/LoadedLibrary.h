#pragma once
// A shared library opened with dlopen when first needed instead of linked: a run that never
// uses it never maps it, nor the libraries it brings.
namespace platform {

class LoadedLibrary {
public:
    /// Opens the library by file name (searched as the dynamic linker searches) or by path.
    explicit LoadedLibrary(const char* name);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }

    /// Sets fn to the library's function of that name; false (and fn null) when it has none.
    template <typename Fn>
    bool bind(Fn& fn, const char* symbol) const
    {
        fn = reinterpret_cast<Fn>(address(symbol));
        return fn != nullptr;
    }

private:
    void* address(const char* symbol) const;

    void* handle_; // kept until the process ends: code of it may run until then
};

} // namespace platform

/// Binds the member of a function table to the library's function of the same name.
#define TVN_BIND(lib, table, name) (lib).bind((table).name, #name)
