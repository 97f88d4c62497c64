// Connects the targets to libFuzzer: `tessel_fuzz --target=NAME [libFuzzer's options] [folders or files]`.
#include "fuzz/libfuzzer/mutation.h"
#include "fuzz/targets.h"
#include "fuzz/workbench.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tessel::fuzz;

// Chooses one target at startup and passes it each input that libFuzzer makes.
// LLVMFuzzerInitialize has to come first: it sets this pointer, or ends the program, and
// LLVMFuzzerTestOneInput uses it without a test for null.
const Target* chosen = nullptr;

const Target* find_target(std::span<char*> arguments)
{
    // The whole argument must match, so "--target=dxf" doesn't choose dxf_settings.
    for (const Target& target : targets())
        if (std::ranges::count(arguments, "--target=" + std::string{target.name}) > 0)
            return &target;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    chosen = find_target({*arguments, static_cast<size_t>(*count)});
    if (!chosen) {
        for (const Target& target : targets())
            std::fprintf(stderr, "--target=%s\n", std::string{target.name}.c_str());
        std::exit(EXIT_FAILURE);
    }
    // Must be set before the QApplication is built, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // libFuzzer ends the program from anywhere, so these two are never taken down.
    static int program_only = 1;
    [[maybe_unused]] static const auto* application = new QApplication{program_only, *arguments};
    // Has to follow the QApplication, which on Unix takes its locale from the environment and
    // could bring in a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    [[maybe_unused]] static const auto* workbench = new Workbench;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed)
{
    const std::string bytes = mutated({reinterpret_cast<const char*>(data), size}, seed);
    // Cuts off what exceeds max_size and returns the number of bytes copied.
    return bytes.copy(reinterpret_cast<char*>(data), max_size);
}
