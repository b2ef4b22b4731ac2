// Letting go of font files' pages: only read-only mappings of font files that hold nothing but
// the file's bytes lose their resident pages, and what they read stays the same.
#include "platform/FontPages.h"

#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using platform::isFontFile;
using platform::releaseFontPages;
using testing_support::TempDir;

namespace {

constexpr std::size_t kPages = 64;

// A file of kPages pages, each filled with its own number.
std::string pagedFile(const TempDir& dir, const std::string& name)
{
    std::string bytes;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t k = 0; k < kPages; ++k)
        bytes.append(page, static_cast<char>('A' + k % 26));
    return dir.write(name, bytes);
}

// The file mapped read-only and every page of it read.
class MappedFile {
public:
    explicit MappedFile(const std::string& path, bool ownPage = false)
    {
        const int fd = ::open(path.c_str(), O_RDONLY);
        size_ = kPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const int prot = ownPage ? PROT_READ | PROT_WRITE : PROT_READ;
        data_ = static_cast<char*>(mmap(nullptr, size_, prot, MAP_PRIVATE, fd, 0));
        ::close(fd);
        if (data_ == MAP_FAILED) {
            data_ = nullptr;
            return;
        }
        if (ownPage) {
            // A page of the process's own in a mapping that is read-only now, as the loader
            // leaves a library's relocated data: dropping it would lose the write.
            data_[0] = '#';
            mprotect(data_, size_, PROT_READ);
        }
        for (std::size_t i = 0; i < size_; i += 512)
            sum_ += static_cast<unsigned char>(data_[i]);
    }
    ~MappedFile()
    {
        if (data_)
            munmap(data_, size_);
    }
    bool mapped() const { return data_ != nullptr; }
    const char* data() const { return data_; }
    std::uint64_t sum() const
    {
        std::uint64_t s = 0;
        for (std::size_t i = 0; i < size_; i += 512)
            s += static_cast<unsigned char>(data_[i]);
        return s;
    }
    std::uint64_t sumAtStart() const { return sum_; }

    // Its resident kB as /proc/self/smaps tells.
    std::size_t residentKb() const
    {
        std::ifstream smaps("/proc/self/smaps");
        std::string line;
        char start[32];
        std::snprintf(start, sizeof start, "%lx-", reinterpret_cast<unsigned long>(data_));
        bool here = false;
        while (std::getline(smaps, line)) {
            if (line.find('-') < line.find(' ') && line.find(':') > line.find(' '))
                here = line.rfind(start, 0) == 0;
            else if (here && line.rfind("Rss:", 0) == 0)
                return std::stoul(line.substr(4));
        }
        return 0;
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::uint64_t sum_ = 0;
};

} // namespace

TEST(FontPages, FontFilesAndTheFontCachesAreKnownByTheirNames)
{
    struct Case {
        const char* path;
        bool font;
    };
    const Case cases[] = {
        {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", true},
        {"/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf", true},
        {"/home/u/.local/share/fonts/FACE.TTC", true},
        {"/var/cache/fontconfig/dd375b27ca4a6075e7b9d0e82bbc4d7b-le64.cache-8", true},
        {"/home/u/.cache/fontconfig/6cc790b63b123a6a96ee260fcdad32a9-le64.cache-9", true},
        // The font library's own code and data: never.
        {"/usr/lib/x86_64-linux-gnu/libfontconfig.so.1.12.0", false},
        {"/usr/lib/x86_64-linux-gnu/libfreetype.so.6.18.3", false},
        {"/etc/fonts/fonts.conf", false},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf (deleted)", false},
        {"/tmp/ttf", false},
        {"[heap]", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isFontFile(c.path), c.font) << c.path;
}

TEST(FontPages, AFontFilesPagesGoAndItReadsTheSameAfter)
{
    const TempDir dir;
    const MappedFile font(pagedFile(dir, "face.ttf"));
    const MappedFile other(pagedFile(dir, "data.bin"));
    ASSERT_TRUE(font.mapped() && other.mapped());
    ASSERT_GT(font.residentKb(), 0u);
    const std::size_t otherKb = other.residentKb();

    EXPECT_GE(releaseFontPages(), kPages * 4096);
    EXPECT_EQ(font.residentKb(), 0u);
    EXPECT_EQ(other.residentKb(), otherKb) << "a file that is no font kept its pages";
    EXPECT_EQ(font.sum(), font.sumAtStart());
    EXPECT_EQ(font.data()[0], 'A');
}

TEST(FontPages, AMappingWithPagesOfItsOwnIsLeftAsItIs)
{
    const TempDir dir;
    const MappedFile font(pagedFile(dir, "face.otf"), true);
    ASSERT_TRUE(font.mapped());
    const std::size_t kb = font.residentKb();
    releaseFontPages();
    EXPECT_EQ(font.data()[0], '#') << "the page written was dropped";
    EXPECT_EQ(font.residentKb(), kb);
}
