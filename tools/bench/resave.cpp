// Opens a design file and saves it under another name.
#include "bench/bench.h"

namespace tessel::bench {

Result<Figures> resave(const Arguments& arguments)
{
    const Stopwatch stopwatch;
    if (const auto opened = open_job(arguments[0]); !opened)
        return opened.failure();
    if (const auto saved = save_job(arguments[1]); !saved)
        return saved.failure();
    return Figures{}.seconds(stopwatch.seconds());
}

} // namespace tessel::bench
