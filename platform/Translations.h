#pragma once
// Qt's own texts (the choosers, the standard buttons) in Japanese, whatever the user's locale:
// the program's own texts are Japanese, and a dialog must not read in another language.

namespace platform {

/// Loads Qt's Japanese translations into the application; call once, after the application
/// object exists. False when the translations are not installed (Qt's texts then stay English).
bool installQtTranslations();

} // namespace platform
