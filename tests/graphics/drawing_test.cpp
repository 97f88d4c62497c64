/*
 * Checks the drawing functions by looking at the pixels they leave in an offscreen window of 100
 * by 100. Coordinates count from the lower left, while the rows of the Qt image count from the
 * top. Drawing state such as width, clip, mask and exclusive-or stays set from one call to the
 * next, so the tests set what they depend on before each picture. Some tests compare with exact
 * pixels or boxes, others draw random shapes twice under different settings and compare the two
 * pictures.
 */
#include "graphics/drawing.h"

#include "geometry/vector.h"
#include "support/ui/offscreen_test.h"

#include <array>
#include <functional>
#include <limits>
#include <random>

namespace tessel {
namespace {

class DrawingTest : public OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        graf_select_colour(colours.white);
    }

    // The pixels are listed column by column, from left to right and upwards within each, and
    // expected lists must follow that order.
    static std::vector<Point> lit_pixels()
    {
        std::vector<Point> pixels;
        for (int x = 0; x < graf_inq_screen().width; ++x) {
            for (int y = 0; y < graf_inq_screen().height; ++y) {
                if (lit({x, y}))
                    pixels.push_back({x, y});
            }
        }
        return pixels;
    }

    static Box lit_box()
    {
        const std::vector<Point> pixels = lit_pixels();
        // If nothing was drawn, at() throws and the test fails, where an index would read past the
        // end.
        Box box{pixels.at(0), pixels.at(0)};
        for (const Point pixel : pixels)
            box = box.including(pixel);
        return box;
    }

    static QImage picture_of(const std::function<void()>& draw)
    {
        // The window is repainted first, so the picture does not include shapes drawn earlier.
        graf_repaint();
        draw();
        return graf_image();
    }

    static void line(Point from, Point to)
    {
        graf_move(from);
        graf_draw(to);
    }

    /// One of each shape at random places, in and around the window.
    static std::vector<std::function<void()>> random_shapes(std::mt19937& random)
    {
        // The range goes 30 beyond the window on each side, so that shapes also cross its edges or
        // miss it.
        std::uniform_int_distribution place(-30, 130);
        const auto point = [&] { return Point{place(random), place(random)}; };
        const Point a = point(), b = point(), c = point();
        const int radius = std::abs(place(random)) / 2;
        // The shapes hold their points by value. They can be drawn again after this function has
        // returned, and land in the same place each time.
        return {
            [=] { line(a, b); },
            [=] { graf_move(a), graf_circle(radius); },
            [=] { graf_move(a), graf_fill_circle(radius); },
            [=] { graf_arc(a, b, c, radius); },
            [=] { graf_fill_rect(a, b.x, b.y); },
            [=] {
                graf_polygon(std::array{a, b, c});
            },
        };
    }
};

TEST_F(DrawingTest, ThinLinesCountFromTheLowerLeftAndLeaveOutTheirLastPixel)
{
    line({0, 0}, {3, 0});
    line({10, 12}, {10, 10});
    line({20, 20}, {20, 20});
    // The line from (10, 12) down to (10, 10) lacks its lower end, as the last pixel is where it
    // was drawn to. A line without length therefore leaves nothing.
    EXPECT_EQ(lit_pixels(), (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}, {10, 11}, {10, 12}}));
}

