/*
 * Drives the parts list and the wiring list as a user would, by clicking cells, typing and
 * pressing keys, and checks what finish() gives back. Both lists belong to one Lists object over
 * the fixture's design, so an edit to a part can make nodes in the wiring invalid. Questions and
 * messages are collected in said, while agree and picked supply the user's answers. The last test
 * covers name indexes and needs no editor.
 */
#include "lists/editor/lists.h"
#include "lists/editor/net_names.h"
#include "platform/text.h"
#include "support/board_builder.h"

#include <gmock/gmock.h>

#include <random>

namespace tessel::list_editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

BoardBuilder small_board()
{
    BoardBuilder board;
    board.part("IC1", "DIL8", {1003, 2001}, 5).part("R1", "AXIAL").part("R2", "AXIAL");
    // Six nodes are one more than a row holds, so CLK always starts with a continuation row.
    board.net("CLK", {"IC1.1", "IC1.2", "IC1.3", "IC1.4", "IC1.5", "R1.1"});
    return board.power_net("GND", {"R1.2", "R2.2"});
}

// The lists hand their nets back with code 0, so codes must be cleared in the expected nets before
// comparing.
NetList without_codes(NetList nets)
{
    for (NetRecord& net : nets)
        net.net_code = 0;
    return nets;
}

struct ListEditor : testing::Test {
    // May be called again within a test to start afresh, but it does not empty said. The callbacks
    // read agree and picked when they are called, so a test can change the answers after opening.
    void open(Design loaded, bool metric = false)
    {
        design = std::move(loaded);
        const auto ask = [this](const UserQuestion& question) {
            said.push_back(question.text);
            return agree;
        };
        lists.emplace(design, metric, ListDialogue{ask, [this](const Texts&) { return picked; }});
    }
    void SetUp() override { open(small_board().design()); }

    PartsList& parts() { return lists->parts; }
    WiringList& wiring() { return lists->wiring; }

    // Typing alone only changes the text; the key press is what has the cell checked and moves the
    // cursor.
    static void enter(ListModel& list, CellPosition at, std::string_view text, CellKey key = CellKey::next)
    {
        list.click(at);
        list.type(text);
        list.press(key);
    }
    static void cut(ListModel& list, int row)
    {
        list.click({row, 0});
        list.select_current();
        list.cut_rows();
    }

    /// Each row with single spaces between its texts.
    Texts wiring_rows()
    {
        Texts rows;
        // The text has to be kept in a variable, since the lines and words are views into it.
        const std::string text = wiring().as_text();
        for (const std::string_view line : split_lines(text)) {
            std::string& row = rows.emplace_back();
            for (const std::string_view word : split_words(line))
                row.append(row.empty() ? "" : " ").append(word);
        }
        return rows;
    }
    Texts idents()
    {
        Texts texts;
        for (const PartRow& row : parts().rows())
            texts.push_back(row.ident.text);
        return texts;
    }

    Design design;
    std::optional<Lists> lists;
    Texts said;
    bool agree = true;
    std::optional<std::string> picked;
};

TEST_F(ListEditor, WhatIsNotEditedKeepsItsMeaningWhateverItsText)
{
    Design odd = small_board().part("C1", "SMD2").part("D1", "PIN").net("x", {"C1.2", "D1.1"}).design();
    odd.parameters.prefixes[2].code = "R"; // C1 shows as a second R1,
    odd.parameters.prefixes[3].code = "";  // and D1 as 1.
    odd.parameters.power_names[0] = "";
    // Has more digits than the metric display needs to show, so rereading the cell's text could
    // change the value.
    odd.parts[0].position.x = 123457;
    open(odd, true);
    lists->report_errors();

    // Walks through every cell of all five parts without typing. Passing over a cell must not read
    // its text back into the record.
    for (int key = 0; key < 5 * part_column_count; ++key)
        parts().press(CellKey::next);
    cut(parts(), 3);
    parts().paste_rows();
    cut(wiring(), 2);
    wiring().paste_rows();
    for (const CellPosition node : {CellPosition{3, 1}, {3, 2}, {0, 1}})
        wiring().click(node);
    wiring().group_signal_names();

    const EditedLists edited = lists->finish();
    EXPECT_THAT(said, IsEmpty());
    EXPECT_EQ(edited.parts, odd.parts);
    // Grouping by name may reorder the nets, so only their contents are compared.
    EXPECT_THAT(edited.nets, testing::UnorderedElementsAreArray(without_codes(odd.nets)));
    EXPECT_EQ(edited.names, odd.names);
}

