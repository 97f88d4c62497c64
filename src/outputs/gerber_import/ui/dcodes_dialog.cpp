/*
 * Lets the user edit a copy of the aperture table through a list and three fields that show one
 * line of it. shown_ tells which aperture the fields stand for: a field change goes through store
 * into apertures_[shown_] and the list, and a new selection goes through follow_selection, which
 * first takes pending input and then refills the fields. gi_edit_apertures copies the table back
 * when run() gives true.
 */
#include "outputs/gerber_import/ui/dcodes_dialog.h"

#include "database/job.h"
#include "database/units.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"

#include <QKeyEvent>
#include <QLabel>

namespace tessel {
namespace {

// Indexed by GerberShape, so the order must be that of the enum.
const std::vector<std::string> shape_names{"Round", "Square", "Round-Rect", "Square-Rect"};

/// A list of all the apertures, and fields for the selected one.
class CGerberDcodesDlg : public FormDialog {
public:
    explicit CGerberDcodesDlg(const GerberApertures& apertures)
        : FormDialog("Gerber Importer Dcodes"), apertures_(apertures)
    {
        list_ = &form().list("Dcodes", {"Dcode", "Type", "X-Size", "Y-Size"});
        // show_line writes into existing list items, so a blank one per aperture has to be there
        // first.
        list_->set_lines(std::vector<std::string>(apertures_.size()));
        add_fields();
        show_all_lines();
        list_->select(0);
        show_aperture(0);
        list_->on_change([this] { follow_selection(); });
    }

    ~CGerberDcodesDlg() override
    {
        // The filter goes while the field pointers that eventFilter uses are still valid.
        for (const FormField* field : aperture_fields())
            field->widget()->removeEventFilter(this);
    }

    const GerberApertures& apertures() const { return apertures_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        for (FormField* field : aperture_fields()) {
            // Remembering the field lets show_aperture return the focus to it: stepping through
            // the list from Y-Size stays in Y-Size.
            if (event->type() == QEvent::FocusIn && watched == field->widget())
                last_field_ = field;
        }
        const bool in_size = watched == x_size_->widget() || watched == y_size_->widget();
        // A true result stops the key from reaching the field; keys in the type field are not
        // touched.
        return in_size && event->type() == QEvent::KeyPress &&
               size_key(static_cast<QKeyEvent*>(event)->key());
    }

private:
    std::array<FormField*, 3> aperture_fields() const { return {shape_, x_size_, y_size_}; }

    void add_fields()
    {
        const LengthRules size{.min = 0, .metric = [this] { return metric_; }};
        Form line = form().across();
        dcode_ = line.readout("Dcode");
        // The lambda reads x_size_ when it runs, by which time the next line has set it. Changing
        // a 20 by 60 finger to Round makes it 20 by 20.
        shape_ = &line.choice("Type", unbound(0), shape_names).on_change([this] { store(*x_size_); });
        x_size_ = &line.length("X-Size", unbound(0), size).on_change([this] { store(*x_size_); });
        y_size_ = &line.length("Y-Size", unbound(0), size).on_change([this] { store(*y_size_); });
        units_ = &line.radios({}, unbound<int>(metric_), {"Inch", "Metric"}).on_change([this] {
            // metric_ must change before the refresh, because the size fields read it through the
            // callback in their rules.
            metric_ = units_->value() != 0;
            fields().refresh();
            show_all_lines();
        });
        for (const FormField* field : aperture_fields())
            field->widget()->installEventFilter(this);
        last_field_ = shape_;
    }

    /// True when the key has been dealt with. Spaces and tabs are swallowed, so a tab doesn't leave the
    /// field.
    bool size_key(int key)
    {
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return key == Qt::Key_Space || key == Qt::Key_Tab || key == Qt::Key_Backtab;
        const int last = static_cast<int>(apertures_.size()) - 1;
        fields().take_all();
        // Up on the first line clamps -1 to 0, which follow_selection sees as no change.
        list_->select(std::clamp(shown_ + (key == Qt::Key_Up ? -1 : 1), 0, last));
        return true;
    }

    void follow_selection()
    {
        const int line = list_->selected().value_or(shown_);
        if (line == shown_)
            return;
        // Pending input must be stored before shown_ moves on, or store would write it to the
        // newly chosen aperture.
        fields().take_all();
        show_aperture(line);
    }

    void show_aperture(int line)
    {
        shown_ = line;
        // A copy, so the values stay as they were while the fields are being filled.
        const GerberAperture aperture = apertures_[line];
        dcode_->setNum(lowest_dcode + line);
        shape_->set(static_cast<int>(aperture.shape));
        x_size_->set(aperture.x_size);
        y_size_->set(aperture.y_size);
        last_field_->focus();
    }

    /// Round and square apertures have one size, which is that of the `leading` field.
    void store(const Field<int>& leading)
    {
        GerberAperture& aperture = apertures_[shown_];
        aperture = {static_cast<GerberShape>(shape_->value()), x_size_->value(), y_size_->value()};
        if (!aperture.is_finger()) {
            // For a round aperture of 50, typing 80 in Y-Size makes that field leading and sets
            // both sizes to 80.
            aperture.x_size = aperture.y_size = leading.value();
            x_size_->set(aperture.x_size);
            y_size_->set(aperture.y_size);
        }
        show_line(shown_);
    }

    void show_line(int line)
    {
        const GerberAperture& aperture = apertures_[line];
        const std::array texts{
            std::to_string(lowest_dcode + line), shape_names[static_cast<size_t>(aperture.shape)],
            units_format(aperture.x_size, metric_), units_format(aperture.y_size, metric_)};
        for (int column = 0; const std::string& text : texts)
            list_->topLevelItem(line)->setText(column++, QString::fromStdString(text).trimmed());
    }

    void show_all_lines()
    {
        for (int line = 0; line < std::ssize(apertures_); ++line)
            show_line(line);
    }

    GerberApertures apertures_;
    int shown_ = 0;
    // Begins with the job's unit; the radio buttons change it for this dialog alone.
    bool metric_ = job().metric;
    FormList* list_;
    QLabel* dcode_;
    Field<int>* shape_;
    Field<int>* x_size_;
    Field<int>* y_size_;
    Field<int>* units_;
    FormField* last_field_;
};

} // namespace

void gi_edit_apertures(GerberApertures& apertures)
{
    if (CGerberDcodesDlg dialog{apertures}; dialog.run())
        apertures = dialog.apertures();
}

} // namespace tessel
