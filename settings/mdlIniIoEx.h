#pragma once
// The settings module: the records the settings file holds. For now only the custom-colour
// block, which the colour chooser works on directly for the whole run.
#include "reslib/ColorDialog.h"

namespace mdlIniIoEx {

/// The colour chooser's custom colours (17 × 32 bits, stored in the settings file as they are);
/// all zero until the settings file says otherwise.
reslib::CustColorBlock& CustColors();

} // namespace mdlIniIoEx
