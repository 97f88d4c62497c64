// How each kind of plotter spells the operations that a plot is made of.
#pragma once

#include "outputs/penplot/penplot_settings.h"

#include <memory>

namespace tessel::penplot {

/// A position as the file gives it: mirrored and corrected for the plotter's scale.
struct PlotterPoint {
    long long x = 0;
    long long y = 0;
};

/// Each function gives the text of one operation. Lengths are in thou of paper.
class PlotterLanguage {
public:
    virtual ~PlotterLanguage() = default;

    virtual std::string initialise() const = 0;
    virtual std::string end_plot() const = 0;
    virtual std::string select_pen(int number, const PlotterPen& pen) const = 0;
    virtual std::string pen_down() const = 0;
    virtual std::string pen_up() const = 0;
    virtual std::string move(PlotterPoint to) const = 0;
    /// Around where the pen is.
    virtual std::string circle(PlotterPoint centre, int radius) const = 0;
    /// From where the pen is; positive angles turn anticlockwise.
    virtual std::string arc(PlotterPoint centre, int degrees) const = 0;
    /// `direction` is a unit vector along an axis.
    virtual std::string text_direction(Point direction) const = 0;
    virtual std::string character_size(int height) const = 0;
    virtual std::string label(std::string text) const = 0;
};

/// Null for a plotter that has none.
std::unique_ptr<PlotterLanguage> language_for(const PenPlotSettings& settings);

} // namespace tessel::penplot
