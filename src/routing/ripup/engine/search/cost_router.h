// The search at the heart of the router: the cheapest path of grid moves and vias between two pins.
#pragma once

#include "routing/ripup/engine/host.h"
#include "routing/ripup/engine/search/move_check.h"
#include "routing/ripup/engine/search/open_list.h"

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
    };

    bool is_hopeless(const SearchFrame& frame) const;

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
};

} // namespace tessel::ripup
