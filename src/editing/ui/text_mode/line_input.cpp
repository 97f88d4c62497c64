/*
 * Reads keys one at a time and edits a string at its end, echoing each change at once, either in
 * text cells or drawn in the picture. Both loops take backspace and ring the bell at the length
 * limit; they differ in what ends the line and in how a character is removed.
 */
#include "editing/ui/text_mode/line_input.h"

#include "graphics/drawing.h"
#include "graphics/input.h"
#include "graphics/screen.h"
#include "graphics/text_screen.h"

namespace tessel {

namespace {

constexpr int underline_drop = 3;
constexpr int insertion_mark_length = 5;

// Leaves the cursor where it was, so typing goes on at the start of the blanked cells.
void blank_cells(int count)
{
    for (int i = 0; i < count; ++i)
        vdu_put_char(' ');
    for (int i = 0; i < count; ++i)
        vdu_cursor_left();
}

Point character_place(Point start, std::size_t index)
{
    return start + Point{static_cast<int>(index) * graf_inq_font().char_width, 0};
}

void underline(Point baseline, int length, ColourIndex colour)
{
    graf_select_colour(colour);
    graf_move(baseline - Point{0, underline_drop});
    graf_rdraw(length, 0);
}

// Drawing it again in black erases it, so call this before the character is popped; the text must
// not be empty.
void draw_last_character(Point start, const std::string& text, ColourIndex colour)
{
    graf_select_colour(colour);
    graf_move(character_place(start, text.size() - 1));
    graf_char(text.back());
}

} // namespace

LineInput vdu_read_line(int max_length, bool space_ends)
{
    LineInput line;
    for (;;) {
        line.key = vdu_getkey();
        // True again after backspacing to nothing. A space that ends the line also passes here
        // first, so an old value can be cleared with no text typed.
        if (key_is_printable(line.key) && line.text.empty()) {
            blank_cells(max_length);
            line.blanked = true;
        }
        if (line.key == key_backspace) {
            if (!line.text.empty()) {
                line.text.pop_back();
                vdu_cursor_left();
                blank_cells(1);
            }
        } else if (!key_is_printable(line.key) || (space_ends && line.key == ' ')) {
            return line;
        } else if (std::ssize(line.text) < max_length) {
            line.text += static_cast<char>(line.key);
            vdu_put_char(line.text.back());
        } else {
            graf_bell();
        }
    }
}

LineInput graf_read_line(int max_length, Point at, bool function_keys_end)
{
    const RepaintHold hold;
    const DrawStateScope state;
    // Black must overwrite to erase, which it wouldn't with XOR on.
    graf_set_xor(false);
    graf_set_width(0);
    const NamedColours& colours = graf_inq_screen().named;
    // One cell more than the text, for the mark after the last character: a limit of 8 gives 9
    // cells.
    const int field_length = (max_length + 1) * graf_inq_font().char_width;

    LineInput line;
    for (;;) {
        underline(at, field_length, colours.black);
        underline(character_place(at, line.text.size()), insertion_mark_length, colours.green);
        line.key = vdu_getkey();
        underline(at, field_length, colours.black);
        if (line.key == key_enter)
            return line;
        if (function_keys_end && (key_is_function(line.key) || line.key == key_escape))
            return {{}, line.key};
        if (line.key == key_backspace && !line.text.empty()) {
            draw_last_character(at, line.text, colours.black);
            line.text.pop_back();
        } else if (key_is_printable(line.key) && std::ssize(line.text) < max_length) {
            line.text += static_cast<char>(line.key);
            draw_last_character(at, line.text, colours.white);
        } else if (key_is_printable(line.key)) {
            graf_bell();
        }
    }
}

} // namespace tessel
