#pragma once
// The one way to put a double behind the platform: an Override replaces one slot of the
// services (platform::services(), reslib::dialogs()) for its own lifetime and puts the previous
// value back when it goes out of scope, so a test's double never outlives the test.
#include <utility>

namespace platform {

template <typename T>
class [[nodiscard]] Override {
public:
    template <typename U>
    Override(T& slot, U&& value) : slot_(slot), saved_(std::exchange(slot, T(std::forward<U>(value))))
    {
    }
    ~Override() { slot_ = std::move(saved_); }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    T& slot_;
    T saved_;
};

template <typename T, typename U>
Override(T&, U&&) -> Override<T>;

} // namespace platform
