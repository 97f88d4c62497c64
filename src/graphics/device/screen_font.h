// The drawing layer's font, at the display's density, with its glyphs as plain sets of pixels.
#pragma once

#include "geometry/point.h"
#include "graphics/drawing.h"

#include <QFont>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tessel::graf {

/// A glyph has no grey edges, since write masks and exclusive-or could not take them out again.
struct Glyph {
    std::vector<Point> pixels; ///< From the start of the baseline, y upwards.
    int advance = 0;
};

/// The font that a setting describes by height, width, weight, italic, character set, pitch and family, and
/// face. With no fields it is the system's fixed-pitch font.
QFont font_from_fields(QStringList fields, double pixel_ratio);

class ScreenFont {
public:
    /// The font that the suite's private ini file names.
    explicit ScreenFont(double pixel_ratio);

    const QFont& font() const { return font_; }
    const GrafFontInfo& info() const { return info_; }
    const Glyph& glyph(char character);

private:
    Glyph render(QChar character) const;

    QFont font_;
    GrafFontInfo info_;
    std::array<std::optional<Glyph>, 256> glyphs_;
};

} // namespace tessel::graf
