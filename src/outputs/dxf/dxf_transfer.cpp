/*
 * Joins the settings, the disk and the open job. Writing takes the layers in turn and then the
 * profile, each to the file named for it; importing reads one file, has it turned into items and
 * checks them in as the job's profile. Failures go to the complaint callback as a text and a
 * caption, and the caller gets no result back.
 */
#include "outputs/dxf/dxf_transfer.h"

#include "database/checkout.h"
#include "database/job.h"
#include "outputs/dxf/dxf_reader.h"
#include "outputs/dxf/dxf_writer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tessel {
namespace {

constexpr std::string_view import_error = "DXF Import error";

void dxf_write_file(const std::string& name, std::string_view text, const DxfComplaint& complain)
{
    if (const auto written = write_file(name, text); !written)
        complain(strprintf("Cannot create DXF file %s\n%s", name.c_str(), written.reason().c_str()),
                 "File create error");
}

Result<std::string> read_with_or_without_extension(const std::string& name)
{
    // The name is tried as it stands, then with the extension: "board" and "board." both become
    // "board.dxf". The second try also finds a file whose name differs in case, and otherwise uses
    // the extended name itself, so that read_file gives the reason for the failure.
    if (auto text = read_file(name))
        return text;
    const std::string extended = name + (name.ends_with('.') ? "dxf" : ".dxf");
    auto text =
        read_file(find_file_ignoring_case(path_folder(extended), path_name(extended)).value_or(extended));
    if (!text)
        return Failure{strprintf("Unable to open %s\n(Also tried %s)\n%s", name.c_str(), extended.c_str(),
                                 text.reason().c_str())};
    return text;
}

void take_profile(const DxfSettings& settings, const DxfComplaint& complain)
{
    const auto text = read_with_or_without_extension(settings.profile_in.name);
    if (!text)
        return complain(text.reason(), "File read error");
    const DxfProfile read = dxf_read_profile(*text, settings.units, settings.shift);
    // Returning here comes before the check-in, so even an overwrite leaves the job's profile
    // alone.
    if (read.items.empty()) {
        const std::string why =
            read.problem.empty() ? "The file has nothing that can be imported" : read.problem;
        return complain(why + "\n\nThe board profile has not been changed", import_error);
    }
    // The items read before the problem are still imported, so this complaint does not return.
    if (!read.problem.empty())
        complain(read.problem, import_error);

    // Append starts from a copy of the present profile, overwrite from an empty list. The job
    // itself changes only at the check-in.
    ItemList profile = settings.profile_in_mode == DxfProfileMode::append ? job().profile : ItemList{};
    profile.insert(profile.end(), read.items.begin(), read.items.end());
    job_checkin_profile(profile);
}

} // namespace

void dxf_write_layers(const DxfSettings& settings, Progress& progress, const DxfComplaint& complain)
{
    for (int layer = 0; layer < layer_count; ++layer) {
        if (!settings.layers[layer].takes_part())
            continue;
        progress.status(strprintf("Writing layer %d to DXF", layer));
        dxf_write_file(settings.layers[layer].name, dxf_layer_text(job(), layer, settings), complain);
    }
    if (settings.profile_out.takes_part()) {
        progress.status("Writing profile to DXF");
        dxf_write_file(settings.profile_out.name, dxf_profile_text(job(), settings), complain);
    }
    progress.status("Ready");
}

void dxf_import_profile(const DxfSettings& settings, Progress& progress, const DxfComplaint& complain)
{
    if (!settings.profile_in.takes_part())
        return complain("Nothing selected for input.\n\n(Currently, the system only supports the import\n"
                        " of the board profile data from a .dxf file)",
                        "DXF Transfer Error");
    progress.status("Importing profile");
    take_profile(settings, complain);
    progress.status("Ready");
}

} // namespace tessel
