#include "settings/PreviewDigit.h"

#include "platform/Controls.h"
#include "widgets/PropertyBag.h"

PreviewDigit* makePreviewDigit(QWidget* parent)
{
    auto* d = new Q_Degit(parent);
    platform::nameControl(d, QStringLiteral("Q_Degit1"), QStringLiteral("123"));
    platform::place(d, 453, 26, 52, 20);
    d->ReadProperties(PropertyBag{{"Value", std::string("123")}, {"UserSet", false}});
    return d;
}

void setPreviewColours(PreviewDigit* digit, uint32_t back, uint32_t base, uint32_t lit)
{
    digit->setBackColor(back);
    digit->setBaseForeColor(base);
    digit->setDegitForeColor(lit);
}
