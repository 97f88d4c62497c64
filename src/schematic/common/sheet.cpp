#include "schematic/common/sheet.h"

namespace tessel {

namespace {

constexpr Box sheet(int32_t margin, Point size)
{
    return Box{{}, size}.moved({margin, margin});
}

/// A1 takes the whole width of the world, which leaves it no margin.
constexpr std::array<Box, sheet_size_count> sheet_frames{
    sheet(0, {32767, 23385}),   sheet(1000, {23385, 16535}), sheet(1000, {16535, 11693}),
    sheet(1000, {11693, 8268}), sheet(1000, {8268, 5827}),
};

} // namespace

Box cir_sheet_frame(const CircuitHeader& header, int page)
{
    return sheet_frames[std::clamp(header.page_sizes[page - 1], 1, sheet_size_count) - 1];
}

Box cir_sheet_work_area(const CircuitHeader& header, int page)
{
    constexpr int32_t step = 50;
    const Box frame = cir_sheet_frame(header, page);
    return {frame.low, frame.high - Point{frame.width() % step, frame.height() % step}};
}

} // namespace tessel
