/*
 * Runs the letters and numbers of a plot file as a small state machine. Tokens splits the text,
 * obey stores coordinates and passes D-codes on, and obey_dcode moves the position, then extends a
 * track or places a pad. The selected aperture, last operation, coordinates and pen state carry
 * over from one token to the next, so order matters. Problems are gathered as text and reading
 * goes on, which lets one pass find several.
 */
#include "outputs/gerber_import/gerber_reader.h"

#include "database/stored_range.h"
#include "platform/text.h"

#include <utility>

namespace tessel::gerber_import {
namespace {

constexpr int32_t d_draw = 1;
constexpr int32_t d_move = 2;
constexpr int32_t d_flash = 3;
constexpr int32_t g_linear = 1;
constexpr int32_t g_prepare_tool = 54;
constexpr int32_t m_last_stop = 2;
constexpr int32_t m_end_of_file = 30;

/// The file's units in a tenth of an inch.
int units_per_100_thou(const GerberImportSettings& settings)
{
    // converted() divides by this. With metric units and two decimal places, 2540 means 25.40 mm
    // and becomes 2540 * 100 / 254 = 1000 thou. Decimal places not tested for count as four.
    if (!settings.metric_coordinates)
        return settings.decimal_places == 3 ? 100 : 1000;
    if (settings.decimal_places == 2)
        return 254;
    return settings.decimal_places == 3 ? 2540 : 25400;
}

/// The file as letters, each with a number.
class Tokens {
public:
    explicit Tokens(std::string_view text) : rest_(text) {}

    /// False at the end. A letter without a number keeps that of the one before.
    bool next()
    {
        skip_blanks();
        if (rest_.empty())
            return false;
        previous_letter_ = std::exchange(letter_, rest_.front());
        rest_.remove_prefix(1);
        skip_blanks();
        const size_t sign = rest_.starts_with('-') || rest_.starts_with('+') ? 1 : 0;
        // At the end of the text the search finds nothing, and min() turns that into the remaining
        // length. A sign with no digits is consumed and leaves value_ alone.
        const size_t end = std::min(rest_.find_first_not_of("0123456789", sign), rest_.size());
        if (end > sign)
            value_ = leading_int(rest_.substr(0, end));
        rest_.remove_prefix(end);
        return true;
    }

    char letter() const { return letter_; }
    int32_t value() const { return value_; }
    bool follows_coordinate() const { return previous_letter_ == 'X' || previous_letter_ == 'Y'; }

private:
    void skip_blanks()
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n\v\f"), rest_.size()));
    }

    std::string_view rest_;
    char letter_ = 'D';
    char previous_letter_ = 'D';
    int32_t value_ = 0;
};

/// Where a draw starts. A flash without coordinates leaves it as it was.
enum class Pen {
    up,       // No move or flash yet: a draw lays nothing.
    at_point, // A draw starts a track.
    drawing,  // A draw goes on from the end of the last track.
};

class LayerReader {
public:
    LayerReader(int layer, const GerberImportSettings& settings, ApertureMapping& apertures,
                ArtworkLayers& artwork)
        : settings_(settings), apertures_(apertures), tracks_(artwork[layer]),
          pads_(artwork[settings.layers[layer].pads_to]),
          position_(settings.incremental ? Point{} : settings.shift)
    {
    }

    std::string read(std::string_view text)
    {
        // M30 ends the reading and what follows it is ignored. M00 to M02 are accepted in obey but
        // stop nothing.
        for (Tokens tokens{text};
             tokens.next() && !(tokens.letter() == 'M' && tokens.value() == m_end_of_file);)
            obey(tokens);
        return std::move(problems_);
    }

private:
    void obey(const Tokens& token)
    {
        const int32_t value = token.value();
        switch (token.letter()) {
        case 'X':
            coordinates_.x = value;
            break;
        case 'Y':
            coordinates_.y = value;
            break;
        case 'D':
            obey_dcode(value, token.follows_coordinate());
            break;
        case 'G':
            if (value != g_linear && value != g_prepare_tool)
                problems_ += strprintf("Unrecognised G-code %d\n", value);
            break;
        case 'M':
            if (value < 0 || value > m_last_stop)
                problems_ += strprintf("Unrecognised M-code %d\n", value);
            break;
        case '*':
        case '$':
            // A block such as X300* has no D-code, so it repeats the last operation at the new
            // coordinates. In X100Y200D01* the star follows D and nothing is done twice.
            if (token.follows_coordinate())
                obey_dcode(operation_, true);
            break;
        }
    }

