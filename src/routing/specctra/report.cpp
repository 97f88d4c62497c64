/*
 * Counts what an export or import handles, collects its error and warning lines and redraws the
 * status box as it goes. error and warning add a line and then call count, which changes one
 * counter and shows the new state. The box is held by reference and has to outlive the report.
 */
#include "routing/specctra/report.h"

#include "platform/text.h"

namespace tessel {

CctReport::CctReport(Direction direction, CctStatusBox& box) : direction_(direction), box_(box)
{
    box_.show_lines(direction == Direction::to_router ? "Cooper and Chyan Specctra design file export"
                                                      : "Cooper and Chyan Specctra routes file import",
                    {});
    box_.linger();
}

void CctReport::phase(std::string_view text)
{
    phase_ = text;
    show_counts();
    box_.linger();
}

void CctReport::count(int CctCounts::*counter, int more)
{
    // The member pointer picks the counter: count(&CctCounts::vias, 3) adds 3 to vias.
    counts_.*counter += more;
    show_counts();
}

void CctReport::error(const std::string& text)
{
    text_ += "ERROR : " + text + "\n";
    count(&CctCounts::errors);
}

void CctReport::warning(const std::string& text)
{
    text_ += "WARNING : " + text + "\n";
    count(&CctCounts::warnings);
}

void CctReport::show_counts()
{
    constexpr int violations = 0; // A routes file doesn't tell of them.
    // The values must follow the order of the heading's columns. The phase comes after the last
    // one and stays until another is set.
    if (direction_ == Direction::to_router)
        box_.show_lines("Nets\t\tParts\t\tFixed\t\tWarnings\tErrors",
                        strprintf("%d\t\t%d\t\t%d\t\t%d\t\t%d\t%s", counts_.nets, counts_.parts,
                                  counts_.fixed, counts_.warnings, counts_.errors, phase_.c_str()));
    else
        box_.show_lines("Vias\tNets\tTracks\tViolations\tWarnings\tErrors",
                        strprintf("%d\t%d\t%d\t%d\t\t%d\t\t%d\t%s", counts_.vias, counts_.nets,
                                  counts_.tracks, violations, counts_.warnings, counts_.errors,
                                  phase_.c_str()));
}

} // namespace tessel
