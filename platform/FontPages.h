#pragma once
// The pages of font files that the process has mapped. The font library maps each face's file
// whole and the system maps sixteen pages around every one it reads: a few dozen glyphs and
// their tables keep megabytes of a Japanese face mapped. Once the windows are drawn their
// glyphs are in the toolkit's glyph cache, and those pages can be let go: the file's bytes stay
// where they are, and a later read (a glyph not drawn yet) maps its pages again from the
// system's file cache.
#include <cstddef>
#include <string_view>

namespace platform {

/// Whether a mapped file's path is a font file or the font system's cache of the fonts.
bool isFontFile(std::string_view path);

/// Lets go of the resident pages of every read-only mapping, of a file isFontFile names, that
/// holds nothing but the file's own pages; the bytes that were resident.
std::size_t releaseFontPages();

} // namespace platform
