/*
 * Shows the partcode table on the text screen and lets the user change it cell by cell. Each turn
 * of run draws the page, reads one field, offers a change to the table and then obeys the key that
 * ended the input. The table decides how long a field may be and whether a partcode is accepted;
 * the editor itself holds only the cursor and the first row shown.
 */
#include "editing/ui/text_mode/line_input.h"
#include "graphics/input.h"
#include "outputs/futurenet/ui/screen.h"
#include "outputs/futurenet/ui/table_editors.h"
#include "platform/text.h"

#include <algorithm>

namespace tessel::futurenet {
namespace {

constexpr std::string_view title = "Futurenet\\Tessel partcode table for :- ";
constexpr std::string_view column_line =
    "Part         Futurenet Partcode   Tessel Partcode     Tessel Outline";
constexpr int column_count = 3;
// These match the format in line(): 2 + 1 + 10 characters lead to 13, 27 more to 40 and 16 more to
// 56. Change them together.
constexpr int column_starts[column_count] = {13, 40, 56};
constexpr int tessel_column = static_cast<int>(PartcodeColumn::tessel);

class PartcodeEditor {
public:
    explicit PartcodeEditor(PartcodeTable& table) : table_(table) {}

    void run();

private:
    std::string line(int row) const;
    Point cell(int row, int column) const { return {column_starts[column], first_table_row + row - top_}; }
    void show() const;
    void print() const;
    void move(KeyCode key);

    PartcodeTable& table_;
    int top_ = 0;
    int row_ = 0;
    int column_ = 0;
};

std::string PartcodeEditor::line(int row) const
{
    const Partcode& code = table_.rows[row];
    return strprintf("%-2d)          %-27s%-16s%s", row, code.futurenet.c_str(), code.tessel.c_str(),
                     code.outline.c_str());
}

void PartcodeEditor::show() const
{
    show_table_heading(title, ".", column_line);
    for (int row = top_; row < top_ + table_rows_shown; ++row) {
        write_at({0, cell(row, 0).y}, table_.used[row] ? TextAttribute::dark_blue : TextAttribute::black,
                 line(row));
        // Written over the same text in the line just drawn, so it has to come after it.
        if (table_.generated[row])
            write_at(cell(row, tessel_column), TextAttribute::red, table_.rows[row].tessel);
    }
    write_at({0, prompt_row}, TextAttribute::black, "F10 to Print, ESC to Exit.");
    const Point field = cell(row_, column_);
    vdu_set_cursor(field.x, field.y);
}

void PartcodeEditor::print() const
{
    std::string lines;
    for (int row = 0; row < part_prefix_count; ++row)
        lines += line(row) + '\n';
    // Prints all rows, not just the page shown.
    print_table(title, column_line, lines);
}

void PartcodeEditor::move(KeyCode key)
{
    const bool on_first_page = row_ < table_rows_shown;
    if (key == key_up || key == key_down) {
        row_ = std::clamp(row_ + (key == key_up ? -1 : 1), 0, part_prefix_count - 1);
        // Scrolls no further than needed to keep the cursor on the page: going down to row 16 with
        // top_ at 0 makes top_ 1.
        top_ = std::clamp(top_, row_ - table_rows_shown + 1, row_);
    } else if (key == key_left || key == key_right) {
        column_ = (column_ + (key == key_left ? column_count - 1 : 1)) % column_count;
    } else if ((key == key_home || key == key_page_up) && !on_first_page) {
        // The 32 rows make two pages of 16, so paging only switches between rows 0 and 16. On the
        // page it leads to, a key does nothing.
        row_ = top_ = 0;
    } else if ((key == key_end || key == key_page_down) && on_first_page) {
        row_ = top_ = table_rows_shown;
    }
}

void PartcodeEditor::run()
{
    for (;;) {
        show();
        const auto column = static_cast<PartcodeColumn>(column_);
        const int length = table_.field_length(row_, column);
        const LineInput input = vdu_read_line(length, false);
        // Goes by whether the field was blanked, not by its text, so that an empty entry can clear
        // a field. A length of 0 marks a field that takes no entry.
        const bool changed = input.blanked && length > 0;
        // Escape after typing only drops what was typed, and the next turn shows the old value
        // again. A second Escape leaves.
        if (input.key == key_escape && !changed)
            return;
        // After a refusal the key is not obeyed, so the cursor stays on the field.
        if (input.key != key_escape && changed && !table_.enter(row_, column, input.text)) {
            show_notice("This partcode is in use");
            vdu_delay(short_pause);
        } else if (input.key == key_f10) {
            print();
        } else {
            move(input.key);
        }
    }
}

} // namespace

void fut_edit_partcodes(PartcodeTable& table)
{
    // Keys typed while the file was read, or with the question before, were meant for nothing here.
    vdu_flush_keys();
    PartcodeEditor{table}.run();
}

} // namespace tessel::futurenet
