// A piece of the routing engine's memory report, and the bytes that it accounts for.
#pragma once

#include "platform/text.h"

namespace tessel::ripup {

struct MemoryUsage {
    std::string text;
    size_t bytes = 0;

    void add(const MemoryUsage& more)
    {
        text += more.text;
        bytes += more.bytes;
    }

    void add_line(const char* table, size_t count, size_t table_bytes)
    {
        add({strprintf("  %5zu %-11s (%zu bytes)\n", count, table, table_bytes), table_bytes});
    }
};

} // namespace tessel::ripup
