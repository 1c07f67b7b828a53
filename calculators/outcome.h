// SPDX-License-Identifier: MIT
#pragma once
// A calculation's answer or the reason there is none, in one shape for every
// input, so an undefined case can never pass for a number.

#include <optional>

namespace cirranox {

template <typename Why, typename Value = double> class Outcome
{
public:
    constexpr Outcome(Value value) : value_(value) {}
    constexpr Outcome(Why why) : why_(why) {}

    constexpr bool ok() const { return value_.has_value(); }
    constexpr explicit operator bool() const { return ok(); }
    // Throws std::bad_optional_access when there is no answer.
    constexpr const Value& value() const { return value_.value(); }
    constexpr const Value* operator->() const { return &value_.value(); }
    // Why there is no answer; meaningless when ok().
    constexpr Why why() const { return why_; }

private:
    std::optional<Value> value_;
    Why why_{};
};

} // namespace cirranox
