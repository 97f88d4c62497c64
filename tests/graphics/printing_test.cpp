/*
 * Prints through a painter onto a page in memory and checks the ink at chosen points, while the
 * screen has to stay as it was. Printing runs the redraw callback, so the picture has to be set
 * before print() is called. Positions are in thou from the page centre, with y upwards.
 */
#include "graphics/printing.h"

#include "platform/scope_exit.h"
#include "platform/settings.h"
#include "support/ui/offscreen_test.h"

#include <QPainter>

namespace tessel {
namespace {

class PagePrintingTest : public OffscreenTest {
protected:
    /// Prints on a page of one pixel to the thou, whose origin is its middle.
    void print(const PrintSetup& setup)
    {
        page_.fill(Qt::white);
        QPainter painter(&page_);
        painter.translate(page_.rect().center());
        painter.scale(1, -1);
        graf_begin_print(painter, setup);
    }

    QColor ink_at(Point thou) const
    {
        // Pixel reads bypass the painter's transform, so y is turned over by hand.
        return page_.pixelColor(page_.rect().center() + QPoint(thou.x, -thou.y));
    }

private:
    QImage page_{801, 801, QImage::Format_RGB32};
};

TEST_F(PagePrintingTest, MirrorsThenTurnsThenScalesTowardsZero)
{
    // {100, 200} mirrors to {-100, 200}, turns to {-200, -100} and halves to {-100, -50}. {3, 5}
    // at 1.5 gives {-7.5, -4.5}, cut to {-7, -4}.
    EXPECT_EQ(graf_print_transform({true, true, 0.5}, {100, 200}), (Point{-100, -50}));
    EXPECT_EQ(graf_print_transform({true, true, 1.5}, {3, 5}), (Point{-7, -4}));
    EXPECT_EQ(graf_print_transform({true, false}, {3, 5}), (Point{-5, 3}));
}

TEST_F(PagePrintingTest, DrawsAtScaleAndLeavesTheScreenAlone)
{
    const QImage screen = graf_image();
    graf_set_redraw([&] {
        EXPECT_EQ(graf_print_page(), 3);
        graf_select_plane_colour(colours.red);
        graf_set_width(0);
        graf_move({20, 50});
        graf_draw({100, 50});
    });
    print({.scale = 2.0, .page = 3});
    // The line ends at x 200 on paper, yet a pen of width 0 still inks 8 beyond it and 8 above it,
    // but not 12.
    EXPECT_EQ(ink_at({208, 100}), Qt::red);
    EXPECT_EQ(ink_at({100, 108}), Qt::red);
    EXPECT_EQ(ink_at({100, 112}), Qt::white);
    EXPECT_FALSE(graf_is_printing());
    EXPECT_EQ(graf_inq_screen().width, 100);
    EXPECT_EQ(graf_image(), screen);
}

TEST_F(PagePrintingTest, AnArcKeepsItsSideUnlessTheSettingReversesItOnPaper)
{
    graf_set_redraw([&] {
        graf_select_colour(colours.black);
        // A quarter circle: its middle lies at 100 + 70.7, about 171, and the long way round would
        // pass 29.
        graf_arc({100, 100}, {100, 200}, {200, 100}, 100);
    });
    const auto takes_the_short_way = [&](const PrintSetup& setup) {
        print(setup);
        return ink_at(graf_print_transform(setup, {171, 171})) == Qt::black &&
               ink_at(graf_print_transform(setup, {29, 29})) == Qt::white;
    };
    for (const PrintSetup setup : {PrintSetup{false, false}, {false, true}, {true, false}, {true, true}})
        EXPECT_TRUE(takes_the_short_way(setup)) << setup.rotate << setup.mirror;

    const ScopeExit forget([] { settings_use_store(nullptr); });
    // The setting turns the arc on paper only; a preview keeps it as on the screen.
    settings_set("Config", "reverse_printed_arcs", "Yes");
    EXPECT_FALSE(takes_the_short_way({}));
    EXPECT_TRUE(takes_the_short_way({.preview = true}));
}

} // namespace
} // namespace tessel
