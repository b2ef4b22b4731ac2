#pragma once
// Runs the tests of a test program so that no test hands a double on to the next: a test that
// ends with a double still in a slot of platform::services() or reslib::dialogs() (one set
// without a platform::Override) is named, the slot is put back, and the run fails.

namespace testing_support {

/// RUN_ALL_TESTS with the guard; call after InitGoogleTest. Non-zero when a test failed or left
/// a double behind.
int runAllTests();

} // namespace testing_support
