/*
 * Compares the box index with a plain loop over random boxes. The seed is fixed, so a failure
 * repeats.
 */
#include "geometry/box_index.h"

#include <gtest/gtest.h>

#include <random>

namespace tessel {

TEST(BoxIndex, FindsJustWhatComparingEveryBoxFinds)
{
    std::mt19937 random{7};
    const auto up_to = [&](int most) { return static_cast<int>(random() % most); };
    const auto random_box = [&](int spread, int size) {
        const Point low{up_to(spread) - spread / 2, up_to(spread) - spread / 2};
        return Box{low, low + Point{up_to(size), up_to(size)}};
    };
    std::vector<Box> boxes;
    // One box in twenty may be far larger than the rest, so that small and large boxes are mixed
    // in the index.
    for (int i = 0; i < 400; ++i)
        boxes.push_back(random_box(300, i % 20 == 0 ? 200 : 15));

    const BoxIndex index{boxes};
    for (int query = 0; query < 200; ++query) {
        const Box box = random_box(500, 40);
        std::vector<int> expected;
        for (int i = 0; i < std::ssize(boxes); ++i)
            if (boxes[i].overlaps(box))
                expected.push_back(i);
        // The order counts too: the indexes must come back ascending and without repeats.
        ASSERT_EQ(index.overlapping(box), expected);
    }
    EXPECT_TRUE(BoxIndex{std::vector<Box>{}}.overlapping({}).empty());
}

} // namespace tessel
