/*
 * Puts the database's questions into message boxes and reduces the answers to a bool, where any
 * answer but Yes or OK to a warning is false.
 */
#include "database/ui/ask.h"

#include "platform/ui/message_box.h"

namespace tessel {

bool ask_in_message_box(const UserQuestion& question)
{
    switch (question.kind) {
    case UserQuestion::Kind::yes_no:
        return confirm(question.text, question.caption);
    case UserQuestion::Kind::yes_no_warning:
        return ask(question.text, question.caption, Buttons::yes_no, MessageIcon::warning) == Answer::yes;
    case UserQuestion::Kind::ok_cancel_warning:
        return ask(question.text, question.caption, Buttons::ok_cancel, MessageIcon::warning) == Answer::ok;
    case UserQuestion::Kind::error:
        show_error(question.text, question.caption);
        // An error offers no choice, so it leaves the switch and counts as accepted.
        break;
    }
    return true;
}

} // namespace tessel
