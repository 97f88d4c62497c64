/*
 * Sorts members into connected groups as contacts arrive, one join at a time. places_ tells where
 * a member sits and groups_ who is in each group, and add() updates both together so that they
 * agree. Numbers of groups emptied by a merge are handed out again, so a number is not a lasting
 * name for a group while contacts are being joined.
 */
#include "layout/checks/copper_groups.h"

#include <utility>

namespace tessel {

CopperGroups::CopperGroups(int member_count, std::span<const ContactRecord> contacts) : places_(member_count)
{
    for (const ContactRecord& contact : contacts)
        join(contact);
}

void CopperGroups::join(const ContactRecord& contact)
{
    // These are references on purpose: add() and merge() change the entries, and the tests below
    // must see the new numbers. places_ keeps its size, so they stay valid. For a contact of a
    // member with itself, the first add() also fills group_b, which prevents a second entry.
    const int& group_a = places_[contact.a].group;
    const int& group_b = places_[contact.b].group;
    if (group_a == no_group)
        add(contact.a, group_b == no_group ? new_group() : group_b);
    if (group_b == no_group)
        add(contact.b, group_a);
    if (group_a != group_b) {
        // Moving the smaller group into the larger limits the renumbering: a member that moves
        // lands in a group at least twice the size of its old one.
        if (groups_[group_a].members.size() < groups_[group_b].members.size())
            merge(group_a, group_b);
        else
            merge(group_b, group_a);
    }
    // The lines of one copper fill item touch each other by the thousand, which tells nothing.
    if (contact.a != contact.b)
        groups_[group_a].contacts.push_back(contact);
}

bool CopperGroups::connected(int a, int b) const
{
    return places_[a].group != no_group && places_[a].group == places_[b].group;
}

int CopperGroups::new_group()
{
    if (free_numbers_.empty()) {
        groups_.emplace_back();
        return static_cast<int>(groups_.size()) - 1;
    }
    const int number = free_numbers_.back();
    free_numbers_.pop_back();
    return number;
}

void CopperGroups::add(int member, int group)
{
    std::vector<int>& members = groups_[group].members;
    places_[member] = {group, static_cast<int>(members.size())};
    members.push_back(member);
}

void CopperGroups::merge(int from, int into)
{
    // Taking the contents out leaves an empty slot, as new_group() expects of a free number.
    const ConnectedGroup merged = std::exchange(groups_[from], {});
    for (const int member : merged.members)
        add(member, into);
    std::vector<ContactRecord>& contacts = groups_[into].contacts;
    contacts.insert(contacts.end(), merged.contacts.begin(), merged.contacts.end());
    free_numbers_.push_back(from);
}

} // namespace tessel
