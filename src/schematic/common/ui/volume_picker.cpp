/*
 * Lets the user pick one of the master library's volumes from a list, or type the number of a new
 * one. The chooser reads the volumes of the folder and hands them to the dialog, whose result is
 * either the selected line or a volume made through its extra button. Making a volume ends the
 * dialog at once, so the list never has to be refreshed. The last choice is kept between calls and
 * selected when the dialog next opens.
 */
#include "schematic/common/ui/volume_picker.h"

#include "database/config.h"
#include "database/files/master_files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/config_paths.h"
#include "shell/dialogs/pick_dialogs.h"
#include "shell/forms/form_dialog.h"
#include "shell/forms/form_list.h"

#include <QPushButton>

#include <algorithm>

namespace tessel {

namespace {

// Empty until a first volume is chosen, and left as it was by a cancelled dialog.
std::optional<int> last_chosen_volume;

Result<int> create_volume(const std::string& folder, const std::string& typed)
{
    // Text that is not a number becomes -1, so the range check below refuses it with the same
    // message.
    const int volume = parse_int(typed).value_or(-1);
    if (volume < 0 || volume > max_device_volume)
        return Failure{"Library volume number must be in range 0 - 99"};
    if (std::ranges::count(lib_dev_list_volumes(folder), volume) != 0)
        return Failure{strprintf("Volume V%02d already exists", volume)};
    if (const auto saved = lib_dev_save_volume({}, folder, volume); !saved)
        return Failure{lib_dev_volume_path(folder, volume) + "\n" + saved.reason()};
    return volume;
}

std::optional<int> ask_for_new_volume(const std::string& folder)
{
    const CQuestionDialog question{.caption = "New Volume",
                                   .prompt = "Please enter volume number for new library (0-99)",
                                   .max_length = 2};
    for (;;) {
        // Cancel and an empty entry both end the loop. After any other refusal the question is
        // asked again.
        const std::string typed = question.run().value_or("");
        if (typed.empty())
            return std::nullopt;
        const auto volume = create_volume(folder, typed);
        if (volume)
            return *volume;
        show_error(volume.reason(), "Cannot create new volume");
    }
}

class CVolumePickDialog : public FormDialog {
public:
    CVolumePickDialog(std::string_view caption, std::vector<int> volumes)
        : FormDialog(caption), volumes_(std::move(volumes)), list_(form().list("Volumes"))
    {
        std::vector<std::string> lines;
        for (const int volume : volumes_)
            lines.push_back(strprintf("defndl.v%02d", volume));
        list_.set_lines(lines);
        // While nothing has been chosen yet, the empty optional equals no volume and no line is
        // selected.
        if (const auto last = std::ranges::find(volumes_, last_chosen_volume); last != volumes_.end())
            list_.select(static_cast<int>(last - volumes_.begin()));
        accept_on_selection(*this, list_);
    }

    /// A volume that is made with it ends the dialog as the chosen one.
    QPushButton* add_new_volume_button(const std::string& folder)
    {
        // The folder is captured by value because the click comes after this call has returned.
        return add_button("New Volume", [this, folder] {
            created_ = ask_for_new_volume(folder);
            // If the user gives up the question, the dialog stays open with its list.
            if (created_)
                reject();
        });
    }

    // A created volume leaves by way of reject(), so it is returned on the same branch as Cancel,
    // where created_ is empty.
    std::optional<int> choose() { return run() && list_.selected() ? volumes_[*list_.selected()] : created_; }

private:
    std::vector<int> volumes_;
    FormList& list_;
    std::optional<int> created_;
};

} // namespace

std::optional<int> dev_choose_volume(std::string_view caption, std::string_view button, NewVolume new_volume)
{
    const auto folder = path_or_complain(cfg_master_devicelibs_dir());
    if (!folder)
        return std::nullopt;
    const std::vector<int> volumes = lib_dev_list_volumes(*folder);
    if (volumes.empty()) {
        show_error("Cannot find any device libraries", "Master library selection");
        return std::nullopt;
    }

    CVolumePickDialog dialog{caption, volumes};
    dialog.set_ok_text(button);
    dialog.add_new_volume_button(*folder)->setEnabled(new_volume == NewVolume::allowed);
    const std::optional<int> chosen = dialog.choose();
    if (chosen)
        last_chosen_volume = chosen;
    return chosen;
}

} // namespace tessel
