/*
 * Builds the screen font from a comma-separated setting and turns its characters into lists of
 * pixels. The constructor reads and measures the font once; glyph then renders a character when it
 * is first asked for and keeps the result. render places the character by those measurements, so
 * they must be taken first.
 */
#include "graphics/device/screen_font.h"

#include "database/config.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSettings>

#include <algorithm>

namespace tessel::graf {

namespace {

enum FontField {
    height_field,
    width_field,
    weight_field,
    italic_field,
    charset_field,
    pitch_field,
    face_field
};

constexpr int default_height = 14;
constexpr int largest_size = 200;
constexpr int heaviest_weight = 1000;
constexpr int unstretched = 100;
constexpr int widest_stretch = 400;
constexpr int pitch_bits = 3;
constexpr int variable_pitch = 2;

QStringList configured_fields()
{
    const QSettings ini(QString::fromStdString(cfg_ini_file_path()), QSettings::IniFormat);
    // QSettings splits a value at its commas, unless it stands in quotes.
    const QString value = ini.value("Windows/t3main_font").toStringList().join(',');
    // An empty list makes the fields read as 0 or empty, which selects the defaults.
    return value == "-undef-" ? QStringList{} : value.split(',');
}

void set_height(QFont& font, int height, double pixel_ratio)
{
    const int pixels = std::max(1, qRound((height == 0 ? default_height : std::abs(height)) * pixel_ratio));
    font.setPixelSize(pixels);
    // A positive height is that of a whole line, a negative one that of the characters.
    if (height > 0)
        font.setPixelSize(std::max(1, pixels * pixels / std::max(1, QFontMetrics(font).height())));
}

void set_width(QFont& font, int width, double pixel_ratio)
{
    const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
    // The stretch is a percentage of the natural width: 8 wanted against 10 measured gives 80. The
    // pixel size must already be set, since the natural width depends on it.
    font.setStretch(std::clamp(qRound(unstretched * width * pixel_ratio / natural), 1, widest_stretch));
}

} // namespace

QFont font_from_fields(QStringList fields, double pixel_ratio)
{
    // This also removes the single empty entry that splitting an empty setting yields.
    fields.removeAll(QString{});
    const auto number = [&](FontField field) { return fields.value(field).toInt(); };
    const auto size = [&](FontField field) { return std::clamp(number(field), -largest_size, largest_size); };

    // Only the two lowest bits count: 34 leaves 2, a variable pitch. A missing field reads as 0
    // and so means fixed.
    const bool fixed_pitch = (number(pitch_field) & pitch_bits) != variable_pitch;
    const QString face = fields.value(face_field).trimmed();
    QFont font(!face.isEmpty() ? face : QString(fixed_pitch ? "monospace" : "sans-serif"));
    font.setStyleHint(fixed_pitch ? QFont::Monospace : QFont::SansSerif);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setItalic(number(italic_field) != 0);
    if (number(weight_field) > 0)
        font.setWeight(static_cast<QFont::Weight>(std::min(number(weight_field), heaviest_weight)));
    set_height(font, size(height_field), pixel_ratio);
    if (size(width_field) > 0)
        set_width(font, size(width_field), pixel_ratio);
    return font;
}

ScreenFont::ScreenFont(double pixel_ratio) : font_(font_from_fields(configured_fields(), pixel_ratio))
{
    const QFontMetrics metrics(font_);
    info_.char_width = std::max(1, metrics.horizontalAdvance('A'));
    info_.line_height = std::max({1, metrics.height(), metrics.lineSpacing()});
    info_.ascent = metrics.ascent();
    info_.descent = metrics.descent();
    info_.extra_spacing = 1;
}

const Glyph& ScreenFont::glyph(char character)
{
    // A plain char may be signed, and a character above 127 would then give a negative index.
    std::optional<Glyph>& cached = glyphs_[static_cast<unsigned char>(character)];
    if (!cached)
        cached = render(QChar::fromLatin1(character));
    return *cached;
}

Glyph ScreenFont::render(QChar character) const
{
    QFont sharp = font_;
    sharp.setStyleStrategy(QFont::NoAntialias);
    Glyph glyph;
    glyph.advance = QFontMetrics(font_).horizontalAdvance(character);

    // Leaves room on each side for strokes that reach beyond the advance width or the line.
    const int margin = info_.line_height;
    const QPoint origin(margin, margin + info_.ascent);
    QImage image(glyph.advance + 2 * margin, info_.line_height + 2 * margin, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(sharp);
        painter.setPen(Qt::white);
        painter.drawText(origin, QString(character));
    }
    constexpr int half_covered = 128;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Places become offsets from the baseline origin with y upwards. With line height 16
            // and ascent 12 the origin is (16, 28), so the pixel at (18, 20) is stored as (2, 8).
            if (qGray(image.pixel(x, y)) >= half_covered)
                glyph.pixels.push_back({x - origin.x(), origin.y() - y});
        }
    }
    return glyph;
}

} // namespace tessel::graf
