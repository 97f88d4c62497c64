/*
 * Checks that bytes which are not valid UTF-8 are read as single-byte characters, and that from_qt
 * stores µ as one byte.
 */
#include "platform/ui/qt_text.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(QtText, ShowsStoredTextsAndPathsAlike)
{
    EXPECT_EQ(to_qt("10\xb5"), QString::fromUtf8("10µ"));
    EXPECT_EQ(to_qt("caf\xe9"), QString::fromUtf8("café"));
    EXPECT_EQ(to_qt("/home/rené"), QString::fromUtf8("/home/rené"));
    EXPECT_EQ(from_qt(QString::fromUtf8("10µ")), "10\xb5");
}

} // namespace
} // namespace tessel
