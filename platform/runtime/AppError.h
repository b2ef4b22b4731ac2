#pragma once
// Run-time errors carry a number and a description, the way the user is shown them
// ("the error's description"), with the texts a Japanese Windows gives for those numbers.
#include <stdexcept>
#include <string>

namespace platform {

namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIO = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidProperty = 380;
inline constexpr int InvalidPicture = 481;
} // namespace err

/// The standard description of an error number; a generic text for numbers not listed.
std::string errorDescription(int number);

/// An error with its number and description, thrown by operations whose caller reports it.
class AppError : public std::runtime_error {
public:
    explicit AppError(int number);
    AppError(int number, const std::string& description);
    int number() const { return number_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string description_;
};

} // namespace platform
