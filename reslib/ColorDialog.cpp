#include "reslib/ColorDialog.h"

#include "platform/qt/DialogFrame.h"
#include "platform/qt/VbColor.h"
#include "reslib/Dialogs.h"

#include <QColorDialog>

namespace reslib {
namespace {
constexpr int kCustomCount = 16;

// The block's values may carry bits beyond 0x00BBGGRR; they stay as they were unless the user
// changed that custom colour.
void loadCustomColours(const CustColorBlock& block)
{
    for (int i = 0; i < kCustomCount && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, platform::fromVbColor(block[static_cast<size_t>(i)] & 0xFFFFFFu));
}

void storeCustomColours(CustColorBlock& block)
{
    for (int i = 0; i < kCustomCount && i < QColorDialog::customCount(); ++i) {
        uint32_t& v = block[static_cast<size_t>(i)];
        const uint32_t now = platform::toVbColor(QColorDialog::customColor(i));
        if (now != (v & 0xFFFFFFu))
            v = now;
    }
}
} // namespace

int Vemo3ChooseColor(QWidget* owner, uint32_t& colour, CustColorBlock& custColors)
{
    if (const auto& fake = dialogs().color)
        return fake(owner, colour, custColors);
    // The custom colours live in the chooser process-wide; they are the block's for this call.
    loadCustomColours(custColors);
    QColorDialog dlg(platform::fromVbColor(colour & 0xFFFFFFu), owner);
    dlg.setOption(QColorDialog::DontUseNativeDialog, true);
    platform::frameDialog(&dlg, owner);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    colour = platform::toVbColor(dlg.selectedColor());
    storeCustomColours(custColors);
    return 1;
}

} // namespace reslib
