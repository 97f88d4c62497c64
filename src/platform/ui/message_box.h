// Message boxes and questions, shown over whichever window the user is working in.
#pragma once

#include <string_view>

class QWidget;

namespace tessel {

enum class MessageIcon { none, information, question, warning, error };
enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };
enum class Answer { ok, cancel, yes, no, retry };

void show_message(std::string_view text, std::string_view caption, MessageIcon icon = MessageIcon::none);
void show_error(std::string_view text, std::string_view caption = "Error");

/// Escape and the close box answer Cancel, or No where there is no Cancel. Enter gives `preferred` when
/// that is one of the buttons, else the first.
Answer ask(std::string_view text, std::string_view caption, Buttons buttons,
           MessageIcon icon = MessageIcon::question, Answer preferred = Answer::ok);

/// Asks with Yes and No.
bool confirm(std::string_view text, std::string_view caption);

/// The parent for a new window: the topmost modal dialog, which would block any other, else the active
/// window, else the main window.
QWidget* dialog_parent();

} // namespace tessel
