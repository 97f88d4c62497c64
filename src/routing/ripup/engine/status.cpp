/*
 * Turns a status into the message for the user, the number first and its text in quotes below:
 * `bad_layer` gives Error code -2 over 'Bad layer value'.
 */
#include "routing/ripup/engine/status.h"

#include "platform/text.h"

namespace tessel::ripup {
namespace {

const char* status_text(SrStatus status)
{
    switch (status) {
    case SrStatus::ok:
        // Success has no text here, so it shares the return below the switch with any number
        // outside the enumeration.
        break;
    case SrStatus::no_memory:
        return "No memory";
    case SrStatus::bad_layer:
        return "Bad layer value";
    case SrStatus::bad_pinstack:
        return "Bad pinstack id";
    case SrStatus::not_initialised:
        return "Not initialised";
    case SrStatus::user_abort:
        return "User abort";
    case SrStatus::log_open_failed:
        return "Log open fail";
    case SrStatus::bad_net:
        return "Bad net ident";
    case SrStatus::bad_net_partpin:
        return "Bad net partpin";
    case SrStatus::already_initialised:
        return "Already initialised";
    }
    return "";
}

} // namespace

std::string status_message(SrStatus status)
{
    return strprintf("Error code %d\n'%s'", static_cast<int>(status), status_text(status));
}

} // namespace tessel::ripup
