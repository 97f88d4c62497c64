/*
 * Edits a table of part prefixes through a small window of rows that a scroll bar moves over the
 * slots. The fields are bound to a row, not to a slot: each read or write adds first_slot_ to find
 * its entry. Scrolling therefore has to commit the fields, move first_slot_ and reload, in that
 * order. The edited copy replaces the caller's table only when the dialog is accepted.
 */
#include "lists/tables/ui/part_prefixes.h"

#include "database/job.h"
#include "shell/forms/form_dialog.h"
#include "shell/master_parameters.h"

#include <QLabel>
#include <QScrollBar>

namespace tessel {
namespace {

constexpr int rows_shown = 8;

/// Shows eight slots at a time of its own copy of the table.
class CPartPrefixesPage {
public:
    CPartPrefixesPage(std::string_view title, PartPrefixTable prefixes);

    // Empty when the dialog is cancelled, and the caller's table then stays as it was.
    std::optional<PartPrefixTable> run() { return dialog_.run() ? std::optional{prefixes_} : std::nullopt; }

private:
    Binding<std::string> shown_in(int row, std::string PartPrefix::*member);
    void add_row(Form table, int row);
    void scroll_to(int first_slot);

    // Declared before dialog_, so that it is constructed first and outlives the dialog whose
    // fields read and write it.
    PartPrefixTable prefixes_;
    int first_slot_ = 0;
    FormDialog dialog_;
};

CPartPrefixesPage::CPartPrefixesPage(std::string_view title, PartPrefixTable prefixes)
    : prefixes_(std::move(prefixes)), dialog_(title)
{
    Form beside = dialog_.form().across();
    Form table = beside.table({"ID#", "Prefix", "Description"});
    for (int row = 0; row < rows_shown; ++row)
        add_row(table, row);

    auto* scroll_bar = new QScrollBar(Qt::Vertical);
    scroll_bar->setAccessibleName("Slots");
    // The top slot stops rows_shown short of the end, so first_slot_ + row stays inside the table
    // even for the last row.
    scroll_bar->setRange(0, part_prefix_count - rows_shown);
    scroll_bar->setPageStep(rows_shown);
    scroll_bar->setFocusPolicy(Qt::TabFocus);
    QObject::connect(scroll_bar, &QScrollBar::valueChanged, &dialog_, [this](int slot) { scroll_to(slot); });
    beside.add({}, scroll_bar);
}

Binding<std::string> CPartPrefixesPage::shown_in(int row, std::string PartPrefix::*member)
{
    // first_slot_ is read when the binding is used, not when it is made. Row 2 means slot 2 at
    // first, and slot 7 once the window starts at 5. Capturing `this` means the page must not be
    // moved or copied.
    return {[this, row, member] { return prefixes_[first_slot_ + row].*member; },
            [this, row, member](const std::string& text) { prefixes_[first_slot_ + row].*member = text; }};
}

void CPartPrefixesPage::add_row(Form table, int row)
{
    QLabel* number = table.note({});
    QWidget* code =
        table.text({}, shown_in(row, &PartPrefix::code), max_prefix_length, LetterCase::upper).widget();
    QWidget* description =
        table.text({}, shown_in(row, &PartPrefix::description), max_prefix_description_length).widget();
    // The slot number belongs to the scroll position, so it is set anew on each update. It comes
    // first because both accessible names are made from its text.
    dialog_.fields().keep_updated([this, row, number, code, description] {
        number->setNum(first_slot_ + row);
        code->setAccessibleName("Prefix " + number->text());
        description->setAccessibleName("Description " + number->text());
    });
}

void CPartPrefixesPage::scroll_to(int first_slot)
{
    // The typed text must be stored while first_slot_ still points to the old slots; afterwards it
    // would land in the entries scrolled to.
    dialog_.commit();
    first_slot_ = first_slot;
    dialog_.fields().load();
}

void edit_prefixes(std::string_view title, PartPrefixTable& prefixes)
{
    if (const auto edited = CPartPrefixesPage{title, prefixes}.run())
        prefixes = *edited;
}

} // namespace

void job_edit_part_prefixes(bool is_job)
{
    // The job's table is changed in memory directly, while the defaults are edited inside
    // edit_master_parameters, which supplies the master record.
    if (is_job)
        edit_prefixes("Job Part Prefix Codes", job_parameters().prefixes);
    else
        edit_master_parameters(
            [](JobParameters& master) { edit_prefixes("Default Part Prefix Codes", master.prefixes); });
}

} // namespace tessel
