#pragma once
// The one start-up of everything that draws: the program, the window tests, the benchmarks,
// the gallery and the font probe run on the same font rules, style and faces.
#include <QApplication>

#include <memory>

namespace platform {

struct RuntimeOptions {
    /// Runs on the offscreen platform unless QT_QPA_PLATFORM names another (tests, tools).
    bool offscreen = false;
    /// Loads the program's font rules (platform/qt/FontRules.h); off only to show what they change.
    bool fontRules = true;
};

/// Sets up the runtime: the font rules, the application object, the Fusion style, the face
/// substitutions and Qt's own texts in Japanese. argc and argv must outlive the application object.
std::unique_ptr<QApplication> startRuntime(int& argc, char** argv, const RuntimeOptions& options = {});

} // namespace platform
