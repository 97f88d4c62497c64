/*
 * Sets up what the targets share: the drawing layer, a scratch folder, the corpus and the sample
 * design. A Workbench must exist before anything is drawn, while the folder and the sample are
 * made on first use and then kept. Failures here go through require and end in an exception.
 */
#include "fuzz/workbench.h"

#include "database/files/design_file.h"
#include "geometry/font_file.h"
#include "graphics/colours.h"
#include "graphics/screen.h"
#include "platform/installation.h"
#include "shell/main_frame.h"
#include "shell/view.h"

#include <QApplication>
#include <QWidget>

#include <stdexcept>

namespace tessel::fuzz {
namespace {

constexpr int screen_width = 200;
constexpr int screen_height = 150;

std::string shipped_file(std::string_view name)
{
    // Without a shipped folder the path is just the name, and the test below reports it if no such
    // file exists.
    std::string path = join_path(shipped_folder().value_or(""), name);
    require(file_exists(path), "Cannot find " + path);
    return path;
}

void dismiss_message()
{
    if (QWidget* box = QApplication::activeModalWidget())
        box->close();
}

} // namespace

Workbench::Workbench()
{
    dismisser_.callOnTimeout(dismiss_message);
    // An interval of 0 fires whenever the event loop is idle, including the loop a modal box runs
    // for itself, so the box closes and its caller goes on.
    dismisser_.start(0);
    ui_active_view();
    graf_set_size(screen_width, screen_height);
    require(graf_init(shipped_file("Data/coldefs.txt")), "Cannot start the drawing layer");
    use_shipped_font_and_colours();
}

Workbench::~Workbench()
{
    graf_shutdown();
    ui_destroy_main_frame();
}

void use_shipped_font_and_colours()
{
    require(font_load_file(shipped_file("Data/vfont.vff")) && col_read_defs(shipped_file("Data/coldefs.txt")),
            "Cannot read the font and the colours");
}

std::string scratch_path(std::string_view name)
{
    // Made once and shared by all calls, so the same name always gives the same path.
    static const Result<TemporaryPath> folder = TemporaryPath::make_folder("tessel-fuzz");
    require(static_cast<bool>(folder), folder.reason());
    return join_path(folder->path(), name);
}

std::string scratch_file(std::string_view name, std::string_view bytes)
{
    std::string path = scratch_path(name);
    require(static_cast<bool>(write_file(path, bytes)), "Cannot write " + path);
    return path;
}

std::string corpus_file(std::string_view name)
{
    Result<std::string> bytes = read_file(join_path(join_path(program_folder(), "corpus"), name));
    require(static_cast<bool>(bytes), std::string{name} + ": " + bytes.reason());
    return *std::move(bytes);
}

const Design& sample_design()
{
    // Decoded only once. Callers get a const reference and must copy it to change anything.
    static const DesignReading sample = decode_design(corpus_file("design_file/sample"));
    require(static_cast<bool>(sample.status), "The sample design: " + sample.status.reason());
    return sample.design;
}

void require(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error{what};
}

} // namespace tessel::fuzz
