/*
 * Lets the user give Tessel names to the buses and signals that need them. Each turn of run draws
 * the page, reads the field under the cursor and either enters a name through Translations, which
 * may refuse it, or obeys the key. An accepted name moves the cursor on, from a bus to its signal
 * and from a signal to the next record, so a list can be typed straight down. F2 continues a
 * numbered series along one bus, and F1 searches the column of the cursor.
 */
#include "database/nets.h"
#include "database/text_helpers.h"
#include "editing/ui/text_mode/line_input.h"
#include "graphics/drawing.h"
#include "graphics/input.h"
#include "outputs/futurenet/ui/screen.h"
#include "outputs/futurenet/ui/table_editors.h"
#include "platform/text.h"
#include "platform/wildcard.h"

#include <algorithm>

namespace tessel::futurenet {
namespace {

constexpr std::string_view title = "Futurenet\\Tessel Signal translation for :- ";
constexpr std::string_view column_line =
    "Futurenet Bus                 Futurenet Signal               Tessel Signal";
constexpr int refusal_row = 22;

/// A plain record has its one Tessel name in the third column, and no fourth.
enum Column { bus_column, signal_column, tessel_column, bus_signal_column };
// These match line_of: two fields of 29 with a space each lead to 60, and three characters of bus
// name with the slash lead to 64.
constexpr int column_starts[] = {0, 30, 60, 64};

std::string line_of(const Translation& record)
{
    const auto& [from, to] = record;
    // The bus name is set to the right, so that it ends at the slash whatever its length.
    return strprintf("%-29s %-29s ", from.bus.c_str(), from.name.c_str()) +
           (record.on_bus() ? strprintf("%3s/%-4s", to.bus.c_str(), to.name.c_str()) : to.name);
}

const std::string& field_of(const Translation& record, int column)
{
    if (column < tessel_column)
        return column == bus_column ? record.futurenet.bus : record.futurenet.name;
    return column == tessel_column && record.on_bus() ? record.tessel.bus : record.tessel.name;
}

void refuse(std::string_view reason)
{
    show_notice(reason, refusal_row);
    graf_bell();
    // The wait is needed, as the next turn clears the screen and the message with it.
    vdu_delay(short_pause);
}

// Between keys record_ lies within the records and on the page from top_, and column_ within the
// columns of that record. All moves to another record go through go_to, which restores this.
class TranslationEditor {
public:
    explicit TranslationEditor(Translations& translations) : translations_(translations) {}

    void run();

private:
    const std::vector<Translation>& records() const { return translations_.records(); }
    const Translation& current() const { return records()[record_]; }
    int last_record() const { return static_cast<int>(records().size()) - 1; }
    // Four columns on a bus, three for a plain record.
    int column_count() const { return (current().on_bus() ? bus_signal_column : tessel_column) + 1; }
    int field_length() const;

    void show() const;
    void print() const;
    void go_to(int record);
    void obey(KeyCode key);
    bool enter(const std::string& name);
    bool enter_signal(const std::string& name);
    void repeat_entry();
    void find();

