// Laying a stop name out on the strip.
#include "widgets/ChimeiCtl_C2.h"

#include "platform/text/ShiftJis.h"
#include "widgets/ChimeiLayout.h"
#include "widgets/FullWidth.h"

#include <algorithm>
#include <cstdint>
#include <vector>

void ChimeiCtl_C2::SetChimei(const std::string& strText)
{
    // A new name ends the running scroll first, so that scrolls never nest.
    endScroll();
    picture1_->setBackColor(BackColor());
    picture2_->setBackColor(BackColor());
    if (strText.empty()) {
        setAccessibleName(objectName());
        emit Drawn();
        return;
    }
    picture1_->setGeometry(0, -1, kChimeiDisplayWidth, kHeight);

    // Widened first, so that every character with a full-width form is one piece of its own.
    const std::string name = toFullWidth(strText);
    const std::string sjis = platform::toShiftJis(name);
    const auto n = static_cast<int32_t>(std::min<size_t>(sjis.size(), INT32_MAX));
    const bool prefix = TsugiwaMode_ != 0;
    const ChimeiLayout layout = chimeiLayout(n, prefix);
    if (layout.stripWidth != kChimeiDisplayWidth)
        picture1_->resize(std::min(layout.stripWidth, kMaxStripWidth), kHeight);
    if (prefix)
        DrawTsugiwa();
    // Only the pieces that can reach the strip are cut: a name of any length costs no more
    // than the widest strip.
    const std::vector<std::string> pieces =
        chimeiPieces(sjis, static_cast<size_t>(kMaxStripWidth / kChimeiCellPitch + 4));
    int32_t y = 0;
    for (int i = 1; i <= layout.count; ++i) {
        int32_t x = layout.firstX + layout.step * (i - 1);
        // Pieces past the strip would draw nowhere, and so would every later one.
        if (x >= picture1_->width() && layout.step > 0)
            break;
        // Pieces past the end of the name are empty.
        const auto at = static_cast<size_t>(i - 1);
        std::string piece = at < pieces.size() ? platform::fromShiftJis(pieces[at]) : std::string();
        DrawDot54(x, y, piece);
    }
    setAccessibleName(QString::fromStdString((prefix ? std::string("次は") : std::string()) + name));
    picture1_->update();
    picture2_->update();
    emit Drawn();

    StopScroll_ = true;
    if (layout.scrolls)
        startScroll();
}
