/*
 * Edits a copy of the conversion variables in a form, so that a cancelled dialog leaves the
 * caller's object as it was. The constructor ties each input to a member of that copy together
 * with its limit, and fut_edit_variables assigns the copy back when run() gives true.
 */
#include "outputs/futurenet/ui/variables_dialog.h"

#include "shell/forms/form_dialog.h"

namespace tessel::futurenet {
namespace {

constexpr int first_outline_attribute = 120;
constexpr int last_outline_attribute = 127;
constexpr int highest_cut_off = 99;

class CFuturenetVariablesDlg : public FormDialog {
public:
    explicit CFuturenetVariablesDlg(const ConversionVariables& variables);

    const ConversionVariables& variables() const { return variables_; }

private:
    ConversionVariables variables_;
};

CFuturenetVariablesDlg::CFuturenetVariablesDlg(const ConversionVariables& variables)
    : FormDialog("Futurenet conversion variables"), variables_(variables)
{
    form().integer("Component Outline Attribute Number (120-127)", variables_.outline_attribute,
                   first_outline_attribute, last_outline_attribute);
    form().text("I.C. Outline Default Prefix i.e DIL", variables_.ic_outline_prefix, max_ic_prefix_length);
    form().text("User defined DATA text i.e DATA,Part field", variables_.user_data_text, max_text_length);
    form().text("Unconnected signal name i.e N/C", variables_.unconnected_signal, max_text_length);
    // The text 2-1 stands for level 2 and sheet 1, entered as two numbers that each take 0 to 99.
    Form cut_off = form().group("Drawing cut off (Level-Sheet) i.e 2-1").across();
    cut_off.integer("Level", variables_.cut_off_level, 0, highest_cut_off);
    cut_off.integer("Sheet", variables_.cut_off_sheet, 0, highest_cut_off);
    form().note("Note: Component outline attribute overrides the default outline code\n"
                "E.g. ...\n"
                "     DATA 120,SO14\n"
                "forces DIL14 to be replaced with SO14.");
    add_button("Set Defaults", [this] {
        // The reset touches just the dialog's copy, and load() is what makes the fields show it.
        // The caller's variables keep their values until the dialog is accepted.
        variables_ = {};
        fields().load();
    });
}

} // namespace

void fut_edit_variables(ConversionVariables& variables)
{
    CFuturenetVariablesDlg dialog{variables};
    if (dialog.run())
        variables = dialog.variables();
}

} // namespace tessel::futurenet
