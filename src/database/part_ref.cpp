/*
 * Translates between the written form of part and pin references, such as R12 and R12.3, and the
 * numbers behind them. The leading letters give an index into the prefix table, the first run of
 * digits gives the part number, and the digits after the full stop give the pin. Prefix indexes
 * start at 1, so that 0 can mean none. The caller owns the table, and only the adding lookup
 * changes it, after asking the user.
 */
#include "database/part_ref.h"

#include "platform/text.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr std::string_view digits = "0123456789";

bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

/// Up to two leading letters or punctuation marks.
std::string_view leading_prefix(std::string_view text)
{
    // Cutting to two characters comes first, so IC7 gives IC, R12 gives R and ABC1 gives AB.
    const std::string_view head = text.substr(0, max_prefix_length);
    const auto end = std::ranges::find_if(
        head, [](char character) { return character <= ' ' || character > '~' || is_digit(character); });
    return {head.begin(), end};
}

int leading_digits(std::string_view text)
{
    return !text.empty() && is_digit(text.front()) ? leading_int(text) : 0;
}

/// The text before the digits that end a reference.
std::string_view reference_stem(std::string_view text)
{
    // For a text of digits alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty stem.
    return text.substr(0, text.find_last_not_of(digits) + 1);
}

int index_of_code(const PartPrefixTable& prefixes, std::string_view code)
{
    // An empty code matches the first free slot, which is how the adding lookup finds room. A
    // search for a real prefix must therefore rule out empty text first.
    const auto found = std::ranges::find_if(
        prefixes, [&](const PartPrefix& prefix) { return equal_ignoring_case(prefix.code, code); });
    return found == prefixes.end() ? 0 : static_cast<int>(found - prefixes.begin()) + 1;
}

} // namespace

std::string job_prefix_code(const PartPrefixTable& prefixes, int prefix_index)
{
    return prefix_index >= 1 && prefix_index <= part_prefix_count ? prefixes[prefix_index - 1].code : "";
}

std::string job_part_ref_text(const PartPrefixTable& prefixes, PartRef part)
{
    return job_prefix_code(prefixes, part.prefix) + std::to_string(part.number);
}

std::string job_pin_ref_text(const PartPrefixTable& prefixes, PartRef part, int pin)
{
    return job_part_ref_text(prefixes, part) + '.' + std::to_string(pin);
}

int job_part_prefix_index(const PartPrefixTable& prefixes, std::string_view text)
{
    const std::string_view code = leading_prefix(text);
    return code.empty() ? 0 : index_of_code(prefixes, code);
}

int job_part_prefix_index_add(PartPrefixTable& prefixes, std::string_view text, const AskUser& ask)
{
    const std::string code = to_upper(leading_prefix(text));
    if (code.empty())
        return 0;
    if (const int known = index_of_code(prefixes, code))
        return known;
    if (!ask || !ask({UserQuestion::Kind::yes_no, "Bad part prefix",
                      strprintf("Part prefix '%s' does not exist\n\nShall I add it the the prefix table",
                                code.c_str())}))
        return 0;

    // The search for a slot follows the user's consent, so a full table is reported only then.
    const int free_slot = index_of_code(prefixes, "");
    if (free_slot == 0)
        ask({UserQuestion::Kind::error, "Error", "Cannot add new part prefix\n\nThe prefix table is full"});
    else
        prefixes[free_slot - 1].code = code;
    return free_slot;
}

int job_part_ref_number(std::string_view text)
{
    const size_t first = text.find_first_of(digits);
    return first == text.npos ? 0 : leading_digits(text.substr(first));
}

int job_pin_ref_number(std::string_view text)
{
    const size_t stop = text.find('.');
    return stop == text.npos ? 0 : leading_digits(text.substr(stop + 1));
}

int job_ref_compare(std::string_view a, std::string_view b)
{
    const std::string_view stem_a = reference_stem(a);
    const std::string_view stem_b = reference_stem(b);
    if (const int order = stem_a.compare(stem_b))
        return order;
    // With equal stems the numbers decide: C2 against C10 gives 2 - 10 = -8, whereas plain text
    // order would put C10 first.
    return leading_digits(a.substr(stem_a.size())) - leading_digits(b.substr(stem_b.size()));
}

} // namespace tessel
