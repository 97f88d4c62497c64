/*
 * Reads a pin list in five passes and gathers what they find in one PinList. In each pass
 * Reader::walk looks for the drawings that the cut-offs let in and hands its scanner to a reader
 * for one kind of record. The two are tied by the scanner's position and depth: unless the data
 * has ended, a reader must leave the depth at 0 when its drawing is done. Fields are read without
 * moving the position, so a reader must stand at the start of a record and step to the next line
 * itself.
 */
#include "outputs/futurenet/pin_list.h"

#include "platform/text.h"

#include <algorithm>
#include <functional>

namespace tessel::futurenet {
namespace {

constexpr char end_of_file_mark = 26;
constexpr size_t max_symbol_number_length = 4;
constexpr std::string_view field_separators = ",\r\n";

// In PIN,,CLOCK,1-1,5,23,3 the bus is empty, the signal is CLOCK, the kind 23 and the number 3.
enum PinField { bus_field = 1, signal_field = 2, kind_field = 5, number_field = 6 };

/// Each pass walks the whole file from its start, as the import does once for each thing that it reads.
class Reader {
public:
    Reader(std::string_view text, const ConversionVariables& variables) : text_(text), variables_(variables)
    {
    }

    PinList read();

private:
    /// Calls `read_drawing` inside each wanted drawing, which reads on while the depth stays in it.
    void walk(const std::function<void(PinListScanner&)>& read_drawing, bool names_drawings = false);
    /// Calls `read_symbol` just inside each "(SYM" block of the drawing.
    void each_symbol(PinListScanner& scanner, const std::function<void(PinListScanner&)>& read_symbol);

    void read_reference(PinListScanner& scanner);
    void read_part(PinListScanner& scanner);
    void read_wired_symbol(PinListScanner& scanner);
    void read_buses(PinListScanner& scanner);
    void read_plain_signals(PinListScanner& scanner);

