// Random choices that are the same for a seed on every machine, which the standard distributions are not.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace tessel::walk {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int below(std::ptrdiff_t limit) { return static_cast<int>(engine_() % limit); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }

    template <typename Choices>
    auto one_of(const Choices& choices)
    {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }
    template <typename Value>
    Value one_of(std::initializer_list<Value> choices)
    {
        return one_of<std::initializer_list<Value>>(choices);
    }

private:
    std::mt19937 engine_;
};

} // namespace tessel::walk
