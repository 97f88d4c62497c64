// The photoplot sheet: its set-up and aperture pages, and the menu that writes the files.
#pragma once

#include "outputs/photoplot/photoplot.h"
#include "shell/forms/form_dialog.h"

namespace tessel {

/// Edits `plot`, however it is closed.
class CPhotoplotDlg : public FormDialog {
public:
    CPhotoplotDlg(const Design& design, Photoplot& plot);

private:
    void add_setup_page();
    void add_layers(Form group);
    void add_targets(Form group);
    void add_output(Form group);
    void add_aperture_page(std::string_view title, Apertures& apertures);
    void add_menu();

    PhotoplotType chosen_type() const;
    void photo_update_targets();

    void photo_write_gerber();
    void write_dcodes();
    void print_dcodes();
    std::string dcode_table() const;

    const Design& design_;
    Photoplot& plot_;
    Field<int>* plot_type_ = nullptr;
    Field<int>* units_ = nullptr;
    Field<int>* target_offset_x_ = nullptr;
    Field<int>* target_offset_y_ = nullptr;
    FormList* target_list_ = nullptr;
};

} // namespace tessel
