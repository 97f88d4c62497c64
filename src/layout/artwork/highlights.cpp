/*
 * Keeps a map from net code to highlight colour and changes it by a click, a pin or a name
 * pattern. The map is the only thing changed here; the board is just read. Each request answers
 * with outcomes that tell the caller what prompt to show, whether to ring the bell and where to
 * centre. A click or a name toggles a net, whereas a pin only switches it on.
 */
#include "layout/artwork/highlights.h"

#include "database/item_survey.h"
#include "database/job.h"
#include "database/net_lookup.h"
#include "layout/artwork/art_picking.h"
#include "platform/wildcard.h"

#include <algorithm>

namespace tessel {
namespace {

bool shows_on_board(const ArtBoard& board, int net_code)
{
    for (int layer = 0; layer < layer_count; ++layer) {
        if (!items_of_net(board.layer(layer), net_code).empty())
            return true;
    }
    return std::ranges::find(board.routes(), net_code, &RouteEntry::net_code) != board.routes().end();
}

/// False when the net has neither copper nor a connection to show.
bool art_highlight_net(NetHighlights& highlights, const ArtBoard& board, int net_code, int colour)
{
    if (net_code == 0 || !shows_on_board(board, net_code))
        return false;
    // A net that is highlighted already just gets the new colour.
    highlights[net_code] = colour;
    return true;
}

/// False when the net wasn't highlighted.
bool art_unhighlight_net(NetHighlights& highlights, int net_code)
{
    return highlights.erase(net_code) != 0;
}

struct NamedNet {
    int name_index;
    std::string name;
};

/// The power names come first.
std::vector<NamedNet> names_matching(const ArtBoard& board, std::string_view pattern)
{
    std::vector<NamedNet> matches;
    const auto search = [&](const auto& names, int name_index) {
        for (const std::string& name : names) {
            if (!name.empty() && txt_match_wild(name, pattern))
                matches.push_back({name_index, name});
            // Counts empty names too, because the index stands for the position in the list. If
            // the first net name is empty, the second still gets unnamed_net + 2.
            ++name_index;
        }
    };
    search(job_parameters().power_names, first_power_name_index);
    search(board.net_names(), unnamed_net + 1);
    return matches;
}

/// The outcome has a centre when the net was highlighted or restored.
HighlightOutcome art_highlight_named_net(NetHighlights& highlights, const ArtBoard& board,
                                         const NamedNet& named, int colour)
{
    // The first net with this name that has pins, and whose first pin's part is on the board,
    // decides the outcome. That part's position serves as the centre.
    for (const NetRecord& net : board.nets()) {
        if (net.name_index != named.name_index || net.pins.empty())
            continue;
        const PartRecord* part = job_find_part(board.parts(), net.pins.front().part);
        if (!part)
            continue;
        // Tried before highlighting, so that asking for the same name again switches the net off.
        if (art_unhighlight_net(highlights, net.net_code))
            return {.prompt = "Restoring " + named.name, .centre = part->position};
        if (art_highlight_net(highlights, board, net.net_code, colour))
            return {.prompt = named.name, .centre = part->position};
        // Reached only when the net has no copper or connection to show. For a power net with a
        // plane that is no failure, so the bell stays silent.
        if (net.is_power() && has_power_plane(job_parameters().planes, net.name_index))
            return {.prompt = named.name + " Power Plane."};
        return {.prompt = named.name + " not found on artwork.", .bell = true};
    }
    return {.prompt = named.name + " not found"};
}

} // namespace

HighlightOutcome art_toggle_picked_net(NetHighlights& highlights, const ArtBoard& board, Point at, int colour)
{
    const std::optional<int> net_code = art_pick_net(at);
    if (!net_code)
        return {.bell = true};
    if (*net_code == 0)
        return {.prompt = "Not present in wiring list"};
    if (art_unhighlight_net(highlights, *net_code))
        return {};
    art_highlight_net(highlights, board, *net_code, colour);
    const NetLookup net = job_net_name_by_code(*net_code, board.nets(), board.net_names(), job_parameters());
    return {.prompt = net.text, .bell = net.rings_bell()};
}

HighlightOutcome art_highlight_by_pin(NetHighlights& highlights, const ArtBoard& board, std::string_view pin,
                                      int colour)
{
    const NetLookup net = job_pin_net(pin, board.parts(), board.nets(), board.net_names(), job_parameters());
    if (!net.found())
        return {.prompt = net.text, .bell = net.rings_bell()};
    // The pin has a net, but nothing of it is on the artwork: only the bell tells, without a
    // prompt.
    if (!art_highlight_net(highlights, board, net.net_code, colour))
        return {.bell = true};
    return {.prompt = net.text, .centre = net.part_position};
}

std::vector<HighlightOutcome> art_highlight_by_name(NetHighlights& highlights, const ArtBoard& board,
                                                    std::string_view pattern, int colour)
{
    const std::vector<NamedNet> matches = names_matching(board, pattern);
    if (matches.empty())
        return {{.prompt = "Invalid signal name.", .bell = true}};

    const bool wild = pattern.find_first_of("?*") != std::string_view::npos;
    std::vector<HighlightOutcome> outcomes;
    for (const NamedNet& named : matches) {
        HighlightOutcome& outcome =
            outcomes.emplace_back(art_highlight_named_net(highlights, board, named, colour));
        // Several nets have no common place to centre on, so a wildcard search drops the centres
        // and goes through all matches. For a plain name a missing centre means that nothing was
        // switched, and returning here leaves that message as the last one.
        if (wild)
            outcome.centre.reset();
        else if (!outcome.centre)
            return outcomes;
    }
    // Ends the list with the bare name of the last match. A wildcard search that matches A, B and
    // C gives four outcomes, the fourth with just the prompt C.
    outcomes.push_back({.prompt = matches.back().name});
    return outcomes;
}

} // namespace tessel
