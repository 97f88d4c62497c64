/*
 * Drives the text-mode dialogues, from line input to popups and prompts. The tests on
 * TextDialogueTest queue keys and clicks first and then call the dialogue, which reads them until
 * it ends. The prompt tests instead start a question through AppDriver, type into it, and find the
 * answer in a variable that the callback fills.
 */
#include "editing/ui/text_mode/line_input.h"
#include "editing/ui/text_mode/pager.h"
#include "editing/ui/text_mode/popup.h"
#include "editing/ui/text_mode/popup_form.h"
#include "editing/ui/text_mode/prompts.h"
#include "editing/ui/text_mode/text_form.h"
#include "editing/ui/text_mode/text_menu.h"
#include "graphics/text_screen.h"
#include "platform/report_text.h"
#include "platform/text.h"
#include "support/scratch_folder.h"
#include "support/ui/app_driver.h"
#include "support/ui/offscreen_test.h"

namespace tessel {
namespace {

std::string numbered_lines(int count)
{
    std::string text;
    for (int line = 0; line < count; ++line)
        text += strprintf("%d\n", line);
    return text;
}

class TextDialogueTest : public OffscreenTest {
protected:
    TextDialogueTest() : OffscreenTest(800, 600) {}

    static void click_cell(Point cell) { vdu_queue_mouse(button_left, vdu_cell_to_pixel(cell)); }
};

TEST_F(TextDialogueTest, ALineIsEditedOverTheOldValue)
{
    // Enter at once leaves the old value, while a space as the first key blanks it and ends the
    // input. A backspace at the start does nothing, letters past five are dropped, and Escape
    // still hands back what was typed.
    const struct {
        const char* typed;
        const char* text;
        bool blanked;
        const char* shown;
    } cases[] = {
        {"\r", "", false, "old"},
        {" ", "", true, ""},
        {"\bax\bb\r", "ab", true, "ab"},
        {"abcdefg\x1b", "abcde", true, "abcde"},
    };
    for (const auto& input : cases) {
        vdu_text_reset();
        // The carriage return puts the cursor back at the start of the old value, so the typing
        // goes over it.
        vdu_write_string("old\r");
        type_ahead(input.typed);
        const LineInput line = vdu_read_line(5, true);
        EXPECT_EQ(line.text, input.text);
        EXPECT_EQ(line.blanked, input.blanked);
        EXPECT_EQ(line.key, std::string_view(input.typed).back());
        EXPECT_EQ(vdu_row_text(0), input.shown);
    }
}

TEST_F(TextDialogueTest, AMenuPicksTheNearestSlotOfThePointersColumn)
{
    // The column counts before the row: at the left, row 22 picks slot 2, not 23. A click away
    // from the slots still picks one, as (60, 10) gives 3.
    const struct {
        std::vector<int> slots;
        Point cell;
        int picked;
    } cases[] = {
        {{0, 1, 2, 3}, {60, 10}, 3}, {{8, 10}, {5, 9}, 10},       {{2, 23}, {5, 22}, 2},
        {{22, 40}, {45, 0}, 40},     {{2, 55, 57}, {79, 24}, 57}, {{2, 55}, {0, 22}, 2},
    };
    for (const auto& menu : cases) {
        vdu_menu_begin();
        for (const int slot : menu.slots)
            vdu_menu_item("item", slot);
        click_cell(menu.cell);
        EXPECT_EQ(vdu_menu_pick("Select"), menu.picked);
        // The pick has to leave no trace: exclusive-or drawing is off and no row keeps a '>'
        // marker.
        EXPECT_FALSE(graf_inq_screen().state.exclusive_or);
        for (int row = 0; row < vdu_rows; ++row)
            EXPECT_EQ(vdu_row_text(row).find('>'), std::string::npos);
    }
}

TEST_F(TextDialogueTest, TheFilePickerSwitchesFoldersAndAborts)
{
    const ScratchFolder folder;
    folder.write("system/a.pin", "");
    folder.write("own/A.TXT", "");
    folder.write("own/B.PIN", "");
    const auto pick = [&] { return vdu_pick_file("Pick", "pin", folder.path("system"), folder.path("own")); };
    // The first click switches to the own folder, the second takes its top entry. That is B.PIN,
    // since A.TXT does not match pin and the case of the letters makes no difference.
    click_cell({55, 24});
    click_cell({5, 0});
    EXPECT_EQ(pick(), folder.path("own/B.PIN"));
    click_cell({75, 24});
    EXPECT_EQ(pick(), "");
}

TEST_F(TextDialogueTest, AFormEditsEachKindOfField)
{
    using Field = TextFormField;
    // The fields point at these variables, so the form writes straight into them.
    int direction = 0, count = 7, gap = 0;
    bool vias = false;
    std::string name = "old";
    const Field fields[] = {
        {0, "Heading", Field::Label{}},       {1, "Direction", Field::Direction{&direction}},
        {2, "Vias", Field::YesNo{&vias}},     {3, "Count", Field::Integer{&count}},
        {4, "Gap", Field::Thousandths{&gap}}, {27, "Name", Field::Text{&name}},
    };
    // Enter alone leaves Count at 7, and 1.001 is held as 1001 thousandths.
    type_ahead("-\rY\r\r1.001\r-");
    vdu_queue_key(key_right);
    // Escape ends the form and still keeps the text just typed.
    type_ahead("a b\x1b");
    vdu_form(fields);
    EXPECT_EQ(std::tie(direction, vias, count, gap, name), std::tuple(2, true, 7, 1001, "a b"));
    EXPECT_EQ(vdu_row_text(4), "Gap        1.001");
}

TEST_F(TextDialogueTest, APopupFormTakesChoicesAndNumbersInRangeAndRestoresThePicture)
{
    graf_select_colour(colours.red);
    // Red covers only the left half, so its edge runs under the centred box and both colours have
    // to come back.
    graf_fill_rect({0, 0}, 400, 600);
    const QImage before = graf_image();
    PopupGroup groups[] = {{"Side", {{"Top"}, {"Bottom"}}},
                           {"", {{"Size", PopupItem::Kind::number, 5, 1, 15}}}};
    // The box is centred, and has a title, six rows and a margin.
    const auto click_row = [](int row) {
        const int line_height = graf_inq_font().line_height;
        vdu_queue_mouse(button_left, {400, 300 + (row - 3) * line_height + line_height / 2});
    };
    // Row 2 is Bottom, row 3 is Size, clicked twice for the two numbers typed below, and row 5
    // closes the form.
    for (const int row : {2, 3, 3, 5})
        click_row(row);
    // The range is 1 to 15, so 12 is kept, while 16 rings the bell and changes nothing.
    type_ahead("12\r16\r");
    const int bells = graf_bell_count();
    EXPECT_EQ(popup_form("Options", groups), 0);
    EXPECT_EQ(groups[0].choice, 1);
    EXPECT_EQ(groups[1].items[0].value, 12);
    EXPECT_EQ(graf_bell_count(), bells + 1);
    EXPECT_EQ(graf_image(), before);
}

TEST_F(TextDialogueTest, APopupIsClearedBelowItsTitle)
{
    graf_select_colour(colours.red);
    graf_fill_rect({0, 0}, 800, 600);
    popup_open({{0, 0}, {799, 599}}, 20, 4, "Options");
    const QImage opened = graf_image();
    const Point first_cell = graf_inq_screen().current;
    popup_add_item(1, 0, 1, "First");
    popup_add_item(1, 3, 2, "Last");
    // A colour other than white, so the check below shows that clearing sets white itself.
    graf_select_colour(colours.red);
    popup_clear();
    EXPECT_EQ(graf_image(), opened);
    EXPECT_EQ(graf_inq_screen().state.colour, colours.white);
    EXPECT_EQ(graf_inq_screen().current, first_cell);
    popup_close();
}

TEST_F(TextDialogueTest, ThePagerKeepsWithinItsText)
{
    const struct {
        int lines;
        std::vector<KeyCode> keys;
        const char* first;
        const char* last;
    } cases[] = {
        {19, {key_page_down, key_down, key_up}, "0", "18"},
        {40, {key_end, key_down}, "21", "39"},
        {40, {key_page_down, key_page_down, key_page_down}, "38", ""},
        {40, {key_down, key_page_up, key_down, key_down, key_up}, "1", "19"},
        {40, {key_end, key_home}, "0", "18"},
    };
    for (const auto& reading : cases) {
        for (const KeyCode key : reading.keys)
            vdu_queue_key(key);
        // Escape comes last, as it is what closes the pager.
        vdu_queue_key(key_escape);
        vdu_pager_show("Problems", numbered_lines(reading.lines));
        EXPECT_EQ(vdu_row_text(4), reading.first);
        EXPECT_EQ(vdu_row_text(22), reading.last);
    }
}

TEST(PagerPrintout, HasAHeadingAndANumberOnEveryPage)
{
    const auto pages = report_pages(vdu_pager_printout("Problems", numbered_lines(100), 60), 60);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0].back(), "51");
    EXPECT_EQ(pages[1].at(2).substr(69), "Page. 02");
    EXPECT_EQ(pages[1].at(4), "52");
}

