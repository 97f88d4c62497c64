// The small dialogs with which any module asks for a choice or a short answer. Each is filled in and run:
//
//     if (const auto name = CQuestionDialog{.caption = "Copy", .prompt = "New name", .max_length = 8}.run())
//
// `run` gives nothing when the user cancels.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessel {

/// Several items out of a list, shown in the order given.
struct CCheckListDialog {
    std::string caption{};
    std::vector<std::string> items{};
    std::string ok_text = "Ok";

    /// The places in `items` of the checked ones: at least one, in ascending order.
    std::optional<std::vector<int>> run() const;
};

/// A name of up to six capitals, typed or picked from a sorted drop-down list.
struct CComboPickDialog {
    std::string caption{};
    std::vector<std::string> items{};
    std::string ok_text = "Ok";
    std::string cancel_text = "Cancel";

    std::optional<std::string> run() const;
};

/// One line of text.
struct CQuestionDialog {
    std::string caption{};
    std::string prompt = "No question set";
    std::string text{}; // The answer that is offered.
    int max_length = 10;
    bool upper_case = false;

    std::optional<std::string> run() const;
};

/// One item out of a list, shown sorted. Tabs part an item into columns.
struct CListPickDialog {
    std::string caption{};
    std::vector<std::string> items{};
    std::string ok_text = "Ok";
    std::string cancel_text = "Cancel";
    std::string selection{}; // The first line that begins with this is selected.

    /// The chosen one's place in `items`.
    std::optional<int> run() const;

    /// The chosen one's text.
    std::optional<std::string> run_for_text() const;
};

class FormDialog;
class FormList;

/// Makes OK wait for a selection in `list`, and a double click press it.
void accept_on_selection(FormDialog& dialog, FormList& list);

} // namespace tessel
