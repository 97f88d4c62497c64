// The group is a graph whose nodes are features and whose edges are contacts. Floods from pad to pad narrow
// the search to the copper that runs between pads of different nets. There, contacts that were not drawn to
// meet are the suspects; failing those, every contact is tried by cutting it.
#include "layout/checks/short_locator.h"

#include "platform/scope_exit.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <queue>

namespace tessel {
namespace {

/// Nets are labelled from 1.
using Label = int;
constexpr Label no_label = 0;
constexpr Label stray_pad = -1;

bool clash(Label a, Label b)
{
    return a != no_label && b != no_label && a != b;
}

/// Sets of joined features, each with the one label that its members may carry.
class Islands {
public:
    explicit Islands(std::vector<Label> labels) : labels_(std::move(labels)), parents_(labels_.size())
    {
        std::iota(parents_.begin(), parents_.end(), 0);
    }

    /// Refuses a contact that would join two nets.
    bool join(const TraceContact& contact)
    {
        const int a = root(contact.end1);
        const int b = root(contact.end2);
        if (clash(labels_[a], labels_[b]))
            return false;
        parents_[b] = a;
        if (labels_[a] == no_label)
            labels_[a] = labels_[b];
        return true;
    }

private:
    int root(int feature)
    {
        while (parents_[feature] != feature)
            feature = parents_[feature] = parents_[parents_[feature]];
        return feature;
    }

    std::vector<Label> labels_;
    std::vector<int> parents_;
};

class ShortLocator {
public:
    ShortLocator(const TraceGroup& group, CheckProgress& progress)
        : features_(group.features), contacts_(group.contacts), progress_(progress),
          contacts_of_(features_.size()), labels_(features_.size()), bypass_(contacts_.size()),
          on_conflict_path_(contacts_.size())
    {
        for (int contact = 0; contact < std::ssize(contacts_); ++contact) {
            contacts_of_[contacts_[contact].end1].push_back(contact);
            contacts_of_[contacts_[contact].end2].push_back(contact);
        }
    }

    std::vector<Point> locate(std::span<const std::vector<TracePad>> nets)
    {
        label_pads(nets);
        if (!for_each_pad(&ShortLocator::mark_bypasses) || !for_each_pad(&ShortLocator::mark_conflict_paths))
            return {};
        spread_net_labels();
        for (int contact = 0; contact < std::ssize(contacts_); ++contact)
            if (on_conflict_path_[contact])
                suspects_.push_back(contact);
        if (auto points = cut_accidental_contacts())
            return *points;
        return try_every_cut(static_cast<Label>(nets.size()));
    }

private:
    int other_end(int contact, int feature) const
    {
        return contacts_[contact].end1 == feature ? contacts_[contact].end2 : contacts_[contact].end1;
    }

    void label_pads(std::span<const std::vector<TracePad>> nets)
    {
        std::map<TracePad, Label> pins;
        for (Label net = 1; net <= std::ssize(nets); ++net)
            for (const TracePad& pin : nets[net - 1])
                pins[pin] = net;
        for (int feature = 0; feature < std::ssize(features_); ++feature) {
            if (!features_[feature].is_pad)
                continue;
            const auto pin = pins.find(features_[feature].pad);
            labels_[feature] = pin == pins.end() ? stray_pad : pin->second;
            pads_.push_back(feature);
        }
    }

    /// False when Escape was pressed.
    bool for_each_pad(void (ShortLocator::*step)(int))
    {
        for (const int pad : pads_) {
            if (progress_.stop_requested())
                return false;
            (this->*step)(pad);
        }
        return true;
    }

    /// Tracks that meet on a pad also touch each other, which would let a flood slip past the pad.
    void mark_bypasses(int pad)
    {
        std::vector<int> neighbours;
        for (const int contact : contacts_of_[pad])
            if (const int neighbour = other_end(contact, pad); !features_[neighbour].is_pad)
                neighbours.push_back(neighbour);
        std::ranges::sort(neighbours);
        for (const int neighbour : neighbours)
            for (const int contact : contacts_of_[neighbour])
                if (std::ranges::binary_search(neighbours, other_end(contact, neighbour)))
                    bypass_[contact] = true;
    }