TEST_F(DrawingTest, ShapesCoverWhatTheirSizesSay)
{
    // Both corners of a box belong to it, so 5 pixels from x 10 end at 14. The width set by one
    // case stays for the next, which is why the thin shapes come first and the clip last.
    const std::pair<std::function<void()>, Box> cases[] = {
        {[] {
             graf_fill_rect({10, 20}, 5, 3);
         },
         {{10, 20}, {14, 22}}},
        {[] {
             graf_move({50, 50}), graf_fill_circle(7);
         },
         {{43, 43}, {57, 57}}},
        {[] {
             graf_move({50, 50}), graf_circle(7);
         },
         {{43, 43}, {57, 57}}},
        {[] {
             // Arcs run clockwise from the first point to the second: from the top to the right is
             // a quarter.
             graf_arc({50, 50}, {50, 70}, {70, 50}, 20);
         },
         {{50, 50}, {70, 70}}},
        {[] {
             // From right to left the arc passes below the centre, so the box ends at y 50.
             graf_arc({50, 50}, {70, 50}, {30, 50}, 20);
         },
         {{30, 30}, {70, 50}}},
        {[] {
             // Clockwise from the right to the top is three quarters of the circle, which reaches
             // all four sides.
             graf_arc({50, 50}, {70, 50}, {50, 70}, 20);
         },
         {{30, 30}, {70, 70}}},
        {[] {
             // An even width has no middle pixel, so the extra one goes to the left and below: 48
             // to 51 around y 50. The round ends lengthen the line in the same way, to 18 and 41.
             graf_set_width(4), line({20, 50}, {40, 50});
         },
         {{18, 48}, {41, 51}}},
        {[] {
             graf_set_width(5), line({50, 40}, {50, 20});
         },
         {{48, 18}, {52, 42}}},
        {[] {
             // Half of the width lies outside the radius: 50 + 10 + 2 = 62.
             graf_set_width(5), graf_move({50, 50}), graf_circle(10);
         },
         {{38, 38}, {62, 62}}},
        {[] {
             graf_set_width(5), graf_arc({50, 50}, {50, 70}, {70, 50}, 20);
         },
         {{48, 48}, {72, 72}}},
        {[] {
             graf_set_clip({{10, 10}, {20, 20}}), graf_fill_rect({0, 0}, 99, 99);
         },
         {{10, 10}, {20, 20}}},
    };
    for (const auto& [draw, box] : cases) {
        picture_of(draw);
        EXPECT_EQ(lit_box(), box) << "the shape that should start at " << box.low.x << ", " << box.low.y;
    }
}

TEST_F(DrawingTest, AWideLineIsThePixelsWithinHalfItsWidth)
{
    // The generator has its default seed, so the same lines are drawn in each run.
    std::mt19937 random;
    std::uniform_int_distribution place(-20, 120);
    for (int width = 3; width < 40; width += 2) {
        const Point from{place(random), place(random)}, to{place(random), place(random)};
        graf_set_width(width);
        picture_of([&] { line(from, to); });
        const RealVector along = RealVector::between(from, to);
        for (int i = 0; i < 100 * 100; ++i) {
            const Point pixel{i % 100, i / 100};
            const RealVector offset = RealVector::between(from, pixel);
            // This is how far along the line the nearest point lies, held between its ends, which
            // makes the ends round. The two ends must differ, or it divides by zero.
            const double part = std::clamp(offset.dot(along) / along.dot(along), 0.0, 1.0);
            ASSERT_EQ(lit(pixel), (offset - along * part).length() <= width / 2.0) << "width " << width;
        }
    }
}

TEST_F(DrawingTest, ExclusiveOrTouchesEachPixelOnceAndASecondTimeRemovesIt)
{
    const QImage blank = graf_image();
    std::mt19937 random;
    for (int round = 0; round < 60; ++round) {
        graf_set_width(round % 7);
        graf_set_dash(round % 5 == 0);
        round % 3 == 0 ? graf_fill_hatched() : graf_fill_solid();
        for (const auto& shape : random_shapes(random)) {
            graf_set_xor(false);
            const QImage copied = picture_of(shape);
            graf_set_xor(true);
            // On a blank window a pixel that is touched twice would go out again, so the picture
            // equals the copied one only if each pixel is touched once.
            ASSERT_EQ(picture_of(shape), copied) << "round " << round;
            // This is drawn without a repaint, straight over the first one.
            shape();
            ASSERT_EQ(graf_image(), blank) << "round " << round;
        }
    }
}

TEST_F(DrawingTest, ClippingMovesNoPixel)
{
    const Box clip{{25, 30}, {70, 60}};
    // The same area as the clip in image rows, which count downwards: the top is 99 - 60 = 39, and
    // the size is 46 by 31 because both edges belong to it.
    const QRect part(25, 39, 46, 31);
    std::mt19937 random;
    for (int round = 0; round < 40; ++round) {
        graf_set_width(round % 4);
        graf_set_dash(round % 5 == 0);
        for (const auto& shape : random_shapes(random)) {
            // The clip of the previous shape has to be lifted first, or the whole picture would be
            // cut as well.
            graf_set_clip({});
            const QImage whole = picture_of(shape);
            graf_set_clip(clip);
            ASSERT_EQ(picture_of(shape).copy(part), whole.copy(part)) << "round " << round;
        }
    }
}

