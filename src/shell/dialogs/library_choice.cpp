#include "shell/dialogs/library_choice.h"

#include "shell/dialogs/pick_dialogs.h"

namespace tessel {

namespace {

template <class Library>
std::vector<std::string> names_in(const Library& library)
{
    std::vector<std::string> names;
    for (const auto& record : library)
        names.push_back(record.name);
    return names;
}

} // namespace

std::optional<std::string> lib_ol_choose(const OutlineLibrary& library, std::string caption,
                                         std::string ok_text, std::string preselected)
{
    return CListPickDialog{caption, names_in(library), ok_text, "Close", preselected}.run_for_text();
}

std::optional<std::string> lib_dev_choose(const DeviceLibrary& library, std::string caption,
                                          std::string ok_text, std::string cancel_text,
                                          std::string preselected)
{
    return CListPickDialog{caption, names_in(library), ok_text, cancel_text, preselected}.run_for_text();
}

} // namespace tessel