    /// Offers `cross(contact, from, to)` the contacts of the seeds and of every feature that it says it has
    /// reached. They come in the order in which repeated passes over the contact list would meet them, which
    /// decides by which of several ways a feature is reached.
    template <typename Cross>
    void flood(std::span<const int> seeds, Cross cross) const
    {
        struct Step {
            int pass, contact, from;
            auto operator<=>(const Step&) const = default;
        };
        std::priority_queue<Step, std::vector<Step>, std::greater<>> waiting;
        for (const int seed : seeds)
            for (const int contact : contacts_of_[seed])
                waiting.push({0, contact, seed});
        while (!waiting.empty()) {
            const Step step = waiting.top();
            waiting.pop();
            const int to = other_end(step.contact, step.from);
            if (bypass_[step.contact] || !cross(step.contact, step.from, to))
                continue;
            for (const int contact : contacts_of_[to])
                waiting.push({contact > step.contact ? step.pass : step.pass + 1, contact, to});
        }
    }

    void mark_conflict_paths(int pad)
    {
        std::vector<bool> reached(features_.size());
        reached[pad] = true;
        std::vector<int> visited;
        bool conflict = false;
        flood({&pad, 1}, [&](int contact, int, int to) {
            if (reached[to])
                return false;
            visited.push_back(contact);
            if (features_[to].is_pad) {
                conflict = conflict || labels_[to] != labels_[pad];
                return false;
            }
            reached[to] = true;
            return true;
        });
        if (conflict)
            for (const int contact : visited)
                on_conflict_path_[contact] = true;
    }

    void spread_net_labels()
    {
        flood(pads_, [&](int contact, int from, int to) {
            if (on_conflict_path_[contact] || labels_[to] != no_label)
                return false;
            labels_[to] = labels_[from];
            return true;
        });
    }

    /// The inexact contacts that must stay cut to keep the nets apart; nothing when exact ones join them too.
    std::optional<std::vector<Point>> cut_accidental_contacts() const
    {
        Islands islands{labels_};
        for (const int contact : suspects_)
            if (contacts_[contact].exact && !islands.join(contacts_[contact]))
                return std::nullopt;
        std::vector<Point> points;
        for (const int contact : suspects_)
            if (!contacts_[contact].exact && !islands.join(contacts_[contact]))
                points.push_back(contacts_[contact].at);
        return points;
    }

    bool separated_by_cut(Label net, int cut) const
    {
        std::vector<Label> labels = labels_;
        std::vector<int> seeds;
        for (const int contact : suspects_)
            for (const int end : {contacts_[contact].end1, contacts_[contact].end2})
                if (labels[end] == net)
                    seeds.push_back(end);
        flood(seeds, [&](int contact, int, int to) {
            if (contact == cut || !on_conflict_path_[contact] || labels[to] != no_label)
                return false;
            labels[to] = net;
            return true;
        });
        return std::ranges::none_of(suspects_, [&](int contact) {
            return contact != cut && clash(labels[contacts_[contact].end1], labels[contacts_[contact].end2]);
        });
    }

    std::vector<Point> try_every_cut(Label net_count) const
    {
        progress_.EnableStop(true);
        const ScopeExit withdraw{[&] { progress_.EnableStop(false); }};
        std::vector<Point> points;
        for (Label net = 1; net <= net_count; ++net) {
            for (const int contact : suspects_) {
                if (progress_.StopRequested())
                    return points;
                if (separated_by_cut(net, contact))
                    points.push_back(contacts_[contact].at);
            }
        }
        return points;
    }

    const std::vector<TraceFeature>& features_;
    const std::vector<TraceContact>& contacts_;
    CheckProgress& progress_;
    std::vector<std::vector<int>> contacts_of_;
    std::vector<int> pads_;
    std::vector<Label> labels_;
    std::vector<bool> bypass_;
    std::vector<bool> on_conflict_path_;
    std::vector<int> suspects_; ///< The contacts on conflict paths; all others count as cut.
};

} // namespace

std::vector<Point> chk_locate_shorts(const TraceGroup& group, std::span<const std::vector<TracePad>> nets,
                                     CheckProgress& progress)
{
    return ShortLocator{group, progress}.locate(nets);
}

} // namespace tessel