    void obey_dcode(int32_t dcode, bool after_coordinate)
    {
        if (dcode >= lowest_dcode) {
            // A track has one width, so the next draw starts another where this one ends.
            if (std::exchange(dcode_, dcode) != dcode && pen_ == Pen::drawing)
                pen_ = Pen::at_point;
            return;
        }
        if (dcode < 0 || dcode > d_flash) {
            problems_ += strprintf("Invalid D-code %d\n", dcode);
            return;
        }
        operation_ = dcode;
        // Kept before advance() changes position_, since a draw's track begins at the old
        // position.
        const Point from = position_;
        if (dcode != d_flash || after_coordinate)
            advance();
        if (dcode == d_draw)
            draw_from(from);
        else if (dcode != d_flash || after_coordinate)
            pen_ = Pen::at_point;
        if (dcode == d_flash)
            flash();
    }

    void advance()
    {
        const Point base = settings_.incremental ? position_ : settings_.shift;
        position_ = {converted(coordinates_.x, base.x), converted(coordinates_.y, base.y)};
        // Incremental distances count once: left in place, an axis missing from the next block
        // would move again. Absolute coordinates are kept, so a missing axis stays where it was.
        if (settings_.incremental)
            coordinates_ = {};
    }

    int32_t converted(int64_t value, int32_t base)
    {
        // The 64-bit value keeps the multiplication by 100 from overflowing; the division drops
        // fractions of a thou.
        const int64_t thou = base + value * 100 / units_per_100_thou(settings_);
        if (std::abs(thou) <= max_stored_coordinate)
            return static_cast<int32_t>(thou);
        problems_ += "Coordinate " + std::to_string(value) + " is out of range\n";
        // The zero merely lets reading go on, as a reported problem makes the import discard the
        // artwork.
        return 0;
    }

    /// A draw lays nothing until a move or a flash has put the pen at a point.
    void draw_from(Point from)
    {
        if (pen_ == Pen::up)
            return;
        // A track that is full is continued by a new one from the point where it ended, so the
        // line has no gap.
        if (pen_ == Pen::at_point || tracks_.back().point_count() == max_item_points)
            tracks_.push_back(marked_new(make_track(style_for(Exposure::draw).size_index, {from})));
        tracks_.back().append_point(position_);
        pen_ = Pen::drawing;
    }

    void flash()
    {
        const PadStyle style = style_for(Exposure::flash);
        pads_.push_back(marked_new(make_pad(style.kind, style.size_index, position_)));
    }

    PadStyle style_for(Exposure exposure)
    {
        const auto style = apertures_.gi_assign_size(dcode_, exposure);
        if (!style)
            problems_ += style.reason() + "\n";
        return style ? *style : PadStyle{};
    }

    const GerberImportSettings& settings_;
    ApertureMapping& apertures_;
    ItemList& tracks_;
    ItemList& pads_;
    std::string problems_;
    Point coordinates_; // As the file gives them.
    Point position_;
    int32_t dcode_ = 0; // Of the selected aperture.
    int32_t operation_ = d_move;
    Pen pen_ = Pen::up;
};

} // namespace

std::string gi_read_layer(std::string_view text, int layer, const GerberImportSettings& settings,
                          ApertureMapping& apertures, ArtworkLayers& artwork)
{
    return LayerReader{layer, settings, apertures, artwork}.read(text);
}

} // namespace tessel::gerber_import
