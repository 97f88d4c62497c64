// The window of one list. It hands keys, clicks and commands to the list, and then shows what that holds.
#pragma once

#include "lists/editor/ui/cell_pane.h"

#include <map>

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QScrollBar;

namespace tessel::list_editor {

enum class ListCommand {
    save_as_text,
    print,
    cut,
    copy,
    paste,
    find_part,
    repeat_part,
    allow_position_edit,
    find_node,
    find_signal_name,
    split_net,
    join_nets,
    sort_by_ident,
    sort_by_description,
    sort_by_outline,
    sort_by_code,
    group_signal_names,
};

class ListWindow : public QWidget {
public:
    /// A command that this list doesn't have is never enabled.
    bool is_enabled(ListCommand command) const;
    bool is_checked(ListCommand command) const;
    void run(ListCommand command);

    /// The window has come to the front, or has left it.
    void activate();
    void deactivate();

protected:
    struct Handler {
        std::function<void()> run;
        std::function<bool()> enabled{}; // Always, when not given.
        std::function<bool()> checked{};
    };

    ListWindow(ListModel& list, const std::string& title, const std::string& print_title, PaneStyle style);

    void handle(ListCommand command, Handler handler) { handlers_[command] = std::move(handler); }
    /// Asks for a text in the dialog that both lists use; empty when cancelled.
    static std::string ask_what_to_find(std::string_view caption);
    static void say_not_found(const std::string& text, std::string_view caption);

    bool can_copy_text() const;
    void copy_text();

    virtual bool cell_takes_clipboard() const { return true; }
    virtual bool confirm_cut() const { return true; }
    virtual void right_click(CellPosition) {}
    /// Called before anything else reads the text being typed.
    virtual void complete_typing() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class TextSelection { keep, whole_cell };

    void change_list(const std::function<void()>& change,
                     TextSelection selection = TextSelection::whole_cell);
    void show_list(TextSelection selection);
    bool take_key(const QKeyEvent& key);
    bool take_click(const QMouseEvent& click, QPoint in_pane);
    void take_typing();

    bool can_paste() const;
    void cut();
    void paste();

    ListModel& list_;
    CellPane* pane_;
    QLineEdit* edit_;
    QScrollBar* scroll_bar_;
    std::map<ListCommand, Handler> handlers_;
    bool changing_ = false;
};

} // namespace tessel::list_editor
