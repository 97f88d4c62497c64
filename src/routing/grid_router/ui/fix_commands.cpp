/*
 * Marks copper as fixed or free, net by net or all at once, according to the one flag fixing_ that
 * the Fix and Unfix commands set. The net commands find a net code by a click, a pin or a name
 * pattern and hand it to fix_net, which changes the items and recolours them. ar_fix_loop keeps
 * the highlight on the screen while the group runs, and run_mode shows which command is active.
 * Each command reads fixing_ when it acts, so the user can switch over in the middle of one.
 */
#include "routing/grid_router/ui/fix_commands.h"

#include "database/item_survey.h"
#include "database/net_lookup.h"
#include "editing/ui/artwork_display.h"
#include "editing/ui/item_drawing.h"
#include "editing/ui/text_mode/prompts.h"
#include "layout/artwork/art_picking.h"
#include "platform/scope_exit.h"
#include "platform/wildcard.h"
#include "routing/grid_router/ui/complaint.h"
#include "routing/grid_router/ui/router_blocks.h"

namespace tessel::grid_router {
namespace {

constexpr std::string_view pick_prompt = "Select track for fixing/unfixing";

int highlight_colour()
{
    return job_parameters().fixed_track_colour;
}

} // namespace

FixCommands::FixCommands()
{
    for (const bool fixing : {true, false}) {
        const Command command = fixing ? Command::route_fix_mode : Command::route_unfix_mode;
        hooks_.check_when(command, [this, fixing] { return fixing_ == fixing; });
        // Choosing the command that is already ticked changes nothing, since each sets its own
        // value and does not toggle. The mode word is rewritten at once, in case a mode is
        // running.
        hooks_.on(command, [this, fixing] {
            fixing_ = fixing;
            show_mode_word();
        });
    }
}

Command FixCommands::ar_fix_loop(std::string_view prompt)
{
    ui_show_prompt("Displaying fixed signals please wait....");
    view_set_router_overlay(true);
    view_draw_fixed_items(highlight_colour());
    ui_show_prompt(prompt);

    const Command next = run_group({
        {Command::route_fix_selected_nets,
         {},
         [this] { return run_mode("NETS", &FixCommands::selected_nets); }},
        {Command::route_fix_by_part_code,
         {},
         [this] { return run_mode("PARCOD", &FixCommands::by_part_code); }},
        {Command::route_fix_by_signal_name,
         {},
         [this] { return run_mode("SIGNAM", &FixCommands::by_signal_name); }},
        {Command::route_fix_everything, {}, at_once([this] { everything(); })},
    });

    ui_show_prompt({});
    // The same call as on entry, with true to take the highlight off again. It must use the same
    // colour and come before the overlay is switched off.
    view_draw_fixed_items(highlight_colour(), true);
    view_set_router_overlay(false);
    return next;
}

Command FixCommands::run_mode(std::string_view name, Command (FixCommands::*mode)())
{
    // mode_name_ is only a view, so the name must outlive the mode, as the literals passed by
    // ar_fix_loop do. It is empty again afterwards, which tells show_mode_word that no mode is
    // running.
    const ScopedValue running{mode_name_, name};
    const ScopeExit clear_word{[] { ui_show_mode_word({}); }};
    show_mode_word();
    return (this->*mode)();
}

void FixCommands::show_mode_word() const
{
    // With NETS running, the word is FIX:NETS or UNFIX:NETS. Between modes nothing is shown,
    // though fixing_ may still change.
    if (!mode_name_.empty())
        ui_show_mode_word((fixing_ ? "FIX:" : "UNFIX:") + std::string{mode_name_});
}

Command FixCommands::selected_nets()
{
    ui_show_prompt(pick_prompt);
    const Command next = for_each_click([this](Point at) {
        if (const auto hit = art_pick_line(at))
            fix_picked_net(picked_item(*hit).net_code);
        else
            complain("Not a valid net");
    });
    ui_show_prompt({});
    return next;
}

void FixCommands::fix_picked_net(int net_code)
{
    if (net_code != 0) {
        fix_net(net_code);
        return;
    }
    // The pause leaves time to read the refusal before the pick prompt takes its place, as picking
    // goes on.
    complain_and_pause("Permanent fixed feature!");
    ui_show_prompt(pick_prompt);
}

Command FixCommands::by_part_code()
{
    const auto pin = vdu_prompt_pin_code("Enter part code for fix or unfix i.e IC1.7 - ");
    if (!pin || !pin->names_a_pin())
        return Command::none;
    const NetLookup net = job_pin_net(pin->text, blk_parts(blocks.parts), blk_nets(blocks.nets),
                                      blk_names(blocks.names), job_parameters());
    ui_show_prompt(net.text);
    if (net.rings_bell())
        graf_bell();
    // Where the lookup fails, its own text stays as the answer. Where it succeeds, fix_net puts up
    // the net's name, or returns false for a net without copper.
    if (net.found() && !fix_net(net.net_code))
        complain("Signal not found");
    return Command::none;
}

Command FixCommands::by_signal_name()
{
    const auto pattern = vdu_prompt_signal_name("Enter signal name for fix or unfix i.e GND - ");
    if (!pattern)
        return Command::none;
    bool matched = false;
    for (const NetRecord& net : blk_nets(blocks.nets)) {
        const std::string name =
            net_name_text(net.name_index, blk_names(blocks.names), job_parameters().power_names);
        // Nets without a name are passed over, so that a broad pattern does not take them in. The
        // search goes on after a match, since a pattern may name several nets.
        if (!name.empty() && txt_match_wild(name, *pattern)) {
            fix_net(net.net_code);
            matched = true;
        }
    }
    // Each net fixed above has put up its own name, so the pattern is shown last to stand for them
    // together.
    if (matched)
        ui_show_prompt(*pattern);
    else
        complain("Nothing found");
    return Command::none;
}

void FixCommands::everything()
{
    // When unfixing, the highlight has to come off while the items are still marked as fixed; once
    // the flags are cleared, they can no longer be found by them.
    if (!fixing_)
        view_draw_fixed_items(highlight_colour(), true);
    for (ItemList& layer : layer_blocks(blocks.first_layer)) {
        for (Item& item : layer)
            item.fixed = fixing_;
    }
    view_draw_fixed_items(highlight_colour());
}

/// False when the net has no copper. Code 0 is no net: it would take in every pad and text.
bool FixCommands::fix_net(int net_code)
{
    bool found = false;
    for (int layer = 0; layer < layer_count && net_code != 0; ++layer) {
        const int block = layer_block(layer);
        // These are indices into the block's list. Changing an item in place keeps them valid;
        // adding or erasing items inside this loop would not.
        for (const int index : items_of_net(items(block), net_code)) {
            Item& item = items(block)[index];
            item.fixed = fixing_;
            view_draw_item_coloured(item, fixing_ ? highlight_colour() : block_colour(block));
            found = true;
        }
    }
    if (found)
        ui_show_prompt(
            job_net_name_by_code(net_code, blk_nets(blocks.nets), blk_names(blocks.names), job_parameters())
                .text);
    return found;
}

} // namespace tessel::grid_router