TEST_F(ListEditor, ARefusedIdentEmptiesItsCell)
{
    agree = false;
    // R01 is the same part as R1, as the number counts and not its spelling. R2048 is one above
    // the highest part number, and the last two lack a known prefix.
    for (const auto& [typed, message] : {std::pair{"r1", "Part 'R1' already exists"},
                                         {"R01", "Part 'R01' already exists"},
                                         {"R2048", "Invalid part ident"},
                                         {"12", "Invalid part ident"},
                                         {"ZZ1", "Invalid part ident"}}) {
        enter(parts(), {3, ident_column}, typed);
        EXPECT_EQ(said.back(), message);
        EXPECT_EQ(parts().cursor(), (CellPosition{3, ident_column}));
        EXPECT_THAT(idents(), ElementsAre("IC1", "R1", "R2", ""));
    }
}

TEST_F(ListEditor, OutlinesAreCheckedAgainstTheLibraryAndTheWiring)
{
    const Cell& outline = parts().cell({0, outline_column});
    // An unknown outline is accepted without a question but marked red, and the nodes on the part
    // become invalid because its pins are no longer known.
    enter(parts(), {0, outline_column}, "nosuch");
    EXPECT_TRUE(outline.is_red());
    EXPECT_TRUE(wiring().has_invalid_nodes());

    agree = false;
    // AXIAL has too few pins for the nodes already wired to IC1, so a question is asked. Refusing
    // it empties the cell.
    enter(parts(), {0, outline_column}, "axial");
    EXPECT_THAT(said, ElementsAre(HasSubstr("Setting IC1 outline to 'AXIAL'")));
    EXPECT_EQ(outline.text, "");

    picked = "DIL8";
    // Leaving an empty outline cell brings up the picker, whose choice then fills it.
    parts().press(CellKey::next);
    EXPECT_EQ(outline.text, "DIL8");
    EXPECT_FALSE(outline.is_red() || wiring().has_invalid_nodes());
}

TEST_F(ListEditor, PositionsChangeOnlyWhenAllowed)
{
    // Position editing is still off, so this entry is ignored and x stays at 1003. After the
    // toggle, 3.25 is stored as 3250.
    enter(parts(), {0, x_column}, "2.5");
    parts().toggle_position_edit();
    enter(parts(), {0, y_column}, "3.25");
    enter(parts(), {0, rotation_column}, "2");
    EXPECT_THAT(parts().as_text(), HasSubstr("  1.003   3.250    2\n"));
    const PartRecord part = lists->finish().parts[0];
    EXPECT_EQ(part.position, (Point{1003, 3250}));
    EXPECT_EQ(part.rotation, 2);
}

TEST_F(ListEditor, PartsAreRepeatedSortedAndPastedOnlyOnce)
{
    parts().click({1, ident_column});
    EXPECT_EQ(parts().offer_repeat()->first_number, 3);
    // The arguments are the first number and the count: 2046 parts from R10 would end at R2055.
    // Below, R2 alone is taken, R2 and R3 are taken in part, and R9 and R10 are free.
    EXPECT_THAT(parts().repeat(10, 2046).reason(), HasSubstr("Maximum part number is 2047"));
    EXPECT_THAT(parts().repeat(2, 1).reason(), HasSubstr("already in use"));
    EXPECT_THAT(parts().repeat(2, 2).reason(), HasSubstr("Not all part references"));
    ASSERT_TRUE(parts().repeat(9, 2));
    enter(parts(), {1, description_column}, "10 k");
    parts().sort_by(description_column);
    // Empty descriptions sort first, which leaves R1 last, and R9 comes before R10 because numbers
    // are not compared as text.
    EXPECT_THAT(idents(), ElementsAre("IC1", "R2", "R9", "R10", "R1", ""));

    cut(parts(), 4);
    EXPECT_TRUE(wiring().has_invalid_nodes());
    // Takes R1's reference while the real R1 is in the cut buffer, so the paste has to be refused.
    enter(parts(), {4, ident_column}, "R01");
    parts().paste_rows();
    EXPECT_THAT(said, ElementsAre(HasSubstr("The cut buffer contains part 'R1'")));
}

