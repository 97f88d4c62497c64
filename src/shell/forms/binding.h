// Ties a form field to the place where its value is kept.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace tessel {

/// Usually made from a variable: any integer, flag or enumeration serves a field of int or bool.
/// The variable must outlive the form.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    Binding(std::function<T()> getter, std::function<void(const T&)> setter)
        : get(std::move(getter)), set(std::move(setter))
    {
    }

    template <typename Variable>
    requires(!std::is_const_v<Variable> && !std::same_as<Variable, Binding>) Binding(Variable& variable)
        : get([&variable] { return static_cast<T>(variable); }),
          set([&variable](const T& value) { variable = static_cast<Variable>(value); })
    {
    }
};

/// For a field that is stored nowhere: it starts at `initial` and is read with `value()`.
template <typename T>
Binding<T> unbound(T initial)
{
    return {[initial] { return initial; }, [](const T&) {}};
}

/// For a check box that stands for the bits `mask` of a word.
template <std::integral Word, std::integral Mask>
Binding<bool> bit_of(Word& word, Mask mask)
{
    const auto bits = static_cast<Word>(mask);
    return {[&word, bits] { return (word & bits) != 0; },
            [&word, bits](bool on) { word = static_cast<Word>(on ? word | bits : word & ~bits); }};
}

} // namespace tessel
