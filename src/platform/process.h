// Starts another program and looks in on it now and then.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace tessel {

/// The program runs on when this is destroyed, and when Tessel ends.
class ChildProcess {
public:
    /// Runs `arguments[0]` in `folder` without waiting for it. No shell sees the arguments. A program named
    /// without a folder is looked for on the search path.
    static std::variant<ChildProcess, std::error_code> start(std::vector<std::string> arguments,
                                                             const std::string& folder);

    /// Nothing while the program runs. One that a signal ended has 128 plus the signal's number.
    std::optional<int> exit_code();

private:
    explicit ChildProcess(int id) : id_(id) {}

    int id_;
    std::optional<int> exit_code_;
};

/// The path as a program that runs in another folder must be given it.
std::string absolute_path(const std::string& path);

} // namespace tessel
