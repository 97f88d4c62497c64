#include "outputs/futurenet/pin_list.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel::futurenet {
namespace {

constexpr char end_of_file_mark = 26;
constexpr size_t max_symbol_number_length = 4;
constexpr size_t max_field_length = 80;

enum PinField { bus_field = 1, signal_field = 2, kind_field = 5, number_field = 6 };

class Reader {
public:
    explicit Reader(const ConversionVariables& variables) : variables_(variables) {}

    PinList read(std::string_view text);

private:
    enum class Block { drawing, skipped, symbol, bus, other };

    void read_line(std::string_view line, bool is_whole);
    Block open_block(std::string_view keyword);
    void read_record(std::string_view keyword);
    std::string fut_field(int number, size_t max_length = max_field_length);
    bool in_wanted_drawing() const { return !open_.empty() && open_.front() == Block::drawing; }

    const ConversionVariables& variables_;
    PinList list_;
    std::vector<Block> open_;
    std::string bus_;
    std::string_view line_;
    bool line_is_whole_ = true;
};

PinList Reader::read(std::string_view text)
{
    text = text.substr(0, text.find(end_of_file_mark));
    for (const std::string_view line : split_words(text, "\r\n"))
        read_line(line, line.end() != text.end());
    return std::move(list_);
}

/// Brackets inside a text open and close nothing, but those left over at the end of a record do close blocks.
void Reader::read_line(std::string_view line, bool is_whole)
{
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const bool opens = line.starts_with('(');
    line.remove_prefix(opens ? 1 : 0);

    const auto surplus = std::ranges::count(line, ')') - std::ranges::count(line, '(');
    int closes = 0;
    for (; closes < surplus && trimmed(line).ends_with(')'); ++closes)
        line = line.substr(0, line.rfind(')'));

    line_ = line;
    line_is_whole_ = is_whole || closes > 0;
    const std::string_view keyword = line.substr(0, line.find(','));
    if (opens && (!open_.empty() || keyword == "DRAWING"))
        open_.push_back(open_block(keyword));
    else if (in_wanted_drawing())
        read_record(keyword);
    for (; closes > 0 && !open_.empty(); --closes)
        open_.pop_back();
}

Reader::Block Reader::open_block(std::string_view keyword)
{
    if (open_.empty()) {
        if (!fut_drawing_wanted(fut_field(2), variables_))
            return Block::skipped;
        list_.drawings.push_back(fut_field(1));
        return Block::drawing;
    }
    if (in_wanted_drawing() && keyword == "SYM") {
        list_.symbols.push_back({.number = fut_field(1, max_symbol_number_length)});
        return Block::symbol;
    }
    if (in_wanted_drawing() && keyword == "BUS") {
        bus_ = fut_field(1, max_futurenet_name_length);
        return Block::bus;
    }
    return Block::other;
}

void Reader::read_record(std::string_view keyword)
{
    const Block block = open_.back();
    if (keyword == "SIG") {
        const std::string name = fut_field(1, max_futurenet_name_length);
        if (block != Block::bus)
            list_.plain_signals.push_back({{}, name});
        else if (!bus_.empty() && !name.empty())
            list_.bus_signals.push_back({bus_, name});
    } else if (keyword == "DATA" && block == Block::symbol) {
        Symbol& symbol = list_.symbols.back();
        const DataRecord& data = symbol.data.emplace_back(DataRecord{fut_field(1), fut_field(2)});
        if (leading_int(data.attribute) == reference_attribute && symbol.reference.empty())
            symbol.reference = data.value;
    } else if (keyword == "PIN" && block == Block::symbol) {
        list_.symbols.back().pins.push_back({{fut_field(bus_field, max_futurenet_name_length),
                                              fut_field(signal_field, max_futurenet_name_length)},
                                             leading_int(fut_field(kind_field)),
                                             fut_field(number_field)});
    }
}

std::string Reader::fut_field(int number, size_t max_length)
{
    std::string_view rest = line_;
    for (; number > 0; --number) {
        const size_t comma = rest.find(',');
        rest = comma == rest.npos ? std::string_view{} : rest.substr(comma + 1);
    }
    const size_t end = rest.find(',');
    if (end == rest.npos && !line_is_whole_) {
        list_.cut_short = true;
        return {};
    }
    std::string field{rest.substr(0, std::min(end, max_length))};
    std::ranges::replace_if(
        field, [](unsigned char letter) { return letter < ' '; }, ' ');
    return field;
}

} // namespace

bool fut_is_pin_list(std::string_view text)
{
    return text.starts_with("PINLIST,2");
}

PinList fut_read_pin_list(std::string_view text, const ConversionVariables& variables)
{
    return Reader{variables}.read(text);
}

bool fut_drawing_wanted(std::string_view id, const ConversionVariables& variables)
{
    const size_t dash = id.substr(0, max_text_length).find('-');
    const int sheet = dash == id.npos ? 0 : leading_int(id.substr(dash + 1));
    return leading_int(id) <= variables.cut_off_level || sheet <= variables.cut_off_sheet;
}

std::string fut_letters(std::string_view reference)
{
    reference = reference.substr(0, max_text_length);
    return std::string{reference.substr(0, reference.find_last_not_of("0123456789") + 1)};
}

} // namespace tessel::futurenet
