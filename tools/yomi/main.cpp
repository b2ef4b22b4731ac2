// tvn-yomi: the kana the announcement voice is given, for checking readings without listening.
#include "platform/reading/KanaReader.h"
#include "tools/yomi/YomiTool.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    const auto reader = platform::KanaReader::open();
    if (!reader) {
        std::fprintf(stderr, "tvn-yomi: the word analyser or its dictionary %s is not installed\n",
                     platform::KanaReader::kDefaultDictionary);
        return 1;
    }
    std::ios::sync_with_stdio(false);
    return yomi::run(std::vector<std::string>(argv + 1, argv + argc), *reader, std::cin, std::cout, std::cerr);
}
