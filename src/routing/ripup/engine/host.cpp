/*
 * Supplies the default clock in whole seconds that never run backwards, meaningful only as
 * differences.
 */
#include "routing/ripup/engine/host.h"

#include <chrono>

namespace tessel::ripup {

int64_t SrHost::sr_cb_seconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace tessel::ripup
