// How the database puts a question to the user without knowing about windows.
#pragma once

#include <functional>
#include <string>

namespace tessel {

struct UserQuestion {
    enum class Kind {
        yes_no,
        yes_no_warning,
        ok_cancel_warning,
        error, // Only to be acknowledged.
    };

    Kind kind = Kind::yes_no;
    std::string caption;
    std::string text;
};

/// True for Yes or OK. Window code passes `ask_in_message_box` of database/ui/ask.h.
using AskUser = std::function<bool(const UserQuestion&)>;

} // namespace tessel
