#include "routing/grid_router/copper_fill.h"

#include "database/item_survey.h"
#include "routing/grid_router/board_map.h"

#include <algorithm>

namespace tessel::grid_router {
namespace {

constexpr Side fill_side = horizontal_side;
constexpr int flooded_cell = 253;
constexpr int boundary_cell = 254;
constexpr int max_lines_per_item = 255;
constexpr std::array<Cell, 4> flood_steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

class CopperFill {
public:
    CopperFill(const Board& board, const GridFrame& frame, const FillDatum& datum)
        : board_(board), settings_(board.parameters.copper_fill), datum_(datum), frame_(frame),
          width_(board.parameters.sizes[settings_.track_size_index].track), grid_(frame),
          painter_(grid_, board.parameters.sizes,
                   {.side = fill_side,
                    .clearance = settings_.min_clearance,
                    .new_width = width_,
                    .thick_diagonals = true}),
          obstacles_(board.parameters.sizes, frame, settings_.min_clearance, width_)
    {
    }

    /// Nothing when the fill can't be joined to its datum.
    std::optional<std::vector<FillLine>> lines_within(const ItemList& boundary, Progress& progress)
    {
        ar_grid_build_fill(boundary);
        const auto seed = seed_cell();
        if (!seed)
            return std::nullopt;
        for (const Item* item : datum_lines_)
            painter_.draw(*item);
        progress.status("BUSY...");
        fill_flood(*seed);
        progress.status("Fill complete");

        const auto link = link_to_datum(*seed);
        if (!link)
            return std::nullopt;
        std::vector<FillLine> lines;
        for (int row = 0; row < frame_.rows; ++row)
            add_runs(lines, {0, row}, {1, 0}, FillLink{*seed, *link});
        for (int column = 0; column < frame_.columns; ++column)
            add_runs(lines, {column, 0}, {0, 1});
        return lines;
    }

private:
    void ar_grid_build_fill(const ItemList& boundary)
    {
        draw_board_edge(grid_, board_, settings_.edge_clearance, width_);
        for (int layer = 0; layer < layer_count; ++layer) {
            // A fill on the drilled layer is plotted with every copper layer.
            const bool beneath =
                settings_.layer == drilled_layer && !is_silk_layer(board_.parameters.planes, layer);
            if (layer == drilled_layer || layer == settings_.layer || beneath)
                draw_layer(layer);
        }
        for (const Item& item : boundary)
            painter_.draw(item, boundary_cell);
    }

    /// An earlier fill has no net code, so only the datum can say that the new one may join it: the fill that
    /// was clicked on.
    ItemRange datum_fill(const ItemList& layer) const
    {
        const auto found = std::ranges::find(layer, datum_.picked);
        if (found == layer.end() || !is_fill(found->kind) || found->not_routed)
            return {};
        return whole_fill(layer, static_cast<int>(found - layer.begin()));
    }

    void draw_layer(int layer)
    {
        const ItemList& list = board_.layers[layer];
        const ItemRange joined = datum_fill(list);
        for (int index = 0; index < std::ssize(list); ++index) {
            const Item& item = list[index];
            if (joined.contains(index) || (item.net_code != 0 && item.net_code == datum_.item.net_code))
                continue;
            if (is_pad(item.kind)) {
                Item others = item;
                std::erase(others.points, datum_.at);
                avoid(layer, others);
            } else if (item == datum_.item ||
                       (is_track(item.kind) && std::ranges::count(item.points, datum_.at))) {
                datum_lines_.push_back(&item);
            } else {
                avoid(layer, item);
            }
        }
    }

    void avoid(int layer, const Item& item)
    {
        painter_.draw(item);
        obstacles_.add(layer, item);
    }

    /// The flood starts at the datum's own cell, the lower left corner of its grid square. From there, when
    /// it is too near to other copper, it would touch that copper or leak to its far side: then another
    /// corner of the square that is free is taken.
    std::optional<Cell> seed_cell() const
    {
        for (const Cell corner : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}}) {
            const Cell cell = frame_.cell_below(datum_.at) + corner;
            const Point offset = frame_.point_of(cell) - datum_.at;
            if (offset.x < frame_.pitch && offset.y < frame_.pitch && grid_.is_free(fill_side, cell))
                return cell;
        }
        return std::nullopt;
    }

