/*
 * Collects the names of a library's records and has `CListPickDialog` ask for one. Both choosers
 * return the name itself, not a place in the library, so the caller looks the record up by name.
 */
#include "shell/dialogs/library_choice.h"

#include "shell/dialogs/pick_dialogs.h"

#include <utility>

namespace tessel {

namespace {

// Fits a library that can be iterated and whose records have a `name`. The library's order is
// kept, since the dialog sorts for itself.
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
    // The button that cancels is fixed to "Close" here, while the device chooser takes its label
    // from the caller.
    return CListPickDialog{std::move(caption), names_in(library), std::move(ok_text), "Close",
                           std::move(preselected)}
        .run_for_text();
}

std::optional<std::string> lib_dev_choose(const DeviceLibrary& library, std::string caption,
                                          std::string ok_text, std::string cancel_text,
                                          std::string preselected)
{
    return CListPickDialog{std::move(caption), names_in(library), std::move(ok_text), std::move(cancel_text),
                           std::move(preselected)}
        .run_for_text();
}

} // namespace tessel
