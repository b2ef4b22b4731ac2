#pragma once
// Files of the source tree, for tests that read the samples.
#include <string>

namespace testing_support {

/// The path of `relative` in the source tree (every test program is built knowing where it is).
inline std::string sourcePath(const std::string& relative) { return std::string(TVN_SOURCE_DIR) + "/" + relative; }

} // namespace testing_support
