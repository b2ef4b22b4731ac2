#pragma once
// Runs the tests of a test program so that no test hands a double on to the next. Every slot of
// platform::services() and reslib::dialogs() must be empty when the program starts and when each
// test ends (a double belongs in a platform::Override inside the test); a slot that is not is
// named, emptied, and the run fails.

namespace testing_support {

/// RUN_ALL_TESTS with the guard; call after InitGoogleTest. Non-zero when a test failed or a
/// double was left behind.
int runAllTests();

} // namespace testing_support
