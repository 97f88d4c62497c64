// What the tasks of tessel_bench have in common. A task is a function in a file of its own, declared
// here, with a row in the table in main.cpp.
#pragma once

#include "platform/result.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::bench {

/// What a task measured: one JSON object, its fields in the order added.
class Figures {
public:
    Figures& seconds(double value);
    Figures& count(std::string_view name, long long value);
    Figures& flag(std::string_view name, bool value);

    std::string json() const { return '{' + fields_ + '}'; }

private:
    Figures& add(std::string_view name, std::string_view value);

    std::string fields_;
};

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// Open a design file as the job, and save the job. A failure's reason names the file.
Result<> open_job(const std::string& path);
Result<> save_job(const std::string& path);

/// The words after the task's name; as many as its row allows.
using Arguments = std::vector<std::string>;

Result<Figures> check(const Arguments& arguments);
Result<Figures> resave(const Arguments& arguments);
Result<Figures> route_grid(const Arguments& arguments);
Result<Figures> route_ripup(const Arguments& arguments);
Result<Figures> redraw(const Arguments& arguments);
Result<Figures> plot(const Arguments& arguments);

} // namespace tessel::bench
