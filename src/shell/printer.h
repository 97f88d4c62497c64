// The printer and its options, which all printing of one run shares.
#pragma once

#include "platform/result.h"

#include <string_view>

class QPainter;
class QPrinter;

namespace tessel {

QPrinter& ui_printer();

/// File/Print Setup: chooses the paper and its orientation.
void ui_print_setup();

/// Lets the user choose the printer, or a PDF file, for a print that follows. False when cancelled.
bool ui_ask_to_print(std::string_view title);

/// Ends the painting, and fails unless all of it reached the printer or the file.
Result<> ui_finish_print(QPainter& painter, const QPrinter& printer);

} // namespace tessel
