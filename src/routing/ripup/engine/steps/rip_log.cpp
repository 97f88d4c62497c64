/*
 * Keeps a journal of a rip-up search: ripped routes are stored whole, laid paths are remembered by
 * slot, and the host's drawing follows each change. accept() forgets the journal, so that the
 * changes stand, while undo() deletes the new routes and restores the ripped ones. Both empty the
 * two lists, so an undo reaches back just to the last accept or undo.
 */
#include "routing/ripup/engine/steps/rip_log.h"

#include "routing/ripup/engine/allocation.h"

namespace tessel::ripup {

void RipLog::sr_rip_route(int slot)
{
    work_.sr_draw_route(work_.board.route(slot), Ink::erase);
    ++work_.progress.ripped;
    ++ripped_in_all_;
    sr_append(ripped_, Checkpoint::ripped_list, work_.board.sr_delete_route(slot));
    work_.highlight_pins_of(ripped_.back(), Ink::draw);
}

int RipLog::sr_commit_search(SearchResult result)
{
    work_.sr_highlight_route(result.copper, Ink::draw);
    created_.push_back(
        work_.board.sr_route_new(result.pins.net, {result.pins.a, result.pins.b}, std::move(result.copper)));
    return created_.back();
}

void RipLog::accept()
{
    for (const int slot : created_) {
        work_.sr_highlight_route(work_.board.route(slot), Ink::erase);
        work_.sr_draw_route(work_.board.route(slot), Ink::draw);
    }
    created_.clear();
    sr_drop_ripped();
}

std::vector<int> RipLog::undo()
{
    for (const int slot : created_)
        work_.sr_highlight_route(work_.board.sr_delete_route(slot), Ink::erase);
    created_.clear();

    std::vector<int> slots;
    for (SrRoute& route : ripped_)
        slots.push_back(sr_restore_route(std::move(route)));
    sr_drop_ripped();
    return slots;
}

int RipLog::sr_restore_route(SrRoute route)
{
    work_.highlight_pins_of(route, Ink::erase);
    work_.sr_draw_route(route, Ink::draw);
    return work_.board.put_back(std::move(route));
}

void RipLog::sr_drop_ripped()
{
    ripped_.clear();
    work_.progress.ripped = 0;
}

std::vector<int> RipLog::affordable(std::vector<int> capacities, int depth) const
{
    // The running total is not lowered by accept or undo. With depth 10 and 8 ripped, at most 2
    // remain, so {0, 1, 2, 3} becomes {0, 1, 2, 2}, then {0, 1, 2}. std::unique needs equal values
    // side by side, hence ascending input.
    const int most = std::min(std::max(depth, ripped_in_all_) - ripped_in_all_, most_crossed_routes);
    for (int& capacity : capacities)
        capacity = std::clamp(capacity, 0, most);
    capacities.erase(std::unique(capacities.begin(), capacities.end()), capacities.end());
    return capacities;
}

} // namespace tessel::ripup