TEST_F(ListEditor, ARefusedNodeKeepsItsTextAndIsStoredOnlyAsItself)
{
    const struct {
        const char* typed;
        const char* message;
        bool stored;
    } cases[] = {
        {"r1.2", "'R1.2' is already used", true},      {"1.9", "No such pin as '9' on part 'IC1'", true},
        {"R7.1", "Part 'R7' does not exist", true},    {"R2049.1", "Part 'R2049' does not exist", false},
        {"ZZ1.1", "Part 'ZZ1' does not exist", false}, {"R2.257", "No such pin as '257' on part 'R2'", false},
    };
    for (const auto& node : cases) {
        open(small_board().design());
        enter(wiring(), {1, 2}, node.typed);
        EXPECT_EQ(said.back(), node.message);
        EXPECT_EQ(wiring().cursor(), (CellPosition{1, 2}));
        // CLK has six pins of its own, so a count of seven means that the refused node was stored
        // as well.
        EXPECT_EQ(lists->finish().nets[0].pins.size(), node.stored ? 7u : 6u) << node.typed;
        EXPECT_EQ(said.back().ends_with("left out"), !node.stored);
    }
}

TEST_F(ListEditor, RowsArePackedAndComeAndGoWithTheirNodes)
{
    // Entering a node in the last column opens an empty continuation row for the next one, ahead
    // of the row with R1.1.
    enter(wiring(), {0, 5}, "1.6");
    EXPECT_THAT(wiring_rows(), ElementsAre("CLK IC1.1 IC1.2 IC1.3 IC1.4 IC1.6", "Contd->", "Contd-> R1.1",
                                           "GND R1.2 R2.2", ""));
    wiring().click({3, 5});
    // Leaving the empty row removes it, which moves GND from row 3 to row 2. Column 5 is past the
    // end of the net, so the cursor goes to the first free cell, 3.
    EXPECT_EQ(wiring().cursor(), (CellPosition{2, 3}));

    // Each emptied node pulls the later ones forward. After five of the six are gone, the
    // continuation row is gone too.
    for (int node = 0; node < nodes_per_row; ++node)
        enter(wiring(), {0, 1}, "", CellKey::up);
    EXPECT_THAT(wiring_rows(), ElementsAre("CLK R1.1", "GND R1.2 R2.2", ""));
}

TEST_F(ListEditor, NetsAreSplitJoinedAndGrouped)
{
    wiring().click({0, 3});
    // The net is split in front of the cursor: IC1.3 and everything after it, including the
    // continuation row, become an unnamed net.
    wiring().split_net();
    EXPECT_THAT(wiring_rows(),
                ElementsAre("CLK IC1.1 IC1.2", "IC1.3 IC1.4 IC1.5", "Contd-> R1.1", "GND R1.2 R2.2", ""));
    enter(wiring(), {0, name_column}, "gnd");
    enter(wiring(), {1, name_column}, "vcc");
    wiring().group_signal_names();
    // Nets with the same name are merged, so IC1.1 and IC1.2 join the old GND net, and the rows
    // are packed again.
    EXPECT_THAT(wiring_rows(), ElementsAre("VCC IC1.3 IC1.4 IC1.5 R1.1", "GND IC1.1 IC1.2 R1.2 R2.2", ""));
    EXPECT_EQ(lists->unused_pins_report(), "Unused pins report :-\n\nIC1.6\tIC1.7\tIC1.8\tR2.1\t\n");

    wiring().click({1, 1});
    // Joins the net at the cursor to the one above it, whose name is kept.
    wiring().join_nets();
    const EditedLists edited = lists->finish();
    ASSERT_EQ(edited.nets.size(), 1u);
    EXPECT_EQ(edited.nets[0].pins.size(), 8u);
    EXPECT_EQ(edited.names[edited.nets[0].name_index - 1], "VCC");
}

