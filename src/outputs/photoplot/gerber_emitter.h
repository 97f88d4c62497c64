// Spells a photoplotter's operations as RS-274-D, in one of three forms and on a single line.
#pragma once

#include "outputs/photoplot/photoplot_settings.h"

#include <optional>
#include <string>

namespace tessel {

/// Positions are in thou; the file gets thou or hundredths of a millimetre.
class GerberEmitter {
public:
    GerberEmitter(GerberFormat format, bool metric);

    void select(int32_t dcode);
    /// Moves and draws that would go nowhere are left out.
    void move(Point to);
    void draw(Point to);
    void flash(Point at);

    /// Ends the plot and gives the file's text.
    std::string finish();

private:
    enum class Operation { select, move, draw, flash };

    void gerber_emit(Operation operation, Point at);
    const char* ending(Operation operation) const;
    bool compressed() const { return format_ != GerberFormat::uncompressed; }

    GerberFormat format_;
    bool metric_;
    std::string text_;
    std::optional<int32_t> aperture_;
    std::optional<Point> position_; // Forgotten with each new aperture, so that both axes are given anew.
    Operation last_ = Operation::select;
};

} // namespace tessel
