// A fixture that gives a test the drawing layer, in graphics mode with the shipped colours and without a
// window.
#pragma once

#include "graphics/drawing.h"
#include "graphics/input.h"
#include "graphics/screen.h"
#include "graphics/screen_image.h"
#include "platform/files.h"
#include "platform/installation.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string_view>

namespace tessel {

class OffscreenTest : public testing::Test {
protected:
    explicit OffscreenTest(int width = 100, int height = 100) { graf_set_size(width, height); }
    ~OffscreenTest() override { graf_shutdown(); }

    void SetUp() override
    {
        const std::string colour_file = join_path(shipped_folder().value_or(""), "Data/coldefs.txt");
        ASSERT_TRUE(file_exists(colour_file)); // Or graf_init would wait for its message to be answered.
        ASSERT_TRUE(graf_init(colour_file));
        graf_mode_on();
        graf_repaint();
    }

    static Rgb colour_at(Point pixel)
    {
        const QColor colour = graf_image().pixelColor(pixel.x, graf_inq_screen().height - 1 - pixel.y);
        return {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
    }

    static bool lit(Point pixel) { return colour_at(pixel) != Rgb{}; }

    static void type_ahead(std::string_view text)
    {
        for (const char character : text)
            vdu_queue_key(character);
    }

    const NamedColours& colours = graf_inq_screen().named;
};

} // namespace tessel