TEST_F(ListEditor, ANetLongerThanTheViewIsCutWhole)
{
    BoardBuilder board = small_board();
    Texts pins;
    for (int number = 1; number <= 200; ++number) {
        board.part(strprintf("J%d", number), "PIN");
        pins.push_back(strprintf("J%d.1", number));
    }
    open(board.net("LONG", pins).design());
    ASSERT_TRUE(wiring().find_node("j150.1"));
    // LONG starts at row 3, and node 150 is 29 rows further down with five nodes to a row, which
    // gives row 32. The view is scrolled to start 12 rows above it.
    EXPECT_EQ(wiring().top_row(), 32 - 12);
    wiring().select_current();
    wiring().cut_rows();
    // All 40 rows of LONG are gone although only one was selected in view, leaving two for CLK,
    // one for GND and the blank row.
    EXPECT_EQ(wiring().row_count(), 4);

    wiring().click({1, 1});
    wiring().paste_rows();
    EXPECT_THAT(said, ElementsAre(HasSubstr("Cannot paste cut net into the middle")));
    wiring().click({3, 1});
    wiring().paste_rows();
    EXPECT_EQ(lists->finish().nets, without_codes(design.nets));
}

TEST_F(ListEditor, NoOrderOfEditsLosesTheCursor)
{
    const Texts texts = {"", "", "R1.1", "R2.1", "1.7", "1.8", "R3", "?1", "C4", "DIL8", "."};
    // A fixed seed makes every run take the same steps, so a failure can be repeated.
    std::mt19937 random{1};
    for (int step = 0; step < 20000; ++step) {
        if (step % 200 == 0)
            open(small_board().design());
        agree = random() % 2;
        ListModel& list = random() % 3 ? static_cast<ListModel&>(wiring()) : parts();
        const auto any = [&](size_t count) { return static_cast<int>(random() % count); };
        const std::function<void()> actions[] = {
            [&] { list.type(texts[any(texts.size())]); },
            [&] { list.press(CellKey{any(5)}); },
            [&] {
                list.click({any(list.row_count()), any(list.columns().size())});
            },
            [&] { list.scroll_to(any(list.row_count())); },
            [&] { list.select_current(), list.cut_rows(); },
            [&] { list.paste_rows(); },
            [&] { parts().sort_by(ident_column); },
            [&] { parts().offer_repeat() && parts().repeat(1 + any(50), 3); },
            [&] { wiring().split_net(); },
            [&] { wiring().join_nets(); },
            [&] { wiring().group_signal_names(); },
        };
        // Half of the steps choose among the first three actions, typing, pressing and clicking,
        // so that cells get edited often between the larger operations.
        actions[any(random() % 2 ? 3 : std::size(actions))]();
        // Also fails if the list ever runs out of rows, since row 0 would then lie outside it.
        ASSERT_LT(list.cursor().row, list.row_count());
        ASSERT_LT(list.top_row(), list.row_count());
    }
}

TEST(NetNameIndex, NewNamesStepOverThePowerIndexes)
{
    NetNames names(247, "N");
    const PowerNames power{"VCC", "GND", "VCC"};
    // VCC is listed first and third and gives 250, the third index of the range from 248 to 255
    // that new names step over. With 247 names taken, NEW would otherwise get 248.
    EXPECT_EQ(pw_net_name_index("VCC", names, power), 250);
    EXPECT_EQ(pw_net_name_index("N", names, power), 1);
    EXPECT_EQ(pw_net_name_index("NEW", names, power), 256);
    // Asking again finds the entry made by the first call instead of adding another.
    EXPECT_EQ(pw_net_name_index("NEW", names, power), 256);
    EXPECT_EQ(pw_net_name_index("", names, power), unnamed_net);
}

} // namespace
} // namespace tessel::list_editor
