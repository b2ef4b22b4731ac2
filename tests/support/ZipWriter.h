#pragma once
// Zip archives made for tests and benchmarks: members compressed as publishers pack them.
#include <map>
#include <string>

namespace testing_support {

/// Writes a zip archive at `path` holding the members (name to bytes), deflated. Throws
/// std::runtime_error when it cannot.
void writeZip(const std::string& path, const std::map<std::string, std::string>& members);

} // namespace testing_support
