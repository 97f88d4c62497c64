// Gathers the pieces of copper that touch each other into connected groups.
#pragma once

#include "geometry/point.h"

#include <span>
#include <vector>

namespace tessel {

/// Two members of the copper (see `BoardCopper`) that touch, or that come too close.
struct ContactRecord {
    int a = 0;
    int b = 0;
    Point at;
    bool exact = false;
};

struct ConnectedGroup {
    std::vector<int> members;
    std::vector<ContactRecord> contacts;
};

/// The order of the groups and of their members follows from the order of the contacts; reports keep it.
class CopperGroups {
public:
    CopperGroups(int member_count, std::span<const ContactRecord> contacts);

    /// False also for a member and itself while it touches nothing.
    bool connected(int a, int b) const;
    /// Where the member stands in its group's list.
    int position_of(int member) const { return places_[member].position; }
    /// A group that was merged into another stays as an empty one until its number is used again.
    std::span<const ConnectedGroup> groups() const { return groups_; }

private:
    static constexpr int no_group = -1;

    struct Place {
        int group = no_group;
        int position = 0;
    };

    void join(const ContactRecord& contact);
    int new_group();
    void add(int member, int group);
    void merge(int from, int into);

    std::vector<Place> places_;
    std::vector<ConnectedGroup> groups_;
    std::vector<int> free_numbers_;
};

} // namespace tessel
