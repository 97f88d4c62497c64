// tessel_bench: runs one piece of the program's own code with no display, and prints what it measured as
// one line of JSON.
#include "bench/bench.h"
#include "geometry/font_file.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace tessel::bench {
namespace {

constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

struct Task {
    std::string_view name;
    std::string_view parameters; ///< One word each; those in brackets may be left out.
    Result<Figures> (*run)(const Arguments& arguments);
};

constexpr Task tasks[] = {
    {"check", "IN.t2 [CLEARANCE]", check},      {"resave", "IN.t2 OUT.t2", resave},
    {"route-grid", "IN.t2 OUT.t2", route_grid}, {"route-ripup", "IN.t2 OUT.t2 [PITCH] [LOOPS]", route_ripup},
    {"redraw", "IN.t2 OUT.png", redraw},        {"plot", "IN.t2 FOLDER", plot},
};

bool accepts(const Task& task, const Arguments& arguments)
{
    const auto most = std::ssize(split_words(task.parameters));
    const auto least = most - std::ranges::count(task.parameters, '[');
    return std::ssize(arguments) >= least && std::ssize(arguments) <= most;
}

int show_usage()
{
    std::string usage = "Usage:\n";
    for (const Task& task : tasks)
        usage.append("  tessel_bench ").append(task.name).append(" ").append(task.parameters).append("\n");
    std::fputs(usage.c_str(), stderr);
    return exit_usage;
}

Result<Figures> measure(const Task& task, const Arguments& arguments)
{
    // Texts on a board are copper, and have no size without the font.
    if (const auto font = font_load_file(join_path(shipped_folder().value_or(""), "Data/vfont.vff")); !font)
        return Failure{"Cannot load the vector font: " + font.reason()};
    return task.run(arguments);
}

int run(std::string_view name, const Arguments& arguments)
{
    const auto task = std::ranges::find(tasks, name, &Task::name);
    if (task == std::end(tasks) || !accepts(*task, arguments))
        return show_usage();
    const Result<Figures> figures = measure(*task, arguments);
    if (!figures) {
        std::fprintf(stderr, "tessel_bench: %s\n", figures.reason().c_str());
        return exit_failed;
    }
    std::puts(figures->json().c_str());
    return 0;
}

} // namespace
} // namespace tessel::bench

int main(int argc, char** argv)
{
    if (argc < 2)
        return tessel::bench::show_usage();
    return tessel::bench::run(argv[1], {argv + 2, argv + argc});
}
