/*
 * Builds the widgets of a form and ties each one that holds a value to a Field. A typical method
 * makes the widget, has FormCells place it with its label, lets `bind` create the field and hand
 * it to the FormModel, and then connects the event that ends an entry to `FormModel::edited`.
 * Typed fields report on Return or on losing the focus, the others as soon as their signal comes.
 * Binding comes before connecting, so the first display of a value isn't reported as an edit.
 * Nested forms share the model of the form around them and differ only in their cells.
 */
#include "shell/forms/form.h"

#include "platform/ui/qt_text.h"
#include "shell/forms/field_editors.h"
#include "shell/forms/form_cells.h"
#include "shell/forms/form_list.h"
#include "shell/forms/form_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

using field_editors::SizedEdit;

// Widths are counted in digits, as SizedEdit expects. `endless_line` is a number of cells, high
// enough that `across` doesn't begin a second line.
constexpr int number_digits = 6;
constexpr int widest_text = 36;
constexpr int path_digits = 56;
constexpr int endless_line = 1000;

/// Tells the model when the user is done with a typed field.
class LeaveWatcher : public QObject {
public:
    // The model's context owns the watcher and deletes it, so nobody has to keep the pointer.
    LeaveWatcher(FormModel& model, FormField& field) : QObject(model.context()), model_(model), field_(field)
    {
        field.widget()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Focus lost while the window is being hidden isn't an entry to accept. The filter runs
        // before the widget handles the key, so on Return the value is taken before a default
        // button can act.
        if (leaves(*event) && field_.widget()->window()->isVisible())
            model_.edited(field_);
        return false;
    }

private:
    static bool leaves(const QEvent& event)
    {
        if (event.type() == QEvent::KeyPress) {
            const int key = static_cast<const QKeyEvent&>(event).key();
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        // Looking at another window in the middle of an entry doesn't end it.
        return event.type() == QEvent::FocusOut &&
               static_cast<const QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason;
    }

    FormModel& model_;
    FormField& field_;
};

template <typename T>
Field<T>& taken_on_leaving(FormModel& model, Field<T>& field)
{
    new LeaveWatcher(model, field);
    return field;
}

template <typename T, typename Sender, typename Signal>
Field<T>& taken_on(Sender* sender, Signal signal, FormModel& model, Field<T>& field)
{
    // The slot ignores what the signal carries, since the field reads the widget itself. With the
    // model's context as receiver, the connection ends when that object is destroyed.
    QObject::connect(sender, signal, model.context(), [&model, &field] { model.edited(field); });
    return field;
}

/// In a control bar a click on such a widget must leave the keyboard with the view.
template <typename Widget>
Widget* clicked_only(const FormModel& model, Widget* widget)
{
    if (model.stores_at_once())
        widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

// Two texts with `first` 1 get the values 1 and 2.
std::vector<FormOption> numbered(const std::vector<std::string>& texts, int first)
{
    std::vector<FormOption> options;
    for (const std::string& text : texts)
        options.push_back({first++, text});
    return options;
}

QLabel* plain_label(std::string_view text)
{
    auto* label = new QLabel(to_qt(text));
    // Left to itself, QLabel guesses the format, and a text that looks like markup would be
    // rendered as such.
    label->setTextFormat(Qt::PlainText);
    return label;
}

std::shared_ptr<FormCells> cells_of(QWidget* area, int per_line,
                                    FormCells::Labels labels = FormCells::Labels::shown)
{
    return std::make_shared<FormCells>(area, per_line, labels);
}

} // namespace

Form::Form(FormModel& model, QWidget* area) : Form(model, cells_of(area, 1)) {}

// A Form is only a handle: copies of it share the same cells and model, so it can be returned by
// value and dropped once the form is built.
Form::Form(FormModel& model, std::shared_ptr<FormCells> cells) : model_(&model), cells_(std::move(cells)) {}

// The new area takes one unlabelled cell of this form, and the returned form fills that area. Call
// it at the point where the area should appear, since cells are placed in the order of the calls.
Form Form::nested(std::shared_ptr<FormCells> cells)
{
    cells_->place({}, cells->area());
    return {*model_, std::move(cells)};
}

// The field lives on the heap and the model takes ownership, so the returned reference stays good
// for as long as the model keeps the field. The Field constructor already loads and shows the
// value, so the widget must be fully set up by now.
template <typename T>
Field<T>& Form::bind(QWidget* widget, QLabel* label, Binding<T> value, FieldEditor<T> editor)
{
    auto owned = std::make_unique<Field<T>>(*model_, widget, label, std::move(value), std::move(editor));
    Field<T>& field = *owned;
    model_->adopt(std::move(owned));
    return field;
}

Form Form::group(std::string_view title)
{
    return nested(cells_of(new QGroupBox(to_qt(title)), 1));
}

Form Form::column()
{
    return grid(1);
}

Form Form::across()
{
    return grid(endless_line);
}

Form Form::grid(int per_line)
{
    return nested(cells_of(new QWidget, per_line));
}

Form Form::table(const std::vector<std::string>& headings)
{
    Form table = nested(cells_of(new QWidget, static_cast<int>(headings.size()), FormCells::Labels::hidden));
    // If even one heading has a text, the empty ones are placed as well, so that each heading
    // stands above its own column: "" and "X" give a blank cell and then X.
    if (std::ranges::all_of(headings, &std::string::empty))
        return table;
    for (const std::string& heading : headings)
        table.note(heading)->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return table;
}

Field<int>& Form::length(std::string_view label, Binding<int> value, LengthRules rules)
{
    // The lambda holds the model's pointer and not `this`, because the Form may be gone long
    // before the field is.
    if (!rules.metric)
        rules.metric = [model = model_] { return model->metric(); };
    // Shared by the editor, which sets it with each display, and the update below, which compares
    // it with the units now wanted. `bind` shows the value at once, so it is set before anything
    // reads it.
    const auto shown_metric = std::make_shared<bool>();
    auto* edit = new SizedEdit(number_digits);
    auto& field = bind(edit, cells_->place(label, edit), std::move(value),
                       field_editors::length(edit, rules, shown_metric));
    // A value of 100 thou stays 100 when the units change; only its text is rewritten. If `take`
    // refuses the entry, `show` puts the accepted value back in the new units. `take` shows the
    // value before it announces a change, so a refresh set off by that finds the units equal and
    // doesn't come back here.
    model_->keep_updated([&field, shown_metric, metric = rules.metric] {
        // Whatever was typed in the old units is read in them before it is shown in the new.
        if (*shown_metric != metric() && !field.take().empty())
            field.show();
    });
    return taken_on_leaving(*model_, field);
}

Field<int>& Form::integer(std::string_view label, Binding<int> value, int min, int max)
{
    // A range of -5 to 100 has texts of 2 and 3 characters, giving 3 + 1 = 4 digits. Wider ranges
    // stop at `number_digits`, though longer numbers can still be typed.
    const auto digits = std::max(QString::number(min).size(), QString::number(max).size());
    auto* edit = new SizedEdit(std::min(static_cast<int>(digits) + 1, number_digits));
    return taken_on_leaving(*model_, bind(edit, cells_->place(label, edit), std::move(value),
                                          field_editors::integer(edit, min, max)));
}

Field<int>& Form::spin(std::string_view label, Binding<int> value, int min, int max, SpinEnds ends)
{
    auto* box = new QSpinBox;
    // The range must be set before `bind` shows the value: a new QSpinBox allows 0 to 99 and would
    // cut a stored 500 to 99.
    box->setRange(min, max);
    box->setWrapping(ends == SpinEnds::wrap);
    auto& field = bind(box, cells_->place(label, box), std::move(value), field_editors::spin(box));
    return taken_on(box, &QSpinBox::valueChanged, *model_, field);
}

Field<double>& Form::real(std::string_view label, Binding<double> value, double min, double max,
                          const char* format)
{
    auto* edit = new SizedEdit(number_digits);
    return taken_on_leaving(*model_, bind(edit, cells_->place(label, edit), std::move(value),
                                          field_editors::real(edit, min, max, format)));
}

Field<std::string>& Form::text(std::string_view label, Binding<std::string> value, int max_length,
                               LetterCase letters)
{
    // A limit of 10 characters gives room for 15 digits, and one of 30 gives 45, cut to 36.
    const int with_wide_letters = std::min(max_length, widest_text) * 3 / 2;
    auto* edit = new SizedEdit(std::min(with_wide_letters, widest_text));
    return taken_on_leaving(*model_, bind(edit, cells_->place(label, edit), std::move(value),
                                          field_editors::text(edit, max_length, letters)));
}

Field<std::string>& Form::suggested_text(std::string_view label, Binding<std::string> value,
                                         const std::vector<std::string>& suggestions, int max_length,
                                         LetterCase letters)
{
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // it would turn a typed R1 into R10
    // The suggestions go in before `bind`, since the first one added becomes current and writes
    // its text into the line edit, which `bind` then replaces with the stored value.
    for (const std::string& suggestion : suggestions)
        box->addItem(to_qt(suggestion));
    auto& field = bind(box, cells_->place(label, box), std::move(value),
                       field_editors::text(box->lineEdit(), max_length, letters));
    // Picking a suggestion is taken at once; a typed text waits until the user leaves the box.
    return taken_on(box, &QComboBox::activated, *model_, taken_on_leaving(*model_, field));
}

Field<std::string>& Form::path(std::string_view label, Binding<std::string> value, PathKind kind,
                               std::vector<FileFilter> filters, std::string folder_key)
{
    auto* edit = new SizedEdit(path_digits);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* browse = new QPushButton("Browse...");
    browse->setAutoDefault(false);
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins({});
    layout->addWidget(edit);
    layout->addWidget(browse);

    auto& field = bind(edit, cells_->place(label, line, edit), std::move(value), field_editors::path(edit));
    // The name is read only after the cell has been placed, since a new line edit has none.
    browse->setAccessibleName("Browse " + edit->accessibleName());
    // Enabling the field reaches only the edit, so the button has to follow it. Asking relative to
    // `line` leaves out a form that is disabled as a whole; otherwise the button would be greyed
    // in its own right and stay so when the form came back.
    model_->keep_updated([edit, browse, line] { browse->setEnabled(edit->isEnabledTo(line)); });
    const FileRequest request{.kind = kind,
                              .caption = edit->accessibleName().toStdString(),
                              .filters = std::move(filters),
                              .folder_key = std::move(folder_key)};
    QObject::connect(browse, &QPushButton::clicked, model_->context(),
                     [model = model_, &field, edit, request] {
                         // The chooser starts from the text now in the edit, accepted or not, so
                         // the stored request is copied and stays unchanged.
                         FileRequest from_here = request;
                         from_here.start = path_from_qt(edit->text());
                         if (const auto chosen = choose_file(from_here)) {
                             edit->setText(to_qt(chosen->path));
                             // Setting the text from code is no leaving of the field, so the edit
                             // is reported here.
                             model->edited(field);
                         }
                     });
    return taken_on_leaving(*model_, field);
}

Field<bool>& Form::check(std::string_view label, Binding<bool> value)
{
    auto* box = clicked_only(*model_, new QCheckBox);
    cells_->place_self_labelled(label, box);
    // The box carries its own text, so the field gets no separate label to grey.
    return taken_on(box, &QCheckBox::toggled, *model_,
                    bind(box, nullptr, std::move(value), field_editors::check(box)));
}

Field<int>& Form::choice(std::string_view label, Binding<int> value, const std::vector<std::string>& texts,
                         int first)
{
    return choice_of(label, std::move(value), numbered(texts, first));
}

Field<int>& Form::choice_of(std::string_view label, Binding<int> value,
                            const std::vector<FormOption>& options)
{
    auto* box = clicked_only(*model_, new QComboBox);
    auto& field = bind(box, cells_->place(label, box), std::move(value), field_editors::choice(box, options));
    return taken_on(box, &QComboBox::currentIndexChanged, *model_, field);
}

Field<int>& Form::radios(std::string_view title, Binding<int> value, const std::vector<std::string>& texts,
                         int first)
{
    return radios_of(title, std::move(value), numbered(texts, first));
}

Field<int>& Form::radios_of(std::string_view title, Binding<int> value,
                            const std::vector<FormOption>& options)
{
    Form area = title.empty() ? column() : group(title);
    auto* buttons = new QButtonGroup(area.widget());
    for (const FormOption& option : options) {
        auto* button = clicked_only(*model_, new QRadioButton(to_qt(option.text)));
        // The id is the number of buttons added so far, 0 for the first, which makes it the
        // option's place in `options` as the editor needs.
        buttons->addButton(button, static_cast<int>(buttons->buttons().size()));
        area.add({}, button);
    }
    // The field's widget is the whole area, so disabling the field greys all its buttons, and the
    // frame if there is a title.
    auto& field = bind(area.widget(), nullptr, std::move(value), field_editors::radios(buttons, options));
    // Only a click by the user emits idClicked. Clicking the button already chosen emits it too,
    // but `take` then finds the same value and announces no change.
    return taken_on(buttons, &QButtonGroup::idClicked, *model_, field);
}

QPushButton* Form::button(std::string_view text, std::function<void()> action)
{
    auto* button = clicked_only(*model_, new QPushButton(to_qt(text)));
    // In a dialog an auto-default button could be pressed by Return in a typed field.
    button->setAutoDefault(false);
    cells_->place({}, button);
    QObject::connect(button, &QPushButton::clicked, model_->context(),
                     [model = model_, action = std::move(action)] {
                         // A button without focus, as in a control bar, doesn't make the user
                         // leave the field being typed in, so the entries are taken here before
                         // the action runs.
                         model->take_all();
                         action();
                     });
    return button;
}

QLabel* Form::note(std::string_view text)
{
    return readout({}, text);
}

// The caller keeps the returned label to change its text later; the model knows nothing of it.
QLabel* Form::readout(std::string_view label, std::string_view text)
{
    QLabel* shown = plain_label(text);
    add(label, shown);
    return shown;
}

FormList& Form::list(std::string_view name, const std::vector<std::string>& headings)
{
    auto* list = new FormList(headings);
    list->setAccessibleName(to_qt(name));
    add({}, list);
    return *list;
}

void Form::add(std::string_view label, QWidget* widget)
{
    cells_->place(label, widget);
}

void Form::skip()
{
    cells_->skip();
}

// Disabling the area greys everything in it without touching the widgets' own settings, so a field
// greyed by its own condition stays grey when the area is enabled again.
Form Form::enabled_when(std::function<bool()> condition)
{
    model_->keep_updated(
        [area = widget(), condition = std::move(condition)] { area->setEnabled(condition()); });
    return *this;
}

QWidget* Form::widget() const
{
    return cells_->area();
}

} // namespace tessel
