// The plotter as the drawing code sees it: a pen on paper, and the board's place and scale on that paper.
#pragma once

#include "outputs/penplot/plotter_language.h"

#include <optional>
#include <span>

namespace tessel::penplot {

/// Takes the board, or the schematic, to thou of paper.
struct PlotTransform {
    Point origin{}; // The point of the board that lands on `shift`.
    int32_t scale = pen_full_scale;
    Point shift{};

    Point point(Point board) const;
    int length(int64_t board) const;
    /// The length on the board that comes out as `paper`.
    int board_length(int paper) const { return paper * pen_full_scale / std::max(scale, 1); }
};

/// Collects the text of one plot. Positions and lengths are on the paper, except those of `plot_...`.
class Plotter {
public:
    Plotter(const PenPlotSettings& settings, const PlotTransform& transform);

    /// Ends the plot and gives all of it.
    std::string finish();

    const PlotTransform& transform() const { return transform_; }
    /// From here on, left and right change places.
    void mirror_between(int left, int right) { mirror_sum_ = int64_t{left} + right; }

    void pen_select(int number);
    int pen_width() const { return pen_width_; }
    /// How far apart the passes are that fill an area.
    int pass_step() const;

    void move(Point to);
    void pen_down();
    void pen_up();
    void circle(int radius);
    /// Positive angles turn clockwise.
    void arc(Point centre, int degrees);

    /// Goes to the first point, drawing if the pen is down already, and draws on through the others.
    void trace(std::span<const Point> points);
    /// The same, and lifts the pen. One point makes a dot.
    void stroke(std::span<const Point> points);
    void dot(Point at) { stroke({&at, 1}); }

    void text_direction(int orientation);
    void character_size(int height);
    void label(const std::string& text);

    void plot_move(Point board) { move(transform_.point(board)); }
    void plot_text(const std::string& text, Point board, int height);

private:
    template <typename... Parameters, typename... Arguments>
    void plotter_op(std::string (PlotterLanguage::*operation)(Parameters...) const,
                    const Arguments&... arguments)
    {
        if (language_)
            text_ += (*language_.*operation)(arguments...);
    }
    PlotterPoint converted(Point paper) const;

    PenPlotSettings settings_;
    PlotTransform transform_;
    std::unique_ptr<PlotterLanguage> language_;
    std::string text_;
    std::optional<int> pen_;
    int pen_width_ = 0;
    bool pen_is_down_ = false;
    Point position_;
    std::optional<int64_t> mirror_sum_;
};

} // namespace tessel::penplot
