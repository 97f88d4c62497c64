/*
 * Places and colours the texts of the import on the text screen, and sends tables to the printer.
 * Nearly all of them pass through write_at, which cuts a text at the screen's edge.
 */
#include "outputs/futurenet/ui/screen.h"

#include "database/job.h"
#include "editing/ui/text_mode/text_menu.h"
#include "graphics/input.h"
#include "platform/report_text.h"
#include "shell/reports/text_printer.h"

namespace tessel::futurenet {
namespace {

constexpr int title_row = 1;
// Leaves the last column free.
constexpr size_t longest_line = vdu_columns - 1;

} // namespace

void write_at(Point cell, TextAttribute attribute, std::string_view text)
{
    vdu_set_cursor(cell.x, cell.y);
    vdu_set_attr(attribute);
    // The column must not exceed longest_line: the subtraction is unsigned, and a negative result
    // would become a huge length that cuts nothing.
    vdu_write_string(text.substr(0, longest_line - cell.x));
}

void write_centred(int row, TextAttribute attribute, std::string_view text)
{
    write_at({(vdu_columns - static_cast<int>(text.size())) / 2, row}, attribute, text);
}

void show_title(std::string_view title)
{
    vdu_menu_begin();
    write_centred(title_row, TextAttribute::dark_red, title);
    // Leaves black set for the menu items written next.
    vdu_set_attr(TextAttribute::black);
}

void show_notice(std::string_view text, int row)
{
    write_at({0, row}, TextAttribute::red, text);
    // Removes what a longer text before it left on the row.
    vdu_clear_eol();
}

void show_table_heading(std::string_view title, std::string_view ending, std::string_view columns)
{
    constexpr int name_row = 2;
    constexpr int columns_row = 4;
    vdu_text_reset();
    vdu_set_attr(TextAttribute::dark_blue);
    vdu_write_string(ui_report_header());
    write_at({0, name_row}, TextAttribute::dark_blue, title);
    write_at({static_cast<int>(title.size()), name_row}, TextAttribute::dark_red,
             job_display_name().append(ending));
    write_at({0, columns_row}, TextAttribute::black, columns);
}

bool ask_yes_no(std::string_view question)
{
    write_at({0, prompt_row}, TextAttribute::dark_red, question);
    const KeyCode key = vdu_answer_key();
    // J counts as yes like Y. Any other key is a no, so nothing is overwritten by a stray key.
    return key == 'y' || key == 'Y' || key == 'j' || key == 'J';
}

void print_table(std::string_view title, std::string_view columns, std::string_view lines)
{
    std::string text = ui_report_header().append(title) + job_display_name() + "\n\n";
    ui_print_text("Futurenet conversion", text.append(columns).append("\n\n").append(lines));
}

} // namespace tessel::futurenet
