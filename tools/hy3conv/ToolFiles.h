#pragma once
// Whole-file reading and all-or-nothing writing for the command-line tools.
#include <stdexcept>
#include <string>

namespace farecsv {

/// A file that could not be read or written, with the reason in the message.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole contents of a file; throws FileError.
std::string readFileBytes(const std::string& path);

/// Replaces the file at `path` by the bytes as the program saves its own files: `path` holds
/// either its old contents or all of the new ones. Throws FileError and leaves no temporary
/// file behind.
void writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace farecsv
