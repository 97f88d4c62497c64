// Gives every window test its QApplication, on a platform that needs no display.
#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

namespace tessel {
namespace {

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(argument_count_, arguments_);
        std::setlocale(LC_NUMERIC, "C");
    }

    void TearDown() override { application_.reset(); }

private:
    char program_[sizeof "window_tests"] = "window_tests";
    char* arguments_[2] = {program_, nullptr};
    int argument_count_ = 1;
    std::optional<QApplication> application_;
};

[[maybe_unused]] const auto* const environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
} // namespace tessel