    Translations& translations_;
    int top_ = 0;
    int record_ = 0;
    int column_ = tessel_column;
    std::optional<Signal> last_entry_; // The Futurenet bus and the Tessel signal name that F2 counts on from.
};

// A length of 0 makes the two Futurenet columns read-only: the cursor can stand there for a
// search, but no name can be typed.
int TranslationEditor::field_length() const
{
    if (column_ < tessel_column)
        return 0;
    if (!current().on_bus())
        return max_net_name_length;
    return column_ == tessel_column ? max_bus_length : max_bus_signal_length;
}

void TranslationEditor::show() const
{
    show_table_heading(title, "", column_line);
    for (int record = top_; record < top_ + table_rows_shown && record <= last_record(); ++record)
        write_at({0, first_table_row + record - top_},
                 record == record_ ? TextAttribute::dark_blue : TextAttribute::black,
                 line_of(records()[record]));
    write_at({0, bottom_row}, TextAttribute::black, "F1 Find, F2 Repeat, F10 to Print, ESC to Exit.");
    vdu_set_cursor(column_starts[column_], first_table_row + record_ - top_);
}

void TranslationEditor::print() const
{
    std::string lines;
    for (const Translation& record : records())
        lines += line_of(record) + '\n';
    print_table(title, column_line, lines);
}

void TranslationEditor::go_to(int record)
{
    // With no records the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    record_ = std::clamp(record, 0, last_record());
    top_ = std::clamp(top_, record_ - table_rows_shown + 1, record_);
    // Coming from the fourth column of a bus record, the cursor falls back to the third on a plain
    // one.
    column_ = std::min(column_, column_count() - 1);
}

void TranslationEditor::obey(KeyCode key)
{
    const auto turn_page = [this](int records_on) {
        // Moves the page with the cursor, so that the cursor keeps its row on the screen unless an
        // end of the list stops it.
        top_ = std::max(top_ + records_on, 0);
        go_to(record_ + records_on);
    };
    switch (key) {
    case key_up:
        return go_to(record_ - 1);
    case key_down:
        return go_to(record_ + 1);
    case key_page_up:
        return turn_page(-table_rows_shown);
    case key_page_down:
        // Turns only if more than 16 records follow. From record 3 with 20 as the last, 17 follow,
        // so the cursor goes to 19 and top_ to 16; with 19 as the last nothing moves.
        return turn_page(last_record() - record_ > table_rows_shown ? table_rows_shown : 0);
    case key_home:
        return go_to(0);
    case key_end:
        // Goes to the first record of the last full page, not to the last record: of 40 records,
        // number 24.
        top_ = std::max(last_record() - table_rows_shown + 1, 0);
        return go_to(top_);
    case key_left:
    case key_right:
        column_ = (column_ + (key == key_left ? column_count() - 1 : 1)) % column_count();
        return;
    case key_f1:
        return find();
    case key_f2:
        return repeat_entry();
    case key_f10:
        return print();
    default:
        return;
    }
}

bool TranslationEditor::enter(const std::string& name)
{
    if (!current().on_bus() || column_ == bus_signal_column)
        return enter_signal(name);
    if (const Result<> named = translations_.name_bus(record_, name); !named) {
        refuse(named.reason());
        return false;
    }
    column_ = bus_signal_column;
    return true;
}

bool TranslationEditor::enter_signal(const std::string& name)
{
    // Forgotten before the attempt, so F2 does not continue from a name that was refused.
    last_entry_.reset();
    if (const Result<> named = translations_.name_signal(record_, name); !named) {
        refuse(named.reason());
        return false;
    }
    // Must come before go_to, which changes the current record. After the last record there is
    // nothing for F2 to fill.
    if (current().on_bus() && record_ < last_record())
        last_entry_ = {current().futurenet.bus, name};
    go_to(record_ + 1);
    return true;
}

void TranslationEditor::repeat_entry()
{
    // A series ends with its Futurenet bus; on a record of another one F2 does nothing.
    if (!last_entry_ || last_entry_->bus != current().futurenet.bus)
        return;
    // After D0, F2 enters D1, and as enter_signal remembers that, the next F2 enters D2. After
    // D999 it does nothing, since D1000 has five characters and four are allowed.
    if (const std::string name = fut_next_name(last_entry_->name); std::ssize(name) <= max_bus_signal_length)
        enter_signal(name);
}

void TranslationEditor::find()
{
    write_at({0, prompt_row}, TextAttribute::dark_red, "Find : ");
    const LineInput input = vdu_read_line(max_futurenet_name_length, false);
    if (input.key == key_escape)
        return;
    const std::string pattern = vdu_upcase_trim(input.text);
    // An empty search goes to the first record that still lacks a name, the quick way to finish
    // the table.
    if (pattern.empty()) {
        const auto incomplete = translations_.first_incomplete();
        return incomplete ? go_to(*incomplete) : refuse("All signals allocated");
    }
    // Starts from the top each time and takes the first match. The field is raised to capitals
    // because the pattern already is.
    for (int record = 0; record <= last_record(); ++record)
        if (txt_match_wild(to_upper(field_of(records()[record], column_)), pattern))
            return go_to(record);
    refuse(pattern + " not found");
}

void TranslationEditor::run()
{
    for (;;) {
        show();
        const LineInput input = vdu_read_line(field_length(), false);
        // An empty text is not an entry, so a name can be replaced here but not cleared.
        const std::string name = vdu_upcase_trim(input.text);
        if (input.key == key_escape)
            return;
        // An entry moves the cursor by itself, so a cursor key that ends it has done its work.
        if (name.empty() || (enter(name) && key_is_function(input.key)))
            obey(input.key);
    }
}

} // namespace

void fut_edit_translations(Translations& translations)
{
    // Keys typed while the lists were converted, or with the question before, were meant for nothing here.
    vdu_flush_keys();
    TranslationEditor{translations}.run();
}

} // namespace tessel::futurenet
