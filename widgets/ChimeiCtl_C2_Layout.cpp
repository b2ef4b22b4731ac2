// Laying a stop name out on the strip.
#include "widgets/ChimeiCtl_C2.h"

#include "reslib/ByteText.h"
#include "widgets/ChimeiLayout.h"

#include <algorithm>

void ChimeiCtl_C2::SetChimei(const std::string& strText)
{
    // A new name ends the running scroll first, so that scrolls never nest.
    endScroll();
    picture1_->setBackColor(BackColor());
    picture2_->setBackColor(BackColor());
    if (strText.empty()) {
        setAccessibleName(objectName());
        return;
    }
    picture1_->setGeometry(0, -1, kChimeiDisplayWidth, kHeight);

    const int32_t n = reslib::LenB_ASCII(strText);
    const bool prefix = TsugiwaMode_ != 0;
    const ChimeiLayout layout = chimeiLayout(n, prefix);
    if (layout.stripWidth != kChimeiDisplayWidth)
        picture1_->resize(std::min(layout.stripWidth, kMaxStripWidth), kHeight);
    if (prefix)
        DrawTsugiwa();
    // Only the bytes that can reach the strip are cut into pieces: a name of any length
    // costs no more than the widest strip.
    const int32_t reach = 2 * (kMaxStripWidth / kChimeiCellPitch + 4);
    const std::string shown = n > reach ? reslib::MidB_ASCII(strText, 1, reach) : strText;
    int32_t y = 0;
    for (int i = 1; i <= layout.count; ++i) {
        int32_t x = layout.firstX + layout.step * (i - 1);
        // Pieces past the strip would draw nowhere, and so would every later one.
        if (x >= picture1_->width() && layout.step > 0)
            break;
        // Pieces past the end of the name are empty.
        std::string piece = 2 * i - 1 <= n ? reslib::MidB_ASCII(shown, 2 * i - 1, 2) : std::string();
        DrawDot54(x, y, piece);
    }
    setAccessibleName(QString::fromStdString((prefix ? std::string("次は") : std::string()) + strText));
    picture1_->update();
    picture2_->update();

    StopScroll_ = true;
    if (layout.scrolls)
        startScroll();
}
