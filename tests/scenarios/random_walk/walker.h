// A user who does anything that can be done, at random. The same seed gives the same walk, and each action is
// printed before it is taken, so the output of a crash ends with the way to it.
//
// It keeps to the private home, prints only into a file there, and finds no other program to start.
#pragma once

#include "scenarios/random_walk/dice.h"
#include "shell/commands.h"
#include "support/ui/app_driver.h"

class QAbstractItemView;
class QDialog;
class QFileDialog;
class QLineEdit;

namespace tessel::walk {

class Walker {
public:
    /// `haunts` are the commands of the start or job menu that the walk keeps coming back to.
    Walker(unsigned seed, std::vector<Command> haunts);
    ~Walker();

    /// Stops early when the test has failed.
    void walk(int steps);

private:
    // walker.cpp
    void start_afresh();
    void step();
    bool head_for_haunt();
    QWidget& choose_window();
    void work_main_frame();
    void choose_command(QWidget& window);
    void choose(Command command);
    void resize(QWidget& window);
    void close(QWidget& window);
    void check_saved_job();
    void act(QWidget& window, const std::string& description, std::function<void()> action);
    void log(const std::string& description) const;

    // walker_pointer.cpp
    void use_pointer();
    Point aim();
    std::optional<Point> pixel_of_an_item();
    Point lit_pixel();
    Point any_pixel();

    // walker_widgets.cpp
    void work_dialog(QWidget& window);
    void work_control(QWidget& window);
    void answer_file_chooser(QFileDialog& chooser);
    void answer_print_dialog(QDialog& dialog);
    void fill(QLineEdit& edit);
    void work_list(QAbstractItemView& list);
    void click_inside(QWidget& widget);
    void use_keyboard(QWidget& window);
    void press_key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    QString any_text(bool number_expected);
    QString any_file(const QStringList& patterns = {});

    const unsigned seed_;
    const std::vector<Command> haunts_;
    const std::string outer_folder_;
    const QByteArray outer_search_path_;
    Dice dice_;
    AppDriver app_;
    std::string files_;
    std::vector<Point> recent_clicks_;
    int step_ = 0;
    bool straying_ = false; ///< The running module was not reached through a haunt.
};

} // namespace tessel::walk
