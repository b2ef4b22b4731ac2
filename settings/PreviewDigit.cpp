/*
 * Creates the options dialog's preview as an ordinary Q_Degit with a fixed place and starting
 * properties, and recolours it through its setters, keeping no state here.
 */
#include "settings/PreviewDigit.h"

#include "platform/qt/Controls.h"
#include "widgets/PropertyBag.h"

PreviewDigit* makePreviewDigit(QWidget* parent)
{
    auto* d =
        platform::makeControl<Q_Degit>(parent, QStringLiteral("Q_Degit1"), QStringLiteral("123"), {453, 26, 52, 20});
    d->ReadProperties(PropertyBag{{"Value", std::string("123")}, {"UserSet", false}});
    return d;
}

void setPreviewColours(PreviewDigit* digit, uint32_t back, uint32_t base, uint32_t lit)
{
    digit->setBackColor(back);
    digit->setBaseForeColor(base);
    digit->setDegitForeColor(lit);
}
