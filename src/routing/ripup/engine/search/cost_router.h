// The search at the heart of the router: the cheapest path of grid moves and vias between two pins.
#pragma once

#include "routing/ripup/engine/host.h"
#include "routing/ripup/engine/search/move_check.h"
#include "routing/ripup/engine/search/moves_ahead.h"
#include "routing/ripup/engine/search/open_list.h"

#include <chrono>

namespace tessel::ripup {

class CostRouter {
public:
    CostRouter(SrBoard& board, PinRows& pin_rows, SrHost& host)
        : board_(board), pin_rows_(pin_rows), host_(host)
    {
    }

    CellMap& map() { return map_; }
    void cr_load_pass(const RouterPassSettings& pass, CostLimit limit) { costs_ = {pass, limit}; }
    void cr_set_necked_width(int32_t width) { necked_width_ = width; }
    /// Whether worker threads work out the mapper's answers ahead of the searches, and how many: by default
    /// as many as pay. The searches find the same either way.
    void cr_work_ahead(MovesAhead::Mode mode, int workers = 0);

    /// Nothing when there is no path within the window and the cost limit, or the frontier grows too long.
    std::optional<SearchResult> cr_search(const SearchRequest& request);

    MemoryUsage cr_statistics() const;

private:
    class Search;

    /// A cell of the frontier, and the best path to it so far.
    struct CostCell {
        Site site;
        PathCost cost;
        /// The cost with the estimate added.
        int64_t total = 0;
        CrossedRoutes crossed;
        Arrival arrival;
        bool necked = false;
        /// What the map held before the cell was opened.
        Cell idle;
        /// The site's place in the map.
        uint32_t offset = 0;
        /// How many cells the search had opened before this one.
        uint32_t opened = 0;
    };

    bool is_hopeless(const SearchFrame& frame) const;
    /// Starts the workers where they are to be had and pay, unless they are there.
    void start_workers();
    /// Fills the pin maps, the mapper's cache and the cell map for the frame's window, with the workers'
    /// help where there are any, and returns the checker of the search's moves.
    MoveChecker ready_window(const SearchFrame& frame, const SearchRequest& request);
    /// Whether the next search is to use the workers. How much they save, or cost, depends on where the
    /// threads run, which changes from run to run, so the searches are timed both ways.
    bool works_ahead();
    void note_pace(bool ahead, std::chrono::steady_clock::duration taken, int expansions);

    SrBoard& board_;
    PinRows& pin_rows_;
    SrHost& host_;
    PassCosts costs_;
    int32_t necked_width_ = 0;

    CellMap map_;
    WindowKnowledge window_knowledge_;
    OpenList open_list_;
    std::vector<CostCell> records_;
    std::vector<int> free_records_;
    MovesAhead::Mode ahead_mode_ = MovesAhead::Mode::on;
    /// How many workers were asked for; none: as many as pay.
    int ahead_workers_ = 0;
    std::unique_ptr<MovesAhead> ahead_;
    /// The time that searches took without the workers and with them, and the cells that they expanded, each
    /// sum fading as more are added.
    struct Pace {
        double seconds = 0;
        double expansions = 0;
    };
    std::array<Pace, 2> paces_{};
    /// Every so many searches, one goes the way that has been slower; where it has been slower by more than
    /// so much, only every so many more.
    static constexpr uint32_t other_way_every = 16;
    static constexpr double far_slower_by = 1.25;
    static constexpr uint32_t other_way_seldom = 64;
    uint32_t searches_ = 0;
};

} // namespace tessel::ripup
