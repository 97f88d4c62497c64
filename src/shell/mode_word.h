// The mode word, which tells what kind of module runs and so which commands may be chosen.
#pragma once

#include <cstdint>

namespace tessel {

using ModeBits = std::uint32_t;

namespace mode_bit {
constexpr ModeBits start_menu = 1;
constexpr ModeBits job_menu = 2;
constexpr ModeBits graphic_editor = 4;
constexpr ModeBits job_module = 8;
constexpr ModeBits device_editor = 16;
constexpr ModeBits outline_editor = 32;
constexpr ModeBits profile_editor = 64;
constexpr ModeBits artwork_editor = 128;
constexpr ModeBits two_layer_router = 256;
constexpr ModeBits schematic_editor = 512;
constexpr ModeBits library_editor = 1024;
constexpr ModeBits library_manager = 2048;
constexpr ModeBits placement = 4096;
constexpr ModeBits ripup_router = 8192;
} // namespace mode_bit

enum class ModeWord : ModeBits {
    start_menu = mode_bit::start_menu,
    job_menu = mode_bit::job_menu,
    job_module = mode_bit::job_module, ///< A module that runs under the job menu's menu bar.
    library_manager = mode_bit::job_module | mode_bit::library_manager,
    device_editor = mode_bit::graphic_editor | mode_bit::library_editor | mode_bit::device_editor,
    outline_editor = mode_bit::graphic_editor | mode_bit::library_editor | mode_bit::outline_editor,
    profile_editor = mode_bit::graphic_editor | mode_bit::profile_editor,
    artwork_editor = mode_bit::graphic_editor | mode_bit::artwork_editor,
    two_layer_router = mode_bit::graphic_editor | mode_bit::two_layer_router,
    schematic_editor = mode_bit::graphic_editor | mode_bit::schematic_editor,
    placement = mode_bit::graphic_editor | mode_bit::placement,
    ripup_router = mode_bit::graphic_editor | mode_bit::ripup_router,
};

/// Also enables or greys the menu bar's popups as that mode asks.
void mod_set_mode(ModeWord mode);

ModeWord mod_mode();

/// Whether the mode word has any of `bits`.
bool mod_mode_has(ModeBits bits);

} // namespace tessel
