// The codes that key reads deliver: a character's own below 128, and one for each function and cursor key.
#pragma once

namespace tessel {

using KeyCode = int;

// Returned by vdu_poll_key when no key waits, so no real key may have this code.
inline constexpr KeyCode key_none = 0;
inline constexpr KeyCode key_backspace = 8;
inline constexpr KeyCode key_tab = 9;
inline constexpr KeyCode key_enter = 13;
inline constexpr KeyCode key_escape = 27;

// F1 to F10 must stay consecutive: key_is_function tests them as a range and key_shifted counts
// from the first.
inline constexpr KeyCode key_f1 = 187;
inline constexpr KeyCode key_f2 = 188;
inline constexpr KeyCode key_f3 = 189;
inline constexpr KeyCode key_f4 = 190;
inline constexpr KeyCode key_f5 = 191;
inline constexpr KeyCode key_f6 = 192;
inline constexpr KeyCode key_f7 = 193;
inline constexpr KeyCode key_f8 = 194;
inline constexpr KeyCode key_f9 = 195;
inline constexpr KeyCode key_f10 = 196;
// Only the ends are named; the codes between follow the order of F1 to F10.
inline constexpr KeyCode key_shift_f1 = 212;
inline constexpr KeyCode key_shift_f10 = 221;

// The codes from here to key_delete lie between the two function key ranges and must stay out of
// both.
inline constexpr KeyCode key_home = 199;
inline constexpr KeyCode key_up = 200;
inline constexpr KeyCode key_page_up = 201;
inline constexpr KeyCode key_left = 203;
inline constexpr KeyCode key_right = 205;
inline constexpr KeyCode key_end = 207;
inline constexpr KeyCode key_down = 208;
inline constexpr KeyCode key_page_down = 209;
inline constexpr KeyCode key_insert = 210;
inline constexpr KeyCode key_delete = 211;
inline constexpr KeyCode key_ctrl_left = 243;
inline constexpr KeyCode key_ctrl_right = 244;
inline constexpr KeyCode key_ctrl_end = 245;
inline constexpr KeyCode key_ctrl_page_down = 246;
inline constexpr KeyCode key_ctrl_home = 247;
// From here on the codes exceed 255, so a key must not be stored in a byte.
inline constexpr KeyCode key_ctrl_page_up = 260;
inline constexpr KeyCode key_ctrl_up = 269;
inline constexpr KeyCode key_ctrl_down = 273;
inline constexpr KeyCode key_ctrl_insert = 274;
inline constexpr KeyCode key_ctrl_delete = 275;

/// The code of one of F1 to F10 with Shift held.
constexpr KeyCode key_shifted(KeyCode function_key)
{
    // F3 gives 189 - 187 + 212 = 214. Any key outside F1 to F10 gives a meaningless code.
    return function_key - key_f1 + key_shift_f1;
}

constexpr bool key_is_function(KeyCode key)
{
    return (key >= key_f1 && key <= key_f10) || (key >= key_shift_f1 && key <= key_shift_f10);
}

constexpr bool key_is_printable(KeyCode key)
{
    return key >= ' ' && key <= 127;
}

} // namespace tessel
