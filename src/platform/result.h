// The outcome of an operation that can fail: its value, or a reason fit to show to the user.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tessel {

struct Failure {
    std::string reason;
};

template <typename Value = void>
class [[nodiscard]] Result {
public:
    Result(Value value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return value_.has_value(); }
    Value& operator*() & { return *value_; }
    const Value& operator*() const& { return *value_; }
    Value operator*() && { return std::move(*value_); }
    Value* operator->() { return &*value_; }
    const Value* operator->() const { return &*value_; }

    const Failure& failure() const { return failure_; }
    const std::string& reason() const { return failure_.reason; }

private:
    std::optional<Value> value_;
    Failure failure_;
};

/// `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), failed_(true) {}

    explicit operator bool() const { return !failed_; }
    const Failure& failure() const { return failure_; }
    const std::string& reason() const { return failure_.reason; }

private:
    Failure failure_;
    bool failed_ = false;
};

} // namespace tessel
