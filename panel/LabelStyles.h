#pragma once
// The twelve styles of the ticket-number labels, by style number (the index in the options
// dialog's style list).
#include <array>
#include <string>

constexpr int kLabelStyleCount = 12;

/// The style list's texts in style order, e.g. "1,2,3... 30 （既定の表示）" for style 0.
std::array<std::string, kLabelStyleCount> labelStyleListTexts();
