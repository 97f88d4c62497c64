/*
 * Imports a job of the predecessor program and lists the jobs of an index. The length of the
 * parameters file settles the generation, which then selects how the other files are read. The
 * data sets are read into a Design through JobFiles::take, which leaves its target alone and notes
 * the file's name when an existing file cannot be used, so one bad file does not stop the rest.
 * The finished design is adopted as the open job and the noted names go back to the caller.
 */
#include "database/predecessor/job_import.h"

#include "database/files/byte_cursor.h"
#include "database/files/master_files.h"
#include "database/job.h"
#include "database/predecessor/readers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tessel {

using namespace predecessor;

namespace {

constexpr int indexed_job_count = 46;
constexpr size_t index_name_width = 55;
constexpr size_t index_note_width = 9;

/// The files of one job. It remembers those that exist but were of no use.
class JobFiles {
public:
    JobFiles(std::string folder, int number) : folder_(std::move(folder)), number_(number) {}

    std::optional<std::string> path(const char* extension) const
    {
        // Job 7 with the extension "spc" is looked up as "j07.spc".
        return find_file_ignoring_case(folder_, strprintf("j%02d.%s", number_, extension));
    }

    // An absent file and one that cannot be read both give nothing; take() asks path() again to
    // tell them apart.
    std::optional<std::string> bytes(const char* extension) const
    {
        const auto found = path(extension);
        if (!found)
            return std::nullopt;
        Result<std::string> content = read_file(*found);
        return content ? std::optional{*std::move(content)} : std::nullopt;
    }

    /// Replaces `target` by what `read` makes of the file's bytes, unless the file is absent or bad.
    template <class Target, class Read>
    void take(const char* extension, Target& target, Read read)
    {
        if (const auto content = bytes(extension))
            if (auto result = read(*content))
                return void(target = *std::move(result));
        if (const auto found = path(extension))
            unreadable_.push_back(path_name(*found));
    }

    const std::vector<std::string>& unreadable() const { return unreadable_; }

private:
    std::string folder_;
    int number_;
    std::vector<std::string> unreadable_;
};

void take_board(JobFiles& files, Generation generation, Design& design)
{
    files.take("art", design.layers,
               [&](std::string_view bytes) { return job_read_dos_art(bytes, generation); });
    // True only if the file is there but its bytes cannot be had. A profile that can be read but
    // fails to decode does not count here.
    const bool profile_is_unreadable = files.path("pro") && !files.bytes("pro");
    if (generation == Generation::older || profile_is_unreadable)
        design.profile = job_profile_from_points(design.parameters.board_points);
    if (generation == Generation::newer) {
        // Comes after the artwork because the reader starts from the layers found there. It
        // receives a copy, so a bad file leaves those layers as they were.
        files.take("anf", design.layers,
                   [&](std::string_view bytes) { return job_read_anf(bytes, design.layers); });
        files.take("pro", design.profile, job_read_dos_pro);
    }
}

Design read_design(JobFiles& files, Generation generation)
{
    // Turns a reader that also needs the generation into one that takes only the bytes, as
    // JobFiles::take calls it.
    const auto in_generation = [generation](auto read) {
        return [=](std::string_view bytes) { return read(bytes, generation); };
    };

    Design design;
    // Comes first because take_board may build the profile from the board points in the
    // parameters.
    files.take("spc", design.parameters, decode_master_parameters);
    Lists lists;
    files.take("pwl", lists, in_generation(job_read_dos_pwl));
    design.parts = std::move(lists.parts);
    design.nets = std::move(lists.nets);
    design.names = std::move(lists.names);
    files.take("olb", design.outlines, in_generation(lib_ol_read_dos));
    take_board(files, generation, design);
    files.take("ndl", design.devices, in_generation(lib_dev_read_dos));
    files.take("ncr", design.circuit, in_generation(job_read_dos_ncr));
    return design;
}

} // namespace

Result<std::vector<PredecessorJobEntry>> read_predecessor_index(const std::string& path)
{
    Result<std::string> index = read_file(path);
    if (!index)
        return index.failure();
    // Cuts the index, or fills it with zero bytes, to exactly 46 entries of 64 bytes, so a short
    // file cannot make the loop run past the end. Job 3 starts at byte 128.
    index->resize(indexed_job_count * (index_name_width + index_note_width));

    ByteCursor in{*index};
    std::vector<PredecessorJobEntry> jobs;
    for (int number = 1; number <= indexed_job_count; ++number) {
        // Read even for a job that is then left out, because this moves the cursor on to the next
        // entry.
        PredecessorJobEntry entry{number, in.get_field(index_name_width, index_name_width),
                                  in.get_field(index_note_width, index_note_width)};
        if (JobFiles{path_folder(path), number}.bytes("spc"))
            jobs.push_back(std::move(entry));
    }
    return jobs;
}

std::vector<std::string> job_import_dos(const std::string& folder, int number, const std::string& name)
{
    JobFiles files{folder, number};
    // Without a readable parameters file the length is 0, which counts as the newer generation.
    const Generation generation = parameters_generation(files.bytes("spc").value_or(""));
    job_adopt_predecessor(read_design(files, generation),
                          generation == Generation::older ? JobKind::older_predecessor
                                                          : JobKind::newer_predecessor,
                          number, name);
    return files.unreadable();
}

} // namespace tessel
