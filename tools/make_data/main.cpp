// Builds the binary files that ship with the program from their readable sources.
#include "make_data/makers.h"
#include "platform/files.h"

#include <cstdio>

namespace tessel {

namespace {

struct ShippedFile {
    std::string_view source;
    std::string_view output;
    Result<std::string> (*make)(std::string_view source);
};

constexpr ShippedFile shipped_files[] = {
    {"masters/vfont.txt", "Data/vfont.vff", make_vector_font},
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
    if (const auto made = make_folders(path_folder(output)); !made)
        return made;
    return write_file(output, *bytes);
}

} // namespace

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
            return 1;
        }
    }
    return 0;
}