    void fill_flood(Cell seed)
    {
        for (std::vector trail{seed}; !trail.empty();) {
            const Cell cell = trail.back();
            grid_.ar_cell_set(fill_side, cell, flooded_cell);
            const auto step = std::ranges::find_if(
                flood_steps, [&](Cell by) { return grid_.is_free(fill_side, cell + by); });
            if (step != flood_steps.end())
                trail.push_back(cell + *step);
            else
                trail.pop_back();
        }
    }

    bool is_flooded(Cell cell) const { return grid_.ar_cell_get(fill_side, cell) == flooded_cell; }

    /// A line from the mesh to the datum, which may lie between the cells.
    std::optional<FillLine> link_to_datum(Cell seed) const
    {
        std::vector<Cell> steps{flood_steps.begin(), flood_steps.end()};
        steps.push_back({});
        for (const Cell step : steps) {
            const Point neighbour = frame_.point_of(seed + step);
            const Point from =
                step.y == 0 ? Point{neighbour.x, datum_.at.y} : Point{datum_.at.x, neighbour.y};
            if (is_flooded(seed + step) &&
                obstacles_.admit(
                    {settings_.layer, make_track(settings_.track_size_index, {from, datum_.at})}))
                return FillLine{from, datum_.at};
        }
        return std::nullopt;
    }

    /// The line to the datum, laid where the scan of the rows comes to the datum's cell.
    struct FillLink {
        Cell at;
        FillLine line;
    };

    /// A line for each run of two or more flooded cells.
    void add_runs(std::vector<FillLine>& lines, Cell first, Cell step,
                  const std::optional<FillLink>& link = {}) const
    {
        std::optional<Cell> run;
        for (Cell cell = first; frame_.contains(cell); cell += step) {
            if (link && cell == link->at)
                lines.push_back(link->line);
            if (!is_flooded(cell))
                continue;
            if (!run)
                run = cell;
            if (!is_flooded(cell + step)) {
                if (cell != *run)
                    lines.push_back({frame_.point_of(*run), frame_.point_of(cell)});
                run.reset();
            }
        }
    }

    const Board& board_;
    const CopperFillSettings& settings_;
    const FillDatum& datum_;
    GridFrame frame_;
    int width_;
    RoutingGrid grid_;
    GridPainter painter_;
    Obstacles obstacles_;
    /// The lines of no known net that the datum lies on: the fill joins them there and nowhere else.
    std::vector<const Item*> datum_lines_;
};

ItemList fill_items(const std::vector<FillLine>& lines, int size_index)
{
    ItemList fill;
    for (const FillLine& line : lines) {
        if (fill.empty() || fill.back().line_count() == max_lines_per_item) {
            Item item;
            item.kind = fill.empty() ? ItemKind::fill_first : ItemKind::fill_continuation;
            item.size_index = size_index;
            fill.push_back(marked_new(item));
        }
        fill.back().append_line(line);
    }
    return fill;
}

} // namespace

Result<ItemList> fill_start(const Board& board, const ItemList& boundary, const FillDatum& datum,
                            Progress& progress)
{
    const CopperFillSettings& settings = board.parameters.copper_fill;
    if (settings.resolution <= 0)
        return Failure{"Grid resolution must be above 0."};
    const auto frame = GridFrame::covering(item_extent(boundary), settings.resolution);
    if (!frame)
        return Failure{"Area too large - redefine area.   "};
    if (!frame->window.contains(datum.at))
        return Failure{"Datum point must be within defined area "};
    const auto lines = CopperFill{board, *frame, datum}.lines_within(boundary, progress);
    if (!lines)
        return Failure{"Datum point is too close to the boundary or to other copper."};
    return fill_items(*lines, settings.track_size_index);
}

} // namespace tessel::grid_router
