/*
 * Turns a sound file's path into a decoder choice in two steps, soundExtension and then
 * soundKindFor, and builds channel aliases by plain joining.
 */
#include "sound/SoundRules.h"

std::string channelAlias(std::string_view exeBaseName, std::string_view suffix)
{
    std::string alias(exeBaseName);
    alias += suffix;
    return alias;
}

std::string soundExtension(std::string_view path)
{
    // Characters, not bytes: step back over UTF-8 continuation bytes.
    std::size_t start = path.size();
    // In "あmp" the third step goes back over all three bytes of "あ" instead of splitting it. A
    // shorter path is taken whole.
    for (int chars = 0; chars < 3 && start > 0; ++chars) {
        --start;
        while (start > 0 && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80)
            --start;
    }
    std::string ext(path.substr(start));
    for (char& c : ext)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const auto first = ext.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = ext.find_last_not_of(' ');
    return ext.substr(first, last - first + 1);
}

std::optional<platform::SoundKind> soundKindFor(std::string_view extension)
{
    // The comparison is case-sensitive, so it relies on soundExtension's upper-casing.
    if (extension == "WAV")
        return platform::SoundKind::Wave;
    if (extension == "MP3")
        return platform::SoundKind::Mpeg;
    if (extension == "MID")
        return platform::SoundKind::Sequencer;
    return std::nullopt;
}
