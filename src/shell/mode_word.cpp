/*
 * Keeps the current mode in one variable and applies a table of rules to the main frame's menu
 * popups. A rule acts on the popups present at the call, so the menu has to be loaded first.
 */
#include "shell/mode_word.h"

#include "shell/main_frame.h"

#include <QMenuBar>

#include <algorithm>

namespace tessel {
namespace {

/// The first `count` popups are enabled or greyed by the bits of `enabled`; the others stay.
struct PopupRule {
    ModeWord mode;
    qsizetype count;
    unsigned enabled;
};

constexpr unsigned file_and_view = 0b101;
constexpr unsigned every_popup = ~0U;

constexpr PopupRule popup_rules[] = {
    {ModeWord::start_menu, 4, every_popup},
    {ModeWord::job_menu, 6, every_popup},
    {ModeWord::job_module, 3, file_and_view},
    {ModeWord::library_manager, 3, file_and_view},
};

ModeWord mode_word = ModeWord::start_menu;

} // namespace

void mod_set_mode(ModeWord mode)
{
    mode_word = mode;
    const auto rule = std::ranges::find(popup_rules, mode, &PopupRule::mode);
    // Modes without a rule, such as the graphic editors, leave the popups as they are.
    if (rule == std::end(popup_rules))
        return;
    const QList<QAction*> popups = ui_main_frame().menuBar()->actions();
    // Bit 0 is the first popup: 0b101 with a count of 3 greys only the second.
    for (qsizetype index = 0; index < std::min(rule->count, popups.size()); ++index)
        popups[index]->setEnabled((rule->enabled >> index & 1) != 0);
}

ModeWord mod_mode()
{
    return mode_word;
}

bool mod_mode_has(ModeBits bits)
{
    return (static_cast<ModeBits>(mode_word) & bits) != 0;
}

} // namespace tessel
