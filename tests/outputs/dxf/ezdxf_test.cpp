// Has ezdxf, a DXF library that shares no code with Tessel, read what we write and write what we read.
#include "outputs/dxf/dxf_reader.h"
#include "outputs/dxf/dxf_writer.h"
#include "platform/text.h"
#include "support/board_builder.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Runs a Python script with ezdxf at hand, in a folder that holds `file`, and gives what it printed.
std::vector<std::string> ezdxf_run(const std::string& script, const std::string& file = "")
{
    const ScratchFolder folder;
    folder.write("drawing.dxf", file);
    const std::string command = strprintf("cd '%s' && /usr/bin/python3 '%s' >out 2>&1", folder.path().c_str(),
                                          folder.write("script.py", "import ezdxf\n" + script).c_str());
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.read("out");
    const std::string out = folder.read("out");
    std::vector<std::string> lines;
    for (const std::string_view line : split_lines(out))
        lines.emplace_back(line);
    return lines;
}

/// The audit's findings, then each circle, and each arc that a polyline's bulges make, in thou.
constexpr const char* survey = R"(
doc = ezdxf.readfile('drawing.dxf')
auditor = doc.audit()
print('errors', len(auditor.errors), 'fixes', len(auditor.fixes))
def arc(kind, e):
    c = e.dxf.center
    numbers = [c.x, c.y, e.dxf.radius] + ([e.dxf.start_angle, e.dxf.end_angle] if kind == 'ARC' else [])
    x, y, r, *angles = [round(number) for number in numbers]
    print(kind, x, y, 'r%d' % r, *[angle % 360 for angle in angles])
for e in doc.modelspace():
    if e.dxftype() == 'CIRCLE':
        arc('CIRCLE', e)
    elif e.dxftype() == 'POLYLINE':
        for part in e.virtual_entities():
            if part.dxftype() == 'ARC':
                arc('ARC', part)
    elif e.dxftype() == 'TEXT':
        print('TEXT', e.dxf.text)
)";

TEST(DxfForOtherPrograms, EzdxfAuditsOurFilesCleanAndFindsTheArcs)
{
    // Over the top from (0, 0) to (100, 0), then under from (100, 0) to (300, 0).
    const Design design = BoardBuilder{}
                              .item(top_layer, make_arc_track(1, {{0, 0}, {100, 0}, {300, 0}}, {50, -100}))
                              .item(top_layer, make_pad(ItemKind::round_finger_horizontal, 1, {1000, 0}))
                              .item(top_layer, make_pad(ItemKind::round_pad, 1, {2000, 0}))
                              .item(top_layer, make_text(1, {0, 500}, 100, 0, "TOP"))
                              .design();
    EXPECT_THAT(ezdxf_run(survey, dxf_layer_text(design, top_layer, {.units = DxfUnits::thou})),
                UnorderedElementsAre("errors 0 fixes 0", "ARC 50 0 r50 0 180", "ARC 200 0 r100 180 0",
                                     "ARC 1028 0 r12 270 90", "ARC 972 0 r12 90 270", "CIRCLE 2000 0 r30",
                                     "TEXT TOP"));
    // At width the pads are filled by lines half their width, whose centres run a quarter in from the edge.
    EXPECT_THAT(ezdxf_run(survey, dxf_layer_text(design, top_layer,
                                                 {.units = DxfUnits::thou, .artwork_at_width = true})),
                UnorderedElementsAre("errors 0 fixes 0", "ARC 50 0 r50 0 180", "ARC 200 0 r100 180 0",
                                     "ARC 1028 0 r6 270 90", "ARC 972 0 r6 90 270", "ARC 2000 0 r15 0 180",
                                     "ARC 2000 0 r15 180 0", "TEXT TOP"));
}

TEST(DxfForOtherPrograms, AProfileThatEzdxfWroteReadsIn)
{
    // A board with a round end on its closing side, a corner arc, a hole and a title that is passed over.
    constexpr const char* drawing = R"(
for version in ['R12', 'R2000']:
    doc = ezdxf.new(version)
    board = doc.modelspace()
    board.add_polyline2d([(0, 0, 0), (2, 0, 0), (2, 1, 0), (0, 1, 1)], format='xyb', close=True)
    board.add_arc((3, 3), 0.5, 0, 90)
    board.add_circle((4, 4), 0.25)
    board.add_text('BOARD', dxfattribs={'height': 0.1, 'insert': (1, 1)})
    doc.saveas(version + '.dxf')
    print(open(version + '.dxf').read().replace('\n', '|'))
)";
    for (const std::string& file : ezdxf_run(drawing)) {
        std::string text = file;
        std::ranges::replace(text, '|', '\n');
        const DxfProfile profile = dxf_read_profile(text, DxfUnits::inches, {});
        EXPECT_EQ(profile.problem, "");
        EXPECT_THAT(profile.items,
                    ElementsAre(make_arc_track(0, {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}, {0, 0}},
                                               {0, 0, 0, -500}),
                                make_arc_track(0, {{3500, 3000}, {3000, 3500}}, {-146}),
                                make_circle(0, {4000, 4000}, 250)));
    }
}

} // namespace
} // namespace tessel
