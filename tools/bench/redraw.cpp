// One redraw of a whole board, as the artwork editor does it with lines at width.
#include "bench/bench.h"
#include "database/checkout.h"
#include "database/item_edit.h"
#include "database/job.h"
#include "editing/ui/artwork_display.h"
#include "graphics/screen.h"
#include "graphics/screen_image.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/scope_exit.h"
#include "shell/main_frame.h"
#include "shell/view.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>

namespace tessel::bench {
namespace {

constexpr int picture_width = 1600;
constexpr int picture_height = 1000;

// The block numbers are stored and then used for each checkout from the same constant, so that the
// two cannot disagree.
void check_out_artwork()
{
    constexpr DataSetBlocks blocks{.first_layer = 5, .routes = 21, .parts = 0, .profile = 4};
    data_set_blocks() = blocks;
    job_checkout_layers(blocks.first_layer);
    job_checkout_routes(blocks.routes);
    job_checkout_parts(blocks.parts);
    job_checkout_profile(blocks.profile);
    item_delete_index2(items(blocks.profile));
}

// The picture is encoded in memory first, so a failure to encode never touches the file.
Result<> save_picture(const std::string& path)
{
    QBuffer png;
    if (!graf_image().save(&png, "PNG"))
        return Failure{"Cannot encode the picture"};
    if (const Result<> written = write_file(path, png.data().toStdString()); !written)
        return Failure{"Cannot write '" + path + "': " + written.reason()};
    return {};
}

} // namespace

Result<Figures> redraw(const Arguments& arguments)
{
    if (const Result<> opened = open_job(arguments[0]); !opened)
        return Failure{opened.reason()};
    // A missing file fails here, before Qt is started; graf_init below reports one that cannot be
    // read.
    const std::string colour_file = join_path(shipped_folder().value_or(""), "Data/coldefs.txt");
    if (!file_exists(colour_file))
        return Failure{"Cannot find '" + colour_file + "'"};

    // QApplication chooses its platform plugin when it is constructed, so this has to come first.
    // The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to the count and the array, so both must outlive it.
    int argc = 1;
    char name[] = "tessel_bench";
    char* argv[] = {name, nullptr};
    const QApplication application{argc, argv};
    // Declared after the application, and so run before it is destroyed: widgets must not outlive
    // it.
    const ScopeExit close_frame{ui_destroy_main_frame};

    ui_active_view().SetLinesAtWidth(true);
    // Holes and labels follow the settings stored in the design, which must therefore be open by
    // now.
    ui_active_view().SetShowDrillHoles(job_parameters().display.drill_holes);
    ui_active_view().SetShowPartLabels(job_parameters().display.part_labels);
    graf_set_size(picture_width, picture_height);
    if (!graf_init(colour_file))
        return Failure{"Cannot read '" + colour_file + "'"};
    check_out_artwork();
    // Stays in force until the function returns, so the timed redraw runs under it.
    const EditorScope editor{artwork_display_setup()};
    view_init_artwork();

    const Stopwatch stopwatch;
    view_full();
    // Read before the picture is encoded and written, which would otherwise count as drawing.
    const double seconds = stopwatch.seconds();

    if (const Result<> saved = save_picture(arguments[1]); !saved)
        return Failure{saved.reason()};
    return Figures{}.seconds(seconds);
}

} // namespace tessel::bench
