// Builds the binary files that ship with the program from their readable sources.
#include "make_data/makers.h"
#include "platform/files.h"

#include <cstdio>

namespace tessel {

namespace {

// Turns the readable sources into the shipped files listed in one table, then builds the sample
// job. For each entry, make reads the source, runs its maker on the text and writes the bytes
// below the output folder, and passes on the first failure it meets. Makers whose writer wants a
// path can use bytes_saved_by to get the bytes back.
struct ShippedFile {
    std::string_view source;
    std::string_view output;
    Result<std::string> (*make)(std::string_view source);
};

// One source may feed several files: parameters.txt is read afresh for each of its three outputs.
constexpr ShippedFile shipped_files[] = {
    {"masters/vfont.txt", "Data/vfont.vff", make_vector_font},
    {"masters/parameters.txt", "Wint2Masters/master.spc", make_master_parameters},
    {"masters/parameters.txt", "Data/dcodes.txt", make_photoplot_settings},
    {"masters/parameters.txt", "Data/gerber.txt", make_gerber_import_settings},
    {"masters/outlines.txt", "Wint2Masters/master.olb", make_master_outlines},
    {"masters/devices.txt", "Wint2Masters/defndl.v00", make_master_devices},
};

Result<> make(const ShippedFile& file, const std::string& resources_folder, const std::string& output_folder)
{
    const auto source = read_file(join_path(resources_folder, file.source));
    if (!source)
        return source.failure();
    const auto bytes = file.make(*source);
    if (!bytes)
        return bytes.failure();
    const std::string output = join_path(output_folder, file.output);
    // The output may lie in a subfolder such as Data, which has to exist before the file is
    // written.
    if (const auto made = make_folders(path_folder(output)); !made)
        return made;
    return write_file(output, *bytes);
}

} // namespace

Result<std::string> bytes_saved_by(const std::function<Result<>(const std::string& path)>& save)
{
    // The folder must outlive the call to read_file below. It is a local, so it goes only after
    // the returned bytes have been read.
    const auto folder = TemporaryPath::make_folder("make");
    if (!folder)
        return folder.failure();
    const std::string path = join_path(folder->path(), "made");
    if (const auto saved = save(path); !saved)
        return saved.failure();
    return read_file(path);
}

} // namespace tessel

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: make_data RESOURCES_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    for (const auto& file : tessel::shipped_files) {
        if (const auto made = tessel::make(file, argv[1], argv[2]); !made) {
            std::fprintf(stderr, "make_data: %s: %s\n", std::string(file.source).c_str(),
                         made.reason().c_str());
            // Stops at the first failure, and files already written stay where they are.
            return 1;
        }
    }
    // Must follow the loop, because the sample job is built from the master files just written to
    // this folder.
    if (const auto made = tessel::make_sample_job(argv[2]); !made) {
        std::fprintf(stderr, "make_data: the sample job: %s\n", made.reason().c_str());
        return 1;
    }
    return 0;
}
