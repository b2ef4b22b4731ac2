#pragma once
// A shared library opened with dlopen when first needed instead of linked: a run that never
// uses it never maps it, nor the libraries it brings. Libraries are named by their sonames,
// which the build reads from the libraries it found beside the headers the function tables are
// typed from (cmake/LibrarySoname.cmake), so that the program loads whichever copy of that ABI
// the machine it runs on has, wherever the dynamic linker finds it.
namespace platform {

class LoadedLibrary {
public:
    /// Opens the library by soname (searched as the dynamic linker searches) or by path.
    explicit LoadedLibrary(const char* name);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }

    /// Sets fn to the library's function of that name, looked up in the library and the
    /// libraries it brings; false (and fn null) when they have none or the library is missing.
    template <typename Fn>
    bool bind(Fn& fn, const char* symbol) const
    {
        fn = reinterpret_cast<Fn>(address(symbol));
        return fn != nullptr;
    }

    /// Whether opening the library would find it (a path: a file there; a soname: in the
    /// folders the dynamic linker searches, or its cache of the system's libraries), without
    /// loading it.
    static bool installed(const char* name);

private:
    void* address(const char* symbol) const;

    void* handle_; // kept until the process ends: code of it may run until then
};

/// The whole table or none: fills `table` with bindAll(lib, table), which binds its members
/// and says whether every function the program cannot do without was found. nullptr, and the
/// table emptied, when the library is missing or lacks one, so that no caller meets a table
/// half filled.
template <class Table, class BindAll>
const Table* bindTable(const LoadedLibrary& lib, Table& table, BindAll bindAll)
{
    if (lib.loaded() && bindAll(lib, table))
        return &table;
    table = Table{};
    return nullptr;
}

} // namespace platform

/// Binds the member of a function table to the library's function of the same name.
#define TVN_BIND(lib, table, name) (lib).bind((table).name, #name)
