#pragma once
// The font system's rules for the Japanese faces that the LED display samples: the font's own
// hinting on and the autohinter off, whatever a user's own font configuration says, so that
// every glyph rasterises to the same dots on every machine.

namespace platform {

/// Loads the rules; call once before the application object is created.
void loadFontRules();

} // namespace platform