// The index of each of these layers also serves as its write mask, so painting one leaves the bits
// of the others alone. Where layers lie on top of each other, the pixel shows their colours
// combined by or.
TEST_F(DrawingTest, ErasingOneOfTheFirstThreeLayersLeavesTheOthers)
{
    const LayerColours& layers = graf_inq_screen().layer_colours;
    const auto paint = [](ColourIndex mask, ColourIndex colour) {
        graf_set_writemask(mask);
        graf_set_colour(colour);
        graf_fill_rect({0, 0}, 1, 1);
    };
    for (int erased = 0; erased < 3; ++erased) {
        uint32_t others = 0;
        for (int layer = 0; layer < 3; ++layer) {
            paint(layers[layer], layers[layer]);
            others |= layer == erased ? 0 : graf_inq_rgb(layers[layer]).packed();
        }
        // Black through the mask of one layer clears the bits of that layer and no others.
        paint(layers[erased], colours.black);
        EXPECT_EQ(colour_at({0, 0}).packed(), others);
    }
}

TEST_F(DrawingTest, TextFollowsTheWriteMaskAndControlCharacters)
{
    const GrafFontInfo& font = graf_inq_font();
    graf_select_plane_colour(colours.green);
    graf_set_xor(true);
    graf_move({10, 60});
    graf_write_string("HE\nLP");
    // The newline goes back to the x where the text began and down one line, so just the two
    // characters of the second line count.
    EXPECT_EQ(graf_inq_screen().current,
              (Point{10 + 2 * font.char_width + font.extra_spacing, 60 - font.line_height}));
    EXPECT_EQ(lit_box().low.y, 60 - font.line_height + 1);
    EXPECT_EQ(colour_at(lit_pixels().at(0)), (Rgb{0, 255, 0}));

    // Writing moved the current position, so it has to be set again for the second text to cover
    // the first.
    graf_move({10, 60});
    graf_write_string("HE\nLP");
    EXPECT_TRUE(lit_pixels().empty());
}

TEST_F(DrawingTest, PointsIgnoreMaskAndExclusiveOr)
{
    graf_set_writemask(colours.red);
    graf_set_xor(true);
    graf_point({1, 5});
    // The grid takes each x with each y, so (1, 5) is drawn a second time here. With exclusive-or
    // in force it would go out again.
    graf_point_grid(std::array{1, 3}, std::array{5});
    EXPECT_EQ(lit_pixels(), (std::vector<Point>{{1, 5}, {3, 5}}));
    EXPECT_EQ(colour_at({1, 5}), (Rgb{255, 255, 255}));
}

TEST_F(DrawingTest, AbsurdValuesAndAnEmptyWindowAreSafe)
{
    // Nothing is compared here; the test passes if all calls return. The smallest int is included
    // because it has no positive counterpart, so changing its sign overflows.
    const int values[] = {std::numeric_limits<int>::min(), -1, 50, std::numeric_limits<int>::max()};
    for (const int size : {100, 0}) {
        graf_set_size(size, size);
        for (const int a : values) {
            for (const int b : values) {
                graf_set_width(a);
                line({a, b}, {b, a});
                graf_rdraw(a, b);
                graf_circle(b);
                graf_fill_circle(b);
                graf_arc({a, b}, {b, a}, {a, a}, b);
                graf_fill_rect({a, b}, a, b);
                graf_polygon(std::array{Point{a, b}, Point{b, a}, Point{}});
                graf_write_string("\b\xff\t\n");
            }
        }
    }
}

// Six states are pushed, and the first one popped has width 5. A push onto a full stack is
// therefore dropped and does not push out the oldest, and the sixth pop reports false.
TEST_F(DrawingTest, TheStateStackHoldsFive)
{
    for (int width = 1; width <= 6; ++width) {
        graf_set_width(width);
        graf_push_state();
    }
    for (int width = 5; width >= 1; --width) {
        EXPECT_TRUE(graf_pop_state());
        EXPECT_EQ(graf_inq_screen().state.width, width);
    }
    EXPECT_FALSE(graf_pop_state());
}

} // namespace
} // namespace tessel
