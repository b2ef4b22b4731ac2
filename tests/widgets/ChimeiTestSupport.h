#pragma once
// Pictures of what the stop-name display should show, built from single pieces drawn on
// controls of their own.
#include "widgets/ChimeiCtl_C2.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

/// The strip of a fresh control after one DrawDot54 of `piece` at (0, 0), set up by `setup`.
QImage piecePattern(const std::string& piece, const std::function<void(ChimeiCtl_C2&)>& setup = {});

/// The prefix pattern of a fresh control with the given settings.
QImage prefixPattern(const std::function<void(ChimeiCtl_C2&)>& setup);

/// A strip of `width` in the background colour with the non-background pixels of each
/// pattern copied in at its x.
QImage compose(int width, uint32_t back, const std::vector<std::pair<int, QImage>>& placed);

/// The (x, y) of every pixel of a colour other than `back`.
std::vector<std::pair<int, int>> inkOf(const QImage& img, uint32_t back);

} // namespace testing_support
