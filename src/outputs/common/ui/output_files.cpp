/*
 * Asks for output paths, writes finished texts to them and reports failures in message boxes. The
 * caller prepares the whole content first, so these functions deal only with the file and its
 * outcome.
 */
#include "outputs/common/ui/output_files.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/forms/file_chooser.h"

namespace tessel {

std::optional<std::string> choose_output_file(std::string_view title)
{
    const auto chosen = choose_file({.kind = PathKind::new_file,
                                     .caption = std::string(title),
                                     .filters = {{"Text File (*.*)", "*"}},
                                     .default_extension = "txt"});
    return chosen ? std::optional{chosen->path} : std::nullopt;
}

bool save_output_text(const std::string& path, std::string_view text, std::string_view failure_caption)
{
    if (write_file(path, text))
        return true;
    show_error(path, failure_caption);
    return false;
}

bool save_plot_file(const std::string& path, std::string_view bytes, const PlotCaptions& captions)
{
    // Tested ahead of the write so that a path that can't be created gets its own caption, apart
    // from a write that fails later.
    if (!can_create_file(path)) {
        show_error(path, captions.cannot_create);
        return false;
    }
    if (!write_file(path, bytes)) {
        show_error("Error writing to output file", captions.aborted);
        return false;
    }
    // Only a plot confirms its success, with the size of the content passed in; save_output_text
    // stays silent when it succeeds.
    show_message(strprintf("File write complete\n\n%zu bytes written\n", bytes.size()), captions.saved,
                 MessageIcon::information);
    return true;
}

} // namespace tessel
