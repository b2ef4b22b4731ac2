#include "panel/LabelStyles.h"

namespace {

struct StyleText {
    const char* prefix;
    int lastNumber;
};

// The list text is the prefix, then the last number shown with a leading space.
constexpr StyleText kStyles[kLabelStyleCount] = {
    {"1,2,3...", 30},          {"0,1,2...", 29},          {"「なし」、1,2...", 29},   {"「なし」、2,3...", 30},
    {"「無券」、1,2...", 29},   {"「無券」、2,3...", 30},   {"「券なし」、1,2...", 29}, {"「券なし」、2,3...", 30},
    {"「券無し」、1,2...", 29}, {"「券無し」、2,3...", 30}, {"(無地)、1,2...", 29},     {"(無地)、2,3...", 30},
};

} // namespace

std::array<std::string, kLabelStyleCount> labelStyleListTexts()
{
    std::array<std::string, kLabelStyleCount> texts;
    for (int s = 0; s < kLabelStyleCount; ++s) {
        std::string t = kStyles[s].prefix;
        t += ' ';
        t += std::to_string(kStyles[s].lastNumber);
        if (s == 0)
            t += " （既定の表示）"; // marks the default style
        texts[static_cast<size_t>(s)] = std::move(t);
    }
    return texts;
}
