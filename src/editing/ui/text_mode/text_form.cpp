/*
 * Draws labelled fields in two columns of the text screen and edits them one at a time until
 * Escape. Each field's variant selects an overload: ValueWriter shows the value, and ValueEditor
 * reads a key or a line, stores the result through the field's pointer and returns the key that
 * ended it. Form then redraws the value, offers function keys to the listeners, and uses the same
 * key to find the next field. The values belong to the caller and must outlive the call.
 */
#include "editing/ui/text_mode/text_form.h"

#include "editing/ui/text_mode/line_input.h"
#include "graphics/input.h"
#include "graphics/text_screen.h"
#include "graphics/text_sink.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace tessel {

namespace {

using Field = TextFormField;

constexpr int column_width = 40;
constexpr int integer_length = 5;
constexpr int thousandths_length = 6;
constexpr int text_length = 30;
constexpr int decimals = 3;
constexpr unsigned thousand = 1000;
constexpr const char* direction_names[] = {"Disabled", "Horizontal", "Vertical", "Either"};
constexpr unsigned direction_count = std::size(direction_names);

/// Writes a field's value at the cursor.
struct ValueWriter {
    // The fixed width lets a short name wipe out a longer one: "Either" is padded to the 10
    // letters of "Horizontal". The remainder keeps the index inside the table, so a stored 5 shows
    // as entry 1.
    void operator()(Field::Direction field) const
    {
        ui_printf("%-10s", direction_names[unsigned(*field.value) % direction_count]);
    }
    void operator()(Field::YesNo field) const { ui_printf("%-4s", *field.value ? "Yes" : "No"); }
    void operator()(Field::Integer field) const { ui_printf("%-6u", unsigned(*field.value)); }
    void operator()(Field::Thousandths field) const
    {
        // A stored 1500 appears as " 1.500"; the trailing blanks cover what was typed there
        // before.
        ui_printf("%2u.%03u   ", unsigned(*field.value) / thousand, unsigned(*field.value) % thousand);
    }
    void operator()(Field::Text field) const { ui_write(*field.value); }
    void operator()(const Field::Keyed& field) const { field.on_key(key_none); }
    void operator()(const Field::FunctionKey&) const {}
    void operator()(Field::Label) const {}
};

int step_of(KeyCode key)
{
    return key == ' ' || key == '+' ? 1 : key == '-' ? -1 : 0;
}

/// Takes one key or one typed line for a field, and gives the last key.
struct ValueEditor {
    // Unsigned arithmetic makes the steps go round both ways: '-' at 0 gives 4294967295, whose
    // remainder by 4 is 3, and '+' at 3 gives 4, which becomes 0. Keys that are no step add 0.
    KeyCode operator()(Field::Direction field) const
    {
        const KeyCode key = vdu_getkey();
        *field.value = int((unsigned(*field.value) + unsigned(step_of(key))) % direction_count);
        return key;
    }
    KeyCode operator()(Field::YesNo field) const
    {
        const KeyCode key = vdu_getkey();
        // With two states, a step in either direction is the same flip.
        if (step_of(key) != 0)
            *field.value = !*field.value;
        else if (key == 'Y' || key == 'y' || key == 'J' || key == 'j')
            *field.value = true;
        else if (key == 'N' || key == 'n')
            *field.value = false;
        return key;
    }
    KeyCode operator()(Field::Integer field) const { return read_number(*field.value, integer_length, 0); }
    KeyCode operator()(Field::Thousandths field) const
    {
        return read_number(*field.value, thousandths_length, decimals);
    }
    KeyCode operator()(Field::Text field) const
    {
        const LineInput line = vdu_read_line(text_length, false);
        if (line.blanked)
            *field.value = line.text;
        return line.key;
    }
    // The callback gets every key pressed in this field, including those that then move to another
    // field or leave the form. The redraw afterwards calls it again with key_none, which must only
    // write.
    KeyCode operator()(const Field::Keyed& field) const
    {
        const KeyCode key = vdu_getkey();
        field.on_key(key);
        return key;
    }
    // std::visit needs an overload for each alternative, although is_selectable keeps listeners
    // from becoming the current field.
    KeyCode operator()(const Field::FunctionKey&) const { return vdu_getkey(); }
    KeyCode operator()(Field::Label) const { return vdu_getkey(); }

