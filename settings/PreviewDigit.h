#pragma once
// The digit-colour preview of the options dialog (Q_Degit1): a segment digit showing "123".
#include "widgets/Q_Degit.h"

#include <cstdint>

using PreviewDigit = Q_Degit;

/// Makes the preview at its place, with its saved properties: "123", no format dialog.
PreviewDigit* makePreviewDigit(QWidget* parent);

/// Shows the three digit colours (background, unlit, lit) on the preview at once.
void setPreviewColours(PreviewDigit* digit, uint32_t back, uint32_t base, uint32_t lit);
