// The routes ripped up and laid since the last commit point, so that they can be accepted or undone as one.
#pragma once

#include "routing/ripup/engine/steps/workspace.h"

namespace tessel::ripup {

class RipLog {
public:
    explicit RipLog(Workspace& work) : work_(work) {}

    /// The slots of the new routes, in the order in which they were laid.
    const std::vector<int>& created() const { return created_; }
    /// How many routes were ripped up, those that were accepted included.
    int ripped_in_all() const { return ripped_in_all_; }

    void sr_rip_route(int slot);
    /// Lays a path as a new route and returns its slot.
    int sr_commit_search(SearchResult result);

    /// The ripped routes are gone for good.
    void accept();
    /// Deletes the new routes and puts the ripped ones back. Returns their slots, which may be new, in the
    /// order of ripping.
    std::vector<int> undo();

    /// The numbers of routes that the next path may cross, cut down so that no more than `depth` are ripped.
    std::vector<int> affordable(std::vector<int> capacities, int depth) const;

private:
    int sr_restore_route(SrRoute route);
    void sr_drop_ripped();

    Workspace& work_;
    std::vector<int> created_;
    std::vector<SrRoute> ripped_;
    int ripped_in_all_ = 0;
};

} // namespace tessel::ripup