    // Text without a leading number, or a negative one, leaves the value unchanged. Negatives have
    // to stay out because ValueWriter prints these values as unsigned.
    static KeyCode read_number(int& value, int length, int places)
    {
        const LineInput line = vdu_read_line(length, true);
        if (const auto number = leading_decimal(line.text, places); number && *number >= 0)
            value = *number;
        return line.key;
    }
};

// With 25 rows to a column, position 30 is column 1, row 5.
int column_of(const Field& field)
{
    return field.position / vdu_rows;
}

int row_of(const Field& field)
{
    return field.position % vdu_rows;
}

bool is_selectable(const Field& field)
{
    const auto* label = std::get_if<Field::Label>(&field.kind);
    return label ? label->selectable : !std::holds_alternative<Field::FunctionKey>(field.kind);
}

class Form {
public:
    explicit Form(std::span<const Field> fields) : fields_(fields)
    {
        // The longest label plus one blank sets the offset of the values in both columns, so they
        // line up.
        for (const Field& field : fields)
            label_width_ = std::max(label_width_, static_cast<int>(field.label.size()) + 1);
    }

    void draw() const
    {
        vdu_text_on();
        for (const Field& field : fields_) {
            vdu_set_cursor(column_of(field) * column_width, row_of(field));
            ui_write(field.label);
            draw_value(field);
        }
    }

    // The value is written again after editing, so a rejected entry gives way to the one still
    // stored. A function key is offered only after that, and a full redraw follows if a listener
    // asks for it, as its callback may have changed other fields.
    KeyCode edit(const Field& field) const
    {
        go_to_value(field);
        const KeyCode key = std::visit(ValueEditor{}, field.kind);
        draw_value(field);
        if (key_is_function(key) && offer_function_key(key))
            draw();
        return key;
    }

    const Field& field_after(const Field& current, KeyCode key) const
    {
        // Counts the rows skipped going down, wrapping at the bottom: from row 3 to row 4 is 0,
        // and from row 24 to row 0 is (0 - 24 + 24) % 25 = 0. The same row gives 24, the largest
        // distance, so the current field is found again only when no other row has a candidate.
        const auto rows_between = [](const Field& upper, const Field& lower) {
            return (row_of(lower) - row_of(upper) + vdu_rows - 1) % vdu_rows;
        };
        if (key == key_enter || key == key_down)
            return nearest(current, column_of(current),
                           [&](const Field& f) { return rows_between(current, f); });
        // Swapping the arguments measures the same distance upwards.
        if (key == key_up)
            return nearest(current, column_of(current),
                           [&](const Field& f) { return rows_between(f, current); });
        // Left and right name a column rather than a step, so pressing left in the left column
        // finds the current row again at distance 0.
        if (key == key_left || key == key_right)
            return nearest(current, key == key_left ? 0 : 1,
                           [&](const Field& f) { return std::abs(row_of(f) - row_of(current)); });
        // Other keys stay on the field, so repeated '+' presses keep stepping the same value.
        return current;
    }

private:
    void go_to_value(const Field& field) const
    {
        vdu_set_cursor(column_of(field) * column_width + label_width_, row_of(field));
    }

    void draw_value(const Field& field) const
    {
        go_to_value(field);
        std::visit(ValueWriter{}, field.kind);
    }

    bool offer_function_key(KeyCode key) const
    {
        bool changed = false;
        for (const Field& field : fields_) {
            // The `|=` does not short-circuit, so each listener hears the key even after an
            // earlier one has returned true.
            if (const auto* listener = std::get_if<Field::FunctionKey>(&field.kind))
                changed |= listener->on_key(key);
        }
        return changed;
    }

    /// The selectable field of a column with the least distance; `fallback` when the column has none.
    template <typename Distance>
    const Field& nearest(const Field& fallback, int column, Distance distance) const
    {
        const Field* best = nullptr;
        for (const Field& field : fields_) {
            // The strict comparison gives a tie to the field that comes first in the list.
            if (is_selectable(field) && column_of(field) == column &&
                (!best || distance(field) < distance(*best)))
                best = &field;
        }
        return best ? *best : fallback;
    }

    std::span<const Field> fields_;
    int label_width_ = 0;
};

} // namespace

void vdu_form(std::span<const TextFormField> fields)
{
    const Form form(fields);
    form.draw();
    // Without a selectable field the form is drawn and the call returns without reading a key.
    const auto first = std::ranges::find_if(fields, is_selectable);
    if (first == fields.end())
        return;
    const Field* current = &*first;
    for (KeyCode key; (key = form.edit(*current)) != key_escape;)
        current = &form.field_after(*current, key);
}

} // namespace tessel
