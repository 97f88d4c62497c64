// A function on a stack of its own, which takes turns with its caller on one thread.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace tessel {

/// The program is a set of blocking loops and a test is a straight script. With a stack each, neither has to
/// be turned inside out, and both stay on the thread that owns the widgets.
class Fiber {
public:
    /// `body` must not throw.
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it yields or ends.
    void resume();

    /// From inside the body: returns from `resume`.
    void yield();

    bool finished() const { return finished_; }
    bool is_running() const { return running_; }

private:
    static void enter();

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    ucontext_t own_context_{};
    ucontext_t caller_context_{};
    const void* caller_stack_ = nullptr;
    std::size_t caller_stack_size_ = 0;
    bool running_ = false;
    bool finished_ = false;
};

} // namespace tessel
