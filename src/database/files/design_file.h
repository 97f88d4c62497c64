// Design files (".t2"): a version word and one block for each data set.
#pragma once

#include "database/design.h"
#include "platform/result.h"

namespace tessel {

/// What could be read of a design file. After a failure `design` holds the blocks before it.
struct DesignReading {
    Design design{};
    int blocks_read = 0;
    Result<> status{};
};

DesignReading decode_design(std::string_view bytes);
DesignReading read_design_file(const std::string& path);

std::string encode_design(const Design& design);
Result<> write_design_file(const std::string& path, const Design& design);

} // namespace tessel