TEST(Prompts, APinCodeComesBackInCapitalsAndCancelGivesNothing)
{
    AppDriver app;
    std::optional<PinCodeAnswer> answer;
    const auto prompt = [&] { answer = vdu_prompt_pin_code("Pin"); };
    app.run(prompt);
    // The space at the end is dropped as well.
    app.type("ic1.7 \n");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "IC1.7");
    EXPECT_TRUE(answer->names_a_pin());

    // answer still holds IC1.7 here, so the last check shows that Cancel empties it.
    app.run(prompt);
    app.type("r1");
    app.press("Cancel");
    EXPECT_FALSE(answer);
}

TEST(Prompts, ALengthIsTypedInTheUnitsOrAFunctionKeyOrEscapeEndsTheQuestion)
{
    AppDriver app;
    std::optional<LengthAnswer> answer;
    const auto prompt = [&](bool metric) {
        // metric is copied because run comes back while the question is still open, and the
        // parameter is gone by then.
        app.run([&answer, metric] { answer = vdu_prompt_length("Length", metric); });
    };
    prompt(false);
    app.type("1.25\n");
    ASSERT_TRUE(answer);
    EXPECT_EQ(std::tuple(answer->key, answer->length, answer->typed), std::tuple(key_none, 1250, 4));

    prompt(true);
    app.type("2.54\n");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->length, 100);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        KeyCode code;
    } endings[] = {
        {Qt::Key_F2, {}, key_f2},
        {Qt::Key_F10, Qt::ShiftModifier, key_shift_f10},
        {Qt::Key_Escape, {}, key_escape},
    };
    for (const auto& ending : endings) {
        prompt(false);
        // The 3 typed before the key is thrown away: length is 0, and key tells how the question
        // ended.
        app.type("3");
        app.key(ending.key, ending.modifiers);
        ASSERT_TRUE(answer);
        EXPECT_EQ(std::tuple(answer->key, answer->length), std::tuple(ending.code, 0));
        EXPECT_TRUE(app.dialog().empty());
    }

    prompt(false);
    // Unlike Escape, which gives an answer holding its key, Cancel gives none.
    app.press("Cancel");
    EXPECT_FALSE(answer);
}

} // namespace
} // namespace tessel
