/*
 * Checks the installation, shows the main frame, runs the modules and takes everything down again.
 * The calls come in the order constructor, InitInstance, Run, destructor, and main skips Run when
 * InitInstance gives false.
 */
#include "app/application.h"

#include "app/application_commands.h"
#include "database/config.h"
#include "database/job.h"
#include "geometry/vector_font.h"
#include "graphics/font_loading.h"
#include "graphics/screen.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/ui/event_pump.h"
#include "platform/ui/message_box.h"
#include "platform/ui/profile_store.h"
#include "shell/main_frame.h"
#include "shell/status_panes.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>

namespace tessel {
namespace {

bool prepare_installation()
{
    constexpr std::string_view caption = "Tessel startup error";
    if (!shipped_folder()) {
        show_error(
            "Tessel 2 is not correctly registered\nin the system registry.\n\nProduct is not installed correctly",
            caption);
        return false;
    }
    const Result<> prepared = prepare_install_folder();
    if (!prepared)
        show_error("Cannot copy Tessel's files to '" + install_folder() + "'\n\n" + prepared.reason(),
                   caption);
    return static_cast<bool>(prepared);
}

bool check_temporary_folder()
{
    if (!temporary_folder().empty())
        return true;
    show_error("TMP environment variable is not defined\n\nTessel cannot run");
    return false;
}

int mod_run(ModuleTable modules)
{
    cfg_write_defaults();
    // The tests run from left to right and stop at the first failure, so fonts are loaded only
    // after graf_startup has succeeded. All three come before the first module is dispatched.
    if (!check_temporary_folder() || !graf_startup() || !font_load())
        return EXIT_FAILURE;
    try {
        mod_dispatch(modules);
    } catch (const QuitRequest&) {
        // The running module has been unwound, which is all that was asked for.
    }
    return EXIT_SUCCESS;
}

} // namespace

CTessel2App::CTessel2App(ModuleTable modules) : modules_(modules)
{
    // Qt has adopted the user's locale, but every file that we read or write has a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // Closing a window must not end the program: that is left to the modules, which end by
    // returning or through QuitRequest.
    QApplication::setQuitOnLastWindowClosed(false);
    add_application_commands(hooks_);
}

CTessel2App::~CTessel2App()
{
    // Detached first, so that a change of job title in the rest of the teardown no longer calls
    // ui_set_title. The destructor also runs after a failed start, when graf_startup may never
    // have been called.
    job_set_title_hook({});
    font_free();
    graf_shutdown();
    ui_destroy_main_frame();
}

bool CTessel2App::InitInstance()
{
    if (!prepare_installation())
        return false;
    settings_use_profile();
    ui_main_frame().show();
    job_set_title_hook(ui_set_title);
    return true;
}

int CTessel2App::Run()
{
    return mod_run(modules_);
}

} // namespace tessel
