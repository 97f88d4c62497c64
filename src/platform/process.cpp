#include "platform/process.h"

#include "platform/scope_exit.h"

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessel {

std::variant<ChildProcess, std::error_code> ChildProcess::start(std::vector<std::string> arguments,
                                                                const std::string& folder)
{
    if (arguments.front().find('/') != std::string::npos)
        arguments.front() = absolute_path(arguments.front());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release{[&] { posix_spawn_file_actions_destroy(&actions); }};
    pid_t id = 0;
    int error = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (error == 0)
        error = posix_spawnp(&id, argv.front(), &actions, nullptr, argv.data(), environ);
    if (error != 0)
        return std::error_code{error, std::generic_category()};
    return ChildProcess{id};
}

std::optional<int> ChildProcess::exit_code()
{
    constexpr int signalled = 128;
    int status = 0;
    if (!exit_code_ && waitpid(id_, &status, WNOHANG) != 0)
        exit_code_ = WIFSIGNALED(status) ? signalled + WTERMSIG(status) : WEXITSTATUS(status);
    return exit_code_;
}

std::string absolute_path(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

} // namespace tessel
