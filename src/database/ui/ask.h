// The database's questions as message boxes.
#pragma once

#include "database/question.h"

namespace tessel {

bool ask_in_message_box(const UserQuestion& question);

} // namespace tessel
