/*
 * Runs a function on its own stack and switches between it and its caller with the ucontext calls.
 * The first resume starts the body in enter; later ones return into the yield that left it, and
 * yield returns into the waiting resume. Each switch is announced on the stack being left and
 * confirmed on the one arrived at.
 */
#include "support/ui/fiber.h"

#include <utility>

// The address sanitizer must be told of every change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack, std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** old_stack,
                                                   std::size_t* old_size);
}

namespace tessel {
namespace {

/// As much as the real program's main thread has.
constexpr std::size_t stack_size = 8 << 20;

// Tells enter which fiber to start, as makecontext can portably pass only int arguments.
Fiber* resuming = nullptr;

void announce_switch(void** saved, const void* stack, std::size_t size)
{
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(saved, stack, size);
}

void confirm_switch(void* saved, const void** old_stack, std::size_t* old_size)
{
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(saved, old_stack, old_size);
}

} // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)), stack_(std::make_unique_for_overwrite<char[]>(stack_size))
{
    getcontext(&own_context_);
    own_context_.uc_stack.ss_sp = stack_.get();
    own_context_.uc_stack.ss_size = stack_size;
    makecontext(&own_context_, enter, 0);
}

void Fiber::enter()
{
    Fiber& fiber = *resuming;
    confirm_switch(nullptr, &fiber.caller_stack_, &fiber.caller_stack_size_);
    fiber.body_();
    fiber.finished_ = true;
    // Nothing may resume the fiber after this, as its body is over.
    fiber.yield();
}

void Fiber::resume()
{
    resuming = this;
    running_ = true;
    void* saved = nullptr;
    announce_switch(&saved, stack_.get(), stack_size);
    swapcontext(&caller_context_, &own_context_);
    confirm_switch(saved, nullptr, nullptr);
}

void Fiber::yield()
{
    running_ = false;
    void* saved = nullptr;
    // A null here lets the sanitizer release its records of a stack that won't be used again.
    announce_switch(finished_ ? nullptr : &saved, caller_stack_, caller_stack_size_);
    swapcontext(&own_context_, &caller_context_);
    confirm_switch(saved, &caller_stack_, &caller_stack_size_);
}

} // namespace tessel