    std::string_view text_;
    const ConversionVariables& variables_;
    PinList list_;
};

PinList Reader::read()
{
    // Only this pass names the drawings; otherwise each name would be listed once per pass.
    walk([this](PinListScanner& scanner) { each_symbol(scanner, [this](auto& in) { read_reference(in); }); },
         true);
    walk([this](PinListScanner& scanner) { each_symbol(scanner, [this](auto& in) { read_part(in); }); });
    walk([this](PinListScanner& scanner) { read_buses(scanner); });
    walk([this](PinListScanner& scanner) { read_plain_signals(scanner); });
    walk([this](PinListScanner& scanner) {
        each_symbol(scanner, [this](auto& in) { read_wired_symbol(in); });
    });
    return std::move(list_);
}

void Reader::walk(const std::function<void(PinListScanner&)>& read_drawing, bool names_drawings)
{
    PinListScanner scanner{text_};
    while (!scanner.at_end()) {
        if (!scanner.fut_find("(DRAWING"))
            continue;
        if (!fut_drawing_wanted(scanner.fut_field(2), variables_)) {
            scanner.fut_skip_block();
            // fut_skip_block leaves the depth as it was. Kept at 1, it would be 2 in the next
            // drawing and still 1 after that drawing's end, so each_symbol would run on into
            // drawings that aren't wanted.
            scanner.depth = 0;
            continue;
        }
        const std::string name = scanner.fut_field(1);
        if (names_drawings)
            list_.drawings.push_back(name);
        read_drawing(scanner);
    }
    // Summed over the passes, so one missing field may count more than once.
    list_.fields_outside_range += scanner.fields_outside_range;
}

void Reader::each_symbol(PinListScanner& scanner, const std::function<void(PinListScanner&)>& read_symbol)
{
    // A failed search doesn't end the loop: the bracket after a symbol brings the depth from 2 to
    // 1, and the drawing's own brings it to 0.
    while (scanner.depth > 0 && !scanner.at_end())
        if (scanner.fut_find("(SYM"))
            read_symbol(scanner);
}

/// Every DATA,2 record of the block, wherever "DATA" is found.
void Reader::read_reference(PinListScanner& scanner)
{
    while (scanner.fut_find("DATA")) {
        if (leading_int(scanner.fut_field(1)) == reference_attribute) {
            if (std::string reference = scanner.fut_field(2); !reference.empty())
                list_.references.push_back(std::move(reference));
        }
        // A match leaves the position on DATA, so searching on from there would find the same
        // record again.
        if (!scanner.fut_next_line())
            return;
    }
}

/// The DATA lines from the first "DATA", then the PIN lines that follow them.
void Reader::read_part(PinListScanner& scanner)
{
    // Listed at once, so a symbol without DATA is kept too, with no reference, and
    // fut_resolve_references can report it.
    Symbol& symbol =
        list_.symbols.emplace_back(Symbol{.number = scanner.fut_field(1, max_symbol_number_length)});
    if (!scanner.fut_find("DATA"))
        return;
    bool more = true;
    for (; more && scanner.fut_field(0) == "DATA"; more = scanner.fut_next_line()) {
        DataRecord data{.attribute = scanner.fut_field(1)};
        if (data.attribute.empty())
            continue;
        const int attribute = leading_int(data.attribute);
        // Other attributes are recorded without their value. The test for 1 or more keeps an
        // outline attribute of 0 from matching.
        if ((attribute >= reference_attribute && attribute <= 4) ||
            (attribute >= 1 && attribute == variables_.outline_attribute))
            data.value = scanner.fut_field(2);
        if (attribute == reference_attribute && symbol.reference.empty())
            symbol.reference = data.value;
        symbol.data.push_back(std::move(data));
    }
    for (; more && scanner.fut_field(0) == "PIN"; more = scanner.fut_next_line())
        symbol.pins.push_back({{}, 0, scanner.fut_field(number_field)});
}

/// The pins after the first "DATA,2," and the DATA lines that follow it. Without one, the symbol has none.
void Reader::read_wired_symbol(PinListScanner& scanner)
{
    Symbol symbol{.number = scanner.fut_field(1, max_symbol_number_length)};
    if (!scanner.fut_find("DATA,2,"))
        return;
    symbol.reference = scanner.fut_field(2);
    bool more = scanner.fut_next_line();
    while (more && scanner.line_starts_with("DATA"))
        more = scanner.fut_next_line();
    // The search may meet the closing bracket first; the symbol is then listed without pins.
    if (more && (scanner.line_starts_with("PIN") || scanner.fut_find("PIN"))) {
        for (; more && scanner.fut_field(0) == "PIN"; more = scanner.fut_next_line())
            symbol.pins.push_back({{scanner.fut_field(bus_field, max_futurenet_name_length),
                                    scanner.fut_field(signal_field, max_futurenet_name_length)},
                                   leading_int(scanner.fut_field(kind_field)),
                                   scanner.fut_field(number_field)});
    }
    list_.wired_symbols.push_back(std::move(symbol));
}

/// The SIG lines of each "(BUS" block that has a name; when no more follow, the rest of the drawing is
/// skipped.
void Reader::read_buses(PinListScanner& scanner)
{
    // The look ahead passes over whole SYM blocks, where fut_find alone would stop at the first
    // closing bracket. It leaves the bracket of (BUS to fut_find, which counts it.
    while (scanner.fut_block_has("(BUS") && scanner.fut_find("(BUS")) {
        const std::string bus = scanner.fut_field(1, max_futurenet_name_length);
        while (scanner.fut_find("SIG")) {
            // The search also stops at SIG inside a longer word, which field 0 tells apart.
            if (!bus.empty() && scanner.fut_field(0) == "SIG") {
                if (std::string name = scanner.fut_field(1, max_futurenet_name_length); !name.empty())
                    list_.bus_signals.push_back({bus, std::move(name)});
            }
            if (!scanner.fut_next_line())
                return;
        }
    }
    scanner.fut_skip_block();
    scanner.depth = 0;
}

/// The SIG lines that follow the "(BUS" blocks, which are passed over.
void Reader::read_plain_signals(PinListScanner& scanner)
{
    // Needed although nothing is kept: afterwards the position is past the last bus, so its SIG
    // lines aren't taken for plain signals.
    while (scanner.fut_block_has("(BUS") && scanner.fut_find("(BUS")) {
        while (scanner.fut_find("SIG"))
            if (!scanner.fut_next_line())
                return;
    }
    while (scanner.fut_block_has("SIG,")) {
        if (scanner.fut_field(0) == "SIG") {
            if (std::string name = scanner.fut_field(1, max_futurenet_name_length); !name.empty())
                list_.plain_signals.push_back({{}, std::move(name)});
        }
        if (!scanner.fut_next_line())
            return;
    }
    scanner.fut_skip_block();
    scanner.depth = 0;
}

} // namespace

PinListScanner::PinListScanner(std::string_view text) : text_(text.substr(0, text.find(end_of_file_mark))) {}

bool PinListScanner::fut_find(std::string_view target)
{
    for (; !at_end(); ++position) {
        const char letter = text_[position];
        if (letter == '(') {
            ++depth;
        } else if (letter == ')') {
            --depth;
            ++position;
            return false;
        }
        if (text_.substr(position).starts_with(target)) {
            // Past its bracket, so that the next search doesn't count it again.
            position += target.starts_with('(') ? 1 : 0;
            return true;
        }
    }
    // The end of the data fails too, but with the depth unchanged, so loops that search again
    // check at_end as well.
    return false;
}

bool PinListScanner::fut_block_has(std::string_view target)
{
    // Counted on a copy, as the search only looks ahead. From depth 1, a SYM block takes it to 2
    // and back to 1, and the drawing's bracket to 0, which ends the search.
    int count = depth;
    for (size_t at = position; at < text_.size(); ++at) {
        if (text_.substr(at).starts_with(target)) {
            position = at;
            return true;
        }
        count += text_[at] == '(' ? 1 : text_[at] == ')' ? -1 : 0;
        if (count <= 0 && text_[at] == ')')
            return false;
    }
    return false;
}

void PinListScanner::fut_skip_block()
{
    for (int count = depth; count > 0 && !at_end(); ++position)
        count += text_[position] == '(' ? 1 : text_[position] == ')' ? -1 : 0;
    fut_next_line();
}

bool PinListScanner::fut_next_line()
{
    const size_t end = text_.find_first_of("\r\n", position);
    if (end == text_.npos) {
        position = text_.size();
        return false;
    }
    // CR-LF and LF-CR are one line end.
    const bool is_pair = end + 1 < text_.size() && text_[end + 1] != text_[end] &&
                         (text_[end + 1] == '\r' || text_[end + 1] == '\n');
    position = end + (is_pair ? 2 : 1);
    // A line end that closes the data has no line after it, so this is false there too.
    return !at_end();
}

bool PinListScanner::line_starts_with(std::string_view start) const
{
    return text_.substr(std::min(position, text_.size())).starts_with(start);
}

std::string PinListScanner::fut_field(int number, size_t max_length)
{
    size_t start = position;
    for (; number > 0; --number) {
        start = text_.find_first_of(field_separators, start);
        if (start == text_.npos)
            break;
        ++start;
    }
    const size_t end = start == text_.npos ? start : text_.find_first_of(field_separators, start);
    // The end of the data doesn't end a field: a last line SIG,A without a line end gives an empty
    // name and is counted.
    if (end == text_.npos) {
        ++fields_outside_range;
        return {};
    }
    std::string field{text_.substr(start, std::min(end - start, max_length))};
    // Compared unsigned, as bytes above 127 could otherwise be negative and turn into spaces.
    std::ranges::replace_if(
        field, [](unsigned char letter) { return letter < ' '; }, ' ');
    return field;
}

bool fut_is_pin_list(std::string_view text)
{
    return text.starts_with("PINLIST,2");
}

PinList fut_read_pin_list(std::string_view text, const ConversionVariables& variables)
{
    return Reader{text, variables}.read();
}

bool fut_drawing_wanted(std::string_view id, const ConversionVariables& variables)
{
    // For 3-2 the level is 3 and the sheet 2: cut-offs of 2 and 2 let it in by its sheet, 2 and 1
    // leave it out. Without a dash the sheet is 0.
    const size_t dash = id.substr(0, max_text_length).find('-');
    const int sheet = dash == id.npos ? 0 : leading_int(id.substr(dash + 1));
    return leading_int(id) <= variables.cut_off_level || sheet <= variables.cut_off_sheet;
}

std::string fut_letters(std::string_view reference)
{
    reference = reference.substr(0, max_text_length);
    // For a reference of digits alone, find_last_not_of gives npos, which wraps to 0 with 1 added,
    // so the letters are empty.
    return std::string{reference.substr(0, reference.find_last_not_of("0123456789") + 1)};
}

} // namespace tessel::futurenet
