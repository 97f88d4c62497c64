/*
 * Checks how pw_carry_over_netcodes gives the nets of a new list the codes of the nets they
 * continue in the current job. Each case puts the old nets into the job with job_adopt, then
 * passes the new ones to carried_codes(). The call can change the job's copper and routes as well
 * as the list it is given.
 */
#include "lists/netcodes/carry_over.h"

#include "database/job.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

NetRecord net(int code, const std::vector<int>& pins)
{
    NetRecord record{.net_code = code};
    for (const int pin : pins)
        record.pins.push_back({{1, 1}, pin});
    return record;
}

// Takes a copy because the function writes the codes into the list itself.
std::vector<int> carried_codes(NetList nets)
{
    pw_carry_over_netcodes(nets);
    std::vector<int> codes;
    for (const NetRecord& record : nets)
        codes.push_back(record.net_code);
    return codes;
}

TEST(NetcodeCarryOver, NetsTakeTheCodesOfThoseTheyContinue)
{
    const struct {
        const char* what;
        NetList before, after;
        std::vector<int> codes;
    } cases[] = {
        {"a first list", {}, {net(9, {1}), net(9, {2})}, {1, 2}},
        {"reordered", {net(5, {1, 2}), net(7, {3, 4})}, {net(0, {3, 4}), net(0, {2, 1})}, {7, 5}},
        {"identical before similar", {net(5, {1, 2, 3}), net(7, {1, 2})}, {net(0, {1, 2})}, {7}},
        {"split", {net(5, {1, 2, 3})}, {net(0, {1}), net(0, {2, 3, 4})}, {1, 5}},
        {"a tie", {net(5, {1, 2})}, {net(0, {2}), net(0, {1})}, {5, 1}},
        {"merged", {net(5, {1}), net(7, {2, 3})}, {net(0, {1, 2, 3})}, {5}},
        {"no code to carry", {net(0, {1}), net(7, {1, 2})}, {net(0, {1})}, {7}},
        {"gaps filled",
         {net(1, {1}), net(3, {3})},
         {net(0, {7}), net(0, {3}), net(0, {8}), net(0, {1}), net(0, {9})},
         {2, 3, 4, 1, 5}},
    };
    for (const auto& each : cases) {
        job_adopt({.nets = each.before});
        EXPECT_EQ(carried_codes(each.after), each.codes) << each.what;
    }
}

TEST(NetcodeCarryOver, CopperAndRoutesOfAnEndedNetDoNotPassToTheNextHolderOfItsCode)
{
    Design design{.nets{net(1, {1, 2}), net(2, {3, 4})}};
    design.layers[drilled_layer] = {make_via({100, 100}, 1), make_via({200, 100}, 2)};
    design.routes = {{.net_code = 1}, {.net_code = 0}, {.net_code = 2}};
    job_adopt(design);

    carried_codes(design.nets);
    EXPECT_FALSE(job_is_modified());

    // The new net {5, 6} reuses code 1, so the old via of that code is reset to 0 and its route is
    // removed before they can be taken for the new net's.
    EXPECT_THAT(carried_codes({net(0, {5, 6}), net(0, {3, 4})}), testing::ElementsAre(1, 2));
    EXPECT_EQ(job().layers[drilled_layer], (ItemList{make_via({100, 100}, 0), make_via({200, 100}, 2)}));
    EXPECT_EQ(job().routes, (RouteList{{.net_code = 0}, {.net_code = 2}}));
}

} // namespace
} // namespace tessel
