/*
 * Lets the user mark entries in a filtered list and returns the marked ones. Candidates keep their
 * index for the life of the dialog; listed_ maps the visible lines to those indexes and chosen_
 * holds the marked ones. A filter therefore changes what is shown and not what is chosen. Changes
 * of filter or choice end in show_choices, which brings the marks, the count and the buttons up to
 * date.
 */
#include "schematic/editor/ui/add_devices_dialog.h"

#include "database/devices.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <set>

namespace tessel::circuit_editor {

namespace {

std::string source_text(int source)
{
    if (source == tray_source_job_library)
        return "Job";
    return source == tray_source_macro ? "Macro" : std::to_string(source);
}

class CAddTrayDevicesDlg : public FormDialog {
public:
    explicit CAddTrayDevicesDlg(std::vector<TrayEntry> candidates)
        : FormDialog("Add devices to part tray"), candidates_(std::move(candidates)),
          list_(form().list("Devices"))
    {
        set_ok_text("Add to Tray");
        list_.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list_.on_change([this] { show_choices(); });
        list_.on_double_click([this] { toggle_current(); });

        // The buttons and the count must exist before the first call of list_matching, because
        // show_choices uses their pointers.
        Form choosing = form().across();
        select_ = choosing.button("Select", [this] { choose_highlighted(true); });
        deselect_ = choosing.button("DeSelect", [this] { choose_highlighted(false); });
        count_ = choosing.note("");

        Form filtering = form().across();
        filter_ = &filtering.text("Name contains", unbound(std::string{}), max_device_name_length);
        filtering.button("Filter", [this] { apply_filter(); });
        filtering.button("UnFilter", [this] { list_matching(""); });
        list_matching("");
    }

    // The set iterates by rising index, which gives the order offered however the lines were
    // marked. Entries hidden by the filter are included.
    std::vector<TrayEntry> chosen() const
    {
        std::vector<TrayEntry> entries;
        for (const int candidate : chosen_)
            entries.push_back(candidates_[candidate]);
        return entries;
    }

protected:
    // Enter is kept from FormDialog: in the filter box it applies the filter, and elsewhere it
    // does nothing.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            FormDialog::keyPressEvent(event);
        else if (focusWidget() == filter_->widget())
            apply_filter();
    }

private:
    void apply_filter()
    {
        filter_->take();
        list_matching(filter_->value());
    }

    void list_matching(const std::string& text)
    {
        // Rebuilding would otherwise signal changes while listed_ and the lines disagree.
        const QSignalBlocker quiet{list_};
        listed_.clear();
        std::vector<std::string> lines;
        for (int candidate = 0; candidate < std::ssize(candidates_); ++candidate) {
            const TrayEntry& entry = candidates_[candidate];
            // Both sides are put in upper case, so "bc" finds "ABC1". Empty text is found in every
            // name, which is how UnFilter lists everything.
            if (to_upper(entry.name).find(to_upper(text)) == std::string::npos)
                continue;
            listed_.push_back(candidate);
            // The leading tab leaves the first column empty for the mark that show_choices writes.
            lines.push_back("\t" + source_text(entry.source) + "\t" + entry.name);
        }
        list_.set_lines(lines);
        show_choices();
    }

    void toggle_current()
    {
        const int candidate = listed_[list_.currentIndex().row()];
        // erase gives 0 when the candidate was not chosen, and it is then added.
        if (!chosen_.erase(candidate))
            chosen_.insert(candidate);
        show_choices();
    }

    void choose_highlighted(bool choose)
    {
        for (const QModelIndex& line : list_.selectionModel()->selectedRows()) {
            if (choose)
                chosen_.insert(listed_[line.row()]);
            else
                chosen_.erase(listed_[line.row()]);
        }
        show_choices();
    }

    void show_choices()
    {
        const QSignalBlocker quiet{list_};
        for (int line = 0; line < std::ssize(listed_); ++line)
            list_.topLevelItem(line)->setText(0, chosen_.contains(listed_[line]) ? "**" : "");
        // Counts choices that the filter hides too, so it can exceed the marks in view.
        count_->setText(to_qt(strprintf("%d devices selected", static_cast<int>(chosen_.size()))));
        select_->setEnabled(list_.selected().has_value());
        deselect_->setEnabled(list_.selected().has_value());
    }

    std::vector<TrayEntry> candidates_;
    std::vector<int> listed_; // The candidate on each line.
    // Indexes into candidates_, not lines, so they stay valid when the list is filtered again.
    std::set<int> chosen_;
    FormList& list_;
    QPushButton* select_ = nullptr;
    QPushButton* deselect_ = nullptr;
    QLabel* count_ = nullptr;
    Field<std::string>* filter_ = nullptr;
};

} // namespace

std::vector<TrayEntry> choose_tray_entries(std::vector<TrayEntry> candidates)
{
    CAddTrayDevicesDlg dialog{std::move(candidates)};
    return dialog.run() ? dialog.chosen() : std::vector<TrayEntry>{};
}

} // namespace tessel::circuit_editor
