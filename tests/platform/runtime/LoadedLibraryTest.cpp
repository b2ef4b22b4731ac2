// The loader opens a library by soname where the dynamic linker finds it, binds its functions
// and those of the libraries it brings, and gives the whole table of a library or none.
#include "platform/runtime/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using platform::LoadedLibrary;

namespace {

// Built beside this test program, found through the library path ctest runs it with
// (tests/platform/runtime/CMakeLists.txt).
constexpr const char* kProbe = TVN_PROBE_SONAME;
constexpr const char* kShelf = TVN_SHELF_SONAME; // only ever asked about, never opened
constexpr const char* kNone = "libtvn-no-such-library.so.0";

struct ProbeLibrary {
    int (*tvn_probe_answer)();
    /// From the library the probe brings.
    int (*tvn_probe_dependency_answer)();
    /// In no library.
    int (*tvn_probe_missing)();
};

int stale() { return -1; }

TEST(LoadedLibrary, BindsItsFunctionsAndThoseOfTheLibrariesItBrings)
{
    const LoadedLibrary lib(kProbe);
    ASSERT_TRUE(lib.loaded()) << kProbe << ": run through ctest, which puts its folder in LD_LIBRARY_PATH";
    ProbeLibrary f{};
    ASSERT_TRUE(TVN_BIND(lib, f, tvn_probe_answer));
    EXPECT_EQ(f.tvn_probe_answer(), 42);
    ASSERT_TRUE(TVN_BIND(lib, f, tvn_probe_dependency_answer));
    EXPECT_EQ(f.tvn_probe_dependency_answer(), 7);
    // Opened for itself: its names stay out of the program's own.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "tvn_probe_answer"), nullptr);
}

TEST(LoadedLibrary, AFunctionNotFoundBindsNull)
{
    struct Case { const char* library; const char* symbol; };
    const Case cases[] = {
        {kProbe, "tvn_probe_missing"},
        {kNone, "tvn_probe_answer"},
        {kNone, "malloc"}, // the program has one: a missing library must not look in the program
    };
    for (const Case& c : cases) {
        const LoadedLibrary lib(c.library);
        int (*fn)() = stale;
        EXPECT_FALSE(lib.bind(fn, c.symbol)) << c.library << " " << c.symbol;
        EXPECT_EQ(fn, nullptr) << c.library << " " << c.symbol;
    }
    EXPECT_FALSE(LoadedLibrary(kNone).loaded());
}

TEST(LoadedLibrary, GivesTheWholeTableOrNone)
{
    const LoadedLibrary lib(kProbe);
    ProbeLibrary f{};
    // A function the program cannot do without is missing: no table, and nothing left in it.
    const auto needsMissing = [](const LoadedLibrary& l, ProbeLibrary& t) {
        TVN_BIND(l, t, tvn_probe_dependency_answer);
        return TVN_BIND(l, t, tvn_probe_answer) && TVN_BIND(l, t, tvn_probe_missing);
    };
    EXPECT_EQ(platform::bindTable(lib, f, needsMissing), nullptr);
    EXPECT_EQ(f.tvn_probe_answer, nullptr);
    EXPECT_EQ(f.tvn_probe_dependency_answer, nullptr);

    // Only an optional one is missing: the table, that one null.
    const auto optionalMissing = [](const LoadedLibrary& l, ProbeLibrary& t) {
        TVN_BIND(l, t, tvn_probe_missing);
        return TVN_BIND(l, t, tvn_probe_answer) && TVN_BIND(l, t, tvn_probe_dependency_answer);
    };
    const ProbeLibrary* table = platform::bindTable(lib, f, optionalMissing);
    ASSERT_EQ(table, &f);
    EXPECT_EQ(table->tvn_probe_answer(), 42);
    EXPECT_EQ(table->tvn_probe_missing, nullptr);

    // No library: no table, whatever the binding would say.
    const LoadedLibrary none(kNone);
    EXPECT_EQ(platform::bindTable(none, f, [](const LoadedLibrary&, ProbeLibrary&) { return true; }), nullptr);
}

TEST(LoadedLibrary, SaysWhetherALibraryIsInstalledWithoutLoadingIt)
{
    EXPECT_TRUE(LoadedLibrary::installed(kShelf)); // in the library path
    EXPECT_EQ(dlopen(kShelf, RTLD_LAZY | RTLD_NOLOAD), nullptr) << "asking loaded it";
    EXPECT_TRUE(LoadedLibrary::installed("libc.so.6")); // in the system's folders
    EXPECT_TRUE(LoadedLibrary::installed(TVN_SHELF_FILE));
    for (const char* missing : {kNone, "", "/nonexistent/libtvn_probe_shelf.so.1", "/tmp"})
        EXPECT_FALSE(LoadedLibrary::installed(missing)) << missing;
}

} // namespace
