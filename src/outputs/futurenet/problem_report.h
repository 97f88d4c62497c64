// What an import could not convert, for the user to read afterwards.
#pragma once

#include <string>

namespace tessel::futurenet {

struct ProblemReport {
    std::string unresolved_pins{};
    std::string left_out{};
    std::string deleted_parts{};
    bool merges_parts = false; // Only the import of the wiring alone deletes parts.

    bool empty() const { return unresolved_pins.empty() && left_out.empty() && deleted_parts.empty(); }

    std::string text() const
    {
        std::string report = "Unresolved pin numbers found during Futurenet conversion.\n\n"
                             "Signalname      Symbol    Pin           Tessel Partcode\n\n" +
                             unresolved_pins;
        if (!left_out.empty())
            report += "\nSymbols and pins which were left out.\n\n" + left_out;
        if (merges_parts)
            report += "\nDeleted parts which are no longer used.\n\n" + deleted_parts;
        return report;
    }
};

} // namespace tessel::futurenet
