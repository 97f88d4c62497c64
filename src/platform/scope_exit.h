// Runs a clean-up when its scope is left, also when a module hand-over unwinds it.
#pragma once

#include <utility>

namespace tessel {

template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

/// Gives a variable a value until the scope is left.
template <typename Value>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(Value& variable, Value value)
        : variable_(variable), before_(std::exchange(variable, std::move(value)))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(before_); }

private:
    Value& variable_;
    Value before_;
};

} // namespace tessel
