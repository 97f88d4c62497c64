// The counts and the problems of one export or import.
#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// The status box of two lines. As it stands this shows nothing.
class CctStatusBox {
public:
    virtual ~CctStatusBox() = default;
    virtual void show_lines(std::string_view /*heading*/, std::string_view /*counts*/) {}
    /// Gives a person time to read it.
    virtual void linger() {}
};

struct CctCounts {
    int nets = 0;
    int parts = 0; // These two count in an export,
    int fixed = 0;
    int vias = 0; // these two in an import.
    int tracks = 0;
    int warnings = 0;
    int errors = 0;
};

class CctReport {
public:
    enum class Direction { to_router, from_router };

    /// Announces the export or import in the box.
    CctReport(Direction direction, CctStatusBox& box);

    void phase(std::string_view text);
    void count(int CctCounts::*counter, int more = 1);
    void error(const std::string& text);
    void warning(const std::string& text);

    const CctCounts& counts() const { return counts_; }
    /// A line for each error and warning.
    const std::string& text() const { return text_; }

private:
    void show_counts();

    Direction direction_;
    CctStatusBox& box_;
    CctCounts counts_;
    std::string phase_;
    std::string text_;
};

} // namespace tessel
