/*
 * Shows a vector of tray entries as rows of a list in a tool bar, where row n stands for entry n.
 * The vector belongs to the caller, so edits go to it first and refresh() then rewrites the rows.
 * The bar and its list exist only between show() and hide(), and without them there is no
 * selection. The buttons and a double click post commands instead of acting on the entries
 * themselves.
 */
#include "schematic/editor/ui/parts_tray.h"

#include "platform/ui/qt_text.h"
#include "shell/command_queue.h"
#include "shell/control_bar.h"
#include "shell/view.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tessel::circuit_editor {

namespace {

constexpr int no_row = -1;

// The marker is for display only: a macro named AMP reads "*  AMP", a device from the job's
// library has no marker, and an entry with another source gets a plus.
QString line_of(const TrayEntry& entry)
{
    const char* marker = entry.source == tray_source_job_library ? ""
                         : entry.source == tray_source_macro     ? "*  "
                                                                 : "+  ";
    return marker + to_qt(entry.name);
}

// The button takes no focus, so a click leaves the keys where they were. It has no parent until a
// layout takes it in.
QPushButton* command_button(const QString& text, Command command)
{
    auto* button = new QPushButton(text);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked,
                     [command] { mod_post_command(Command::group_tray, command); });
    return button;
}

} // namespace

PartsTray::PartsTray(std::vector<TrayEntry>& entries, std::function<void()> changed)
    : entries_(entries), changed_(std::move(changed))
{
}

PartsTray::~PartsTray() = default;

void PartsTray::show()
{
    if (cir_tray_is_shown())
        return;
    bar_ = std::make_unique<ControlBar>("Parts Tray", Qt::RightToolBarArea);
    bar_->addWidget(make_contents());
    // bar_ and list_ must both be set by now, as refresh() does nothing while the bar is missing
    // and fills the list through list_.
    refresh();
}

void PartsTray::hide()
{
    // Cleared before changed_ is called, so that a listener asking for the selection finds none
    // instead of reaching into a destroyed list.
    list_ = nullptr;
    bar_.reset();
    changed_();
}

std::optional<TrayEntry> PartsTray::selection() const
{
    const auto row = selected_row();
    return row ? std::optional(entries_[*row]) : std::nullopt;
}

void PartsTray::refresh()
{
    if (!cir_tray_is_shown())
        return;
    // Removing rows can shift the selection; with the signals blocked, that doesn't reach changed_
    // halfway through the update. Rows that remain get new text instead of new items, which keeps
    // them selected.
    const QSignalBlocker quiet{list_};
    while (list_->count() > std::ssize(entries_))
        delete list_->takeItem(list_->count() - 1);
    for (int row = 0; row < std::ssize(entries_); ++row) {
        if (row < list_->count())
            list_->item(row)->setText(line_of(entries_[row]));
        else
            list_->addItem(line_of(entries_[row]));
    }
}

void PartsTray::set_selected_source(int source)
{
    if (const auto row = selected_row())
        entries_[*row].source = source;
    refresh();
}

void PartsTray::delete_selected()
{
    const auto row = selected_row();
    if (!row)
        return;
    entries_.erase(entries_.begin() + *row);
    // Selects the entry that moved up, or the new last one: deleting row 2 of three gives min(2,
    // 1) = 1, and deleting the only entry gives -1, which is no_row.
    select_row(std::min(*row, static_cast<int>(entries_.size()) - 1));
}

void PartsTray::delete_all()
{
    entries_.clear();
    select_row(no_row);
}

void PartsTray::sort()
{
    std::ranges::stable_sort(entries_, {}, &TrayEntry::name);
    // The selection is dropped because its row number may now stand for another entry.
    select_row(no_row);
}

std::optional<int> PartsTray::selected_row() const
{
    if (!list_ || list_->selectedItems().empty())
        return std::nullopt;
    return list_->row(list_->selectedItems().front());
}

void PartsTray::select_row(int row)
{
    // The rows must match the entries before one is selected by number.
    refresh();
    if (list_)
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // Called directly as well, since the selected row number can stay the same while the entry
    // behind it is a different one, as after deleting the first of several.
    changed_();
}

QWidget* PartsTray::make_contents()
{
    list_ = new QListWidget;
    list_->setAccessibleName("Parts Tray");
    list_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // The keys stay with the view, so that they pan and zoom while parts are being placed.
    list_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] {
        ui_active_view().setFocus();
        changed_();
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked,
                     [] { mod_post_command(Command::group_symbol, Command::symbol_place); });

    auto* contents = new QWidget;
    auto* layout = new QGridLayout(contents);
    layout->setContentsMargins({});
    layout->addWidget(list_, 0, 0, 1, 2);
    layout->addWidget(command_button("Sort", Command::tray_sort), 1, 0);
    layout->addWidget(command_button("Delete", Command::tray_delete_entry), 1, 1);
    return contents;
}

} // namespace tessel::circuit_editor
