// How the two-layer router's commands refuse.
#pragma once

#include "editing/ui/input.h"

namespace tessel::grid_router {

inline void complain(std::string_view prompt)
{
    ui_show_prompt(prompt);
    graf_bell();
}

/// For a prompt that is about to be replaced.
inline void complain_and_pause(std::string_view prompt)
{
    constexpr int pause_tenths = 20;
    complain(prompt);
    vdu_delay(pause_tenths);
}

} // namespace tessel::grid_router
