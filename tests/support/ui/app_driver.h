// Runs the real program inside a test and works it as a person does:
//
//     AppDriver app;
//     app.menu("File/New Job");
//     app.menu("Artwork/Define Profile");
//     app.menu("Outline/Add Line");
//     app.click({1000, 1000});
//     EXPECT_EQ(app.mode_word(), "ADDLINE");
//     app.menu("File/Close Profile");
//     app.close_window();
//     EXPECT_THAT(app.answer("No"), HasSubstr("Save changes to"));
//
// Every action returns when the program next waits for input, so between actions a test may also read the
// job or the widgets directly. What a person could not do (choose a greyed item, click past a dialog, ignore
// a message box) throws, which ends and fails the test.
//
// Things are named by their visible text, without "&" and without a trailing ":" or "...". They are looked
// for in the front window: the topmost modal dialog, else the window given to `use_window`, else the main
// frame with its control bars. Where a label occurs twice, put its group's title first: "Vias/Size".
#pragma once

#include "geometry/point.h"
#include "graphics/colours.h"
#include "shell/module_runtime.h"
#include "shell/status_bars.h"
#include "support/scratch_folder.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

class PrivateHome;
class RunningProgram;

class AppDriver {
public:
    /// Starts the program in an empty home of its own, and waits for the start menu.
    AppDriver();

    /// The same with a test's own modules, the first of which starts.
    explicit AppDriver(ModuleTable modules);

    /// The same with one function as the only module; the program ends when it returns.
    explicit AppDriver(std::function<void()> module);

    /// Abandons whatever the program is doing. A message box left unanswered fails the test.
    ~AppDriver();

    /// Starts the program afresh in the same home.
    void restart();

    /// The home folder, also for the test's own files.
    const ScratchFolder& home() const;

    /// Nothing while the program runs.
    std::optional<int> exit_code() const;

    // Menus and the toolbar

    /// Chooses an item such as "File/Outputs/Gerber Photoplot".
    void menu(std::string_view path);
    bool menu_enabled(std::string_view path) const;
    bool menu_checked(std::string_view path) const;
    /// The items of a popup, or with no path the popups of the menu bar.
    std::vector<std::string> menu_items(std::string_view path = {}) const;

    /// Presses the toolbar button with this tool tip.
    void tool(std::string_view tip);

    /// Presses the front window's close box.
    void close_window();

    // Pointer and keyboard

    /// Board positions are in thou and must be in sight; the pointer goes to the pixel that shows them.
    void move_to(Point board);
    void click(Point board, Qt::MouseButton button = Qt::LeftButton);
    void right_click(Point board) { click(board, Qt::RightButton); }

    /// Pixels are the drawing layer's, counted from the view's lower left corner.
    void move_to_pixel(Point pixel);
    void click_pixel(Point pixel, Qt::MouseButton button = Qt::LeftButton);

    /// Keys go to the front window's focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// "\n" is Enter.
    void type(std::string_view text);
    /// Types `text` ("\n" Enter, "\x1b" Escape) right behind the next action, such as a click: the keys are
    /// still with the window system while the program takes in the action, and reach it only after that.
    void type_behind_next(std::string_view text);

    // Dialogs and control bars

    /// Types over an edit, a spin box or an editable drop-down list, and leaves the field.
    void fill(std::string_view label, std::string_view text);
    /// Sets a check box or a radio button.
    void check(std::string_view label, bool on = true);
    /// Chooses an entry of a drop-down list.
    void choose(std::string_view label, std::string_view entry);
    void press(std::string_view button);
    void page(std::string_view tab);
    /// Puts the keyboard into a field, for `type` and `key`.
    void focus(std::string_view label);

    /// List lines are named by their text or its beginning; columns are parted by tabs.
    /// `list` is the list's label, needed only where the window has several.
    void pick(std::string_view line, std::string_view list = {});
    void double_click(std::string_view line, std::string_view list = {});
    /// Flips the check box of a line.
    void tick(std::string_view line, std::string_view list = {});
    std::vector<std::string> lines(std::string_view list = {}) const;

    /// Answers the file chooser.
    void choose_file(const std::string& path);
    /// The folder that the file chooser shows.
    std::string chooser_folder() const;

    /// What a field shows.
    std::string value(std::string_view label) const;
    bool is_checked(std::string_view label) const;
    bool is_enabled(std::string_view label) const;
    /// Whether any label of the front window contains `text`.
    bool shows(std::string_view text) const;

    /// The caption of the topmost dialog or message box; empty when there is none.
    std::string dialog() const;

    /// The text of the message box; empty when there is none.
    std::string message() const;
    /// Presses a button of the message box, and gives the text that it showed.
    std::string answer(std::string_view button = "OK");

    /// Brings the window whose title contains `title` to the front, until it closes or `use_main_window`.
    void use_window(std::string_view title);
    void use_main_window() { chosen_window_.clear(); }
    QWidget& front_window() const;

    // What the program shows

    std::string module() const { return std::string{mod_running_module()}; }
    std::string title() const;
    std::string pane(Pane pane) const;
    std::string mode_word() const { return pane(Pane::mode_word); }
    std::string prompt() const { return pane(Pane::prompt); }

    /// The text of the report window whose title contains `title`.
    std::string report(std::string_view title = {}) const;

    /// A copy of the view's picture.
    QImage picture() const;
    Rgb colour_at(Point board) const;
    Rgb colour_at_pixel(Point pixel) const;

    // Beyond a person's reach

    /// Runs `action` as one of the program's event handlers; it may open dialogs.
    void run(std::function<void()> action);

    /// Lets the program run on, with its timers and child processes, until `condition` holds.
    void wait_until(std::function<bool()> condition);

    /// Makes the next action return in the middle of a long run, as soon as the run takes events while
    /// `condition` holds. The action after that, such as Stop Routing, then happens during the run.
    void interrupt_when(std::function<bool()> condition);

private:
    /// The front window, which must not be a message box.
    QWidget& usable_window() const;
    QWidget& usable_field(std::string_view label) const;
    void send_pointer(QEvent::Type type, Point pixel, Qt::MouseButton button);
    void act(std::function<void()> action);
    void post_keys_behind();

    std::unique_ptr<PrivateHome> home_;
    std::vector<Module> modules_;
    std::unique_ptr<RunningProgram> program_;
    QPointer<QWidget> chosen_window_;
    std::string typed_behind_;
};

} // namespace tessel
