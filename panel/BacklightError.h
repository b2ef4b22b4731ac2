#pragma once
// The message of the backlight switch when a panel picture cannot be looked up or loaded.
#include <string>

/// "エラーです。", the error number and, for the numbers it knows, what went wrong.
std::string backlightErrorText(int number);
