// The cells of the parts list and the wiring list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessel::list_editor {

struct Cell {
    std::string text{};
    bool invalid = false;

    bool empty() const { return text.empty(); }
    bool is_red() const { return invalid || text.starts_with('?'); }
};

/// A cell that knows what its text stands for, until the text is changed. The text alone can't tell:
/// a prefix or a power name may be blank, or stand twice in its table.
template <typename Value>
class MeaningCell : public Cell {
public:
    MeaningCell() = default;
    MeaningCell(std::string shown, Value meaning) : Cell{shown}, known_text_(shown), meaning_(meaning) {}

    std::optional<Value> meaning() const { return text == known_text_ ? meaning_ : std::nullopt; }

private:
    std::string known_text_;
    std::optional<Value> meaning_;
};

struct CellPosition {
    int row = 0;
    int column = 0;

    bool operator==(const CellPosition&) const = default;
};

struct Column {
    std::string_view heading;
    int width;      // In characters.
    int max_length; // Of what is typed.
    bool upper_case = false;
    bool takes_spaces = false; // Elsewhere a space goes on to the next cell.
};

} // namespace tessel::list_editor
