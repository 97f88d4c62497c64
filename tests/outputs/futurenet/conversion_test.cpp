/*
 * Follows a FutureNet pin list from its text to Tessel parts and nets. Building a Conversion reads
 * the text, collects the partcodes, resolves the references and converts the parts; nets()
 * converts the wiring later, so that a test can name buses and signals in between. Problems from
 * both stages gather in one report. The last tests go below this, to the scanner's position and
 * bracket depth, to fields that run past a line or the data, and to the bytes of the settings
 * file.
 */
#include "outputs/futurenet/sample_pin_list.h"
#include "outputs/futurenet/wiring_conversion.h"
#include "platform/text.h"

#include <gmock/gmock.h>

namespace tessel::futurenet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string symbol(const std::string& reference, const std::string& records = {})
{
    // records must end with a line break, or the closing bracket would run into the last one.
    return "(SYM,1\nDATA,2," + reference + '\n' + records + ")\n";
}

std::string drawing(const std::string& contents)
{
    return "PINLIST,2\n(DRAWING,A,1-1\n" + contents + ")\n";
}

struct Conversion {
    explicit Conversion(const std::string& text, PartList existing = {})
        : file(fut_read_pin_list(text, {})), table(fut_collect_partcodes(file, default_partcodes()).value()),
          symbols(fut_resolve_references(file, table, report)), parts(std::move(existing))
    {
        HighestPins highest;
        fut_convert_parts(parts, symbols, table.rows, {}, highest);
    }

    std::vector<std::string> nets()
    {
        const Wiring wiring =
            fut_convert_wiring(fut_wired_symbols(file, symbols), translations, table.rows, {}, report);
        std::vector<std::string> texts;
        for (const NetRecord& net : wiring.nets) {
            texts.push_back(net_name_text(net.name_index, wiring.names, wiring.power_names) +
                            (net.is_power() ? "!" : ""));
            // Only the part's number is written, not its prefix: 5.1 is pin 1 of R5, and parts of
            // the same number look alike.
            for (const NetPin pin : net.pins)
                texts.back() += strprintf(" %d.%d", pin.part.number, pin.pin);
        }
        return texts;
    }

    // Members are built in this order, whatever the constructor lists: symbols needs report, file
    // and table, and translations needs file.
    ProblemReport report;
    PinList file;
    PartcodeTable table;
    std::vector<PartSymbol> symbols;
    PartList parts;
    Translations translations = fut_build_translations(file);
};

TEST(Futurenet, GatesBecomeOnePartAndSignalsNets)
{
    // The second text has CR LF line ends and a stray block after the end-of-file character, which
    // must not be read.
    for (const std::string& text : {std::string{sample_pin_list}, with_crlf(sample_pin_list) + "\x1a(SYM"}) {
        Conversion conversion{text};
        EXPECT_THAT(conversion.parts, ElementsAre(PartRecord{{1, 1}, "74LS00              ->", "DIL8"},
                                                  PartRecord{{2, 5}, "RES (1%),10K", "AXIAL"}));
        Translations& names = conversion.translations;
        ASSERT_EQ(names.records().size(), 3u);
        ASSERT_TRUE(names.name_bus(0, "AD") && names.name_signal(0, "A0"));
        EXPECT_EQ(names.name_signal(1, "A0").reason(), "Bus/Signal name used already");
        EXPECT_EQ(names.first_incomplete(), 1);
        ASSERT_TRUE(names.name_signal(1, fut_next_name("A0")) && names.name_signal(2, "MCLK"));
        // A1 comes from fut_next_name, which counts A0 up. 1.8 stands twice in VCC because
        // repeated pins are not merged.
        EXPECT_THAT(conversion.nets(), ElementsAre("AD/A0 1.1", "AD/A1 1.2", "MCLK 1.3 5.1",
                                                   "VCC! 1.8 5.2 1.8", "D/12 1.4", "**000012 1.6"));
        EXPECT_TRUE(conversion.report.empty());
    }
}

TEST(Futurenet, EveryPartcodeGetsAPrefixOfItsOwn)
{
    std::string symbols;
    for (const char* reference : {"D1", "U1", "R1", "Q3", "BATT1", "CR1", "LPNP1", "LNPN1"})
        symbols += symbol(reference);
    PartcodeTable table = Conversion{drawing(symbols)}.table;
    std::vector<std::string> rows;
    for (const Partcode& row : table.rows)
        if (row != Partcode{})
            rows.push_back(row.futurenet + '=' + row.tessel);
    // No two rows share a Tessel prefix: CR holds D, so FutureNet's D gets AA.
    EXPECT_THAT(rows, ElementsAre("U=IC", "R=R", "D=AA", "Q=Q", "BATT=BB", "CR=D", "LPNP=PD", "LNPN=CC"));
    // The first row holds IC, and the case of letters makes no difference.
    EXPECT_FALSE(table.enter(2, PartcodeColumn::tessel, "ic"));

    // 26 more partcodes on top of the 8 make 34, and the table has 32 rows.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        symbols += symbol(std::string{"XY"} + letter + '1');
    EXPECT_FALSE(fut_collect_partcodes(fut_read_pin_list(drawing(symbols), {}), default_partcodes()));
}

TEST(Futurenet, TypesAndOutlinesFollowTheirRecords)
{
    const struct {
        const char* reference;
        const char* records;
        const char* type;
        const char* outline;
    } cases[] = {
        {"U1", "PIN,,A,,,1,15\n", "", "UNDEF"},
        {"U1", "PIN,,A,,,1,2\n", "", "UNDEF"},
        {"R1", "DATA,Part Field  2W\nPIN,,A,,,1,14\n", "2W", "RESA8"},
        {"R1", "DATA,4,5%\nDATA,4,5%\n", "5%,5%", "RESA8"},
        {"R1", "DATA,3,eighteen-long-text\nDATA,4,abcd\nDATA,120,VERYLONGNAME\n", "eighteen-long-text,ab",
         "VERYLONG"},
    };
    // A type is cut at 21 characters, 18 + 1 + 2 in the last case, and an outline at 8. Values are
    // joined with a comma, even equal ones.
    for (const auto& part : cases) {
        const Conversion conversion{drawing(symbol(part.reference, part.records))};
        EXPECT_EQ(conversion.parts.at(0).type, part.type);
        EXPECT_EQ(conversion.parts.at(0).outline, part.outline);
    }
}

TEST(Futurenet, AValueIsAppendedOnceForAllGatesOnEachImport)
{
    const std::string gate = symbol("R1", "DATA,4,10K\nDATA,120,SIL4\nPIN,,A,,,1,4\n");
    Conversion conversion{drawing(gate + gate + symbol("R2")), {{{2, 1}, "22K"}, {{2, 2}, "typed"}}};
    HighestPins fewer_before{{{2, 1}, 2}};
    // The constructor was the first import and this is the second: each adds 10K once, though two
    // gates carry it. R2 keeps its typed value and gains only an outline.
    fut_convert_parts(conversion.parts, conversion.symbols, conversion.table.rows, {}, fewer_before);
    EXPECT_THAT(conversion.parts,
                ElementsAre(PartRecord{{2, 1}, "22K,10K,10K", "SIL4"}, PartRecord{{2, 2}, "typed", "RESA8"}));
}

TEST(Futurenet, ASymbolOfAPartThatIsThereTakesOnlyTheRecordsAfterItsReference)
{
    // EARLY stands before the reference. It is lost when the part is there already, be it from the
    // list or from a symbol before; a new part takes both values.
    const std::string late = "(SYM,1\nDATA,4,EARLY\nDATA,2,R1\nDATA,4,LATE\n)\n";
    EXPECT_THAT(Conversion(drawing(late), {{{2, 1}, "OLD"}}).parts,
                ElementsAre(PartRecord{{2, 1}, "OLD,LATE", "RESA8"}));
    EXPECT_THAT(Conversion(drawing(late)).parts, ElementsAre(PartRecord{{2, 1}, "EARLY,LATE", "RESA8"}));
    EXPECT_THAT(Conversion(drawing(symbol("R1", "DATA,4,FIRST\n") + late)).parts,
                ElementsAre(PartRecord{{2, 1}, "FIRST,LATE", "RESA8"}));
}

TEST(Futurenet, ANewPartcodeTakesTheFirstFreeRowAsItIsWritten)
{
    // Row 1 has a Tessel prefix but no FutureNet code and so counts as free: X1 takes it, and K1
    // goes to row 2.
    const PartcodeRows rows{{{"Q", "Q"}, {"", "K"}}};
    const PinList file = fut_read_pin_list(drawing(symbol("X1") + symbol("K1")), {});
    const PartcodeTable table = fut_collect_partcodes(file, rows).value();
    EXPECT_EQ(table.prefix_index("X1"), 1);
    EXPECT_EQ(table.prefix_index("K1"), 2);

    // The first pass takes u for the row of U, the second adds a row of its own.
    const PartcodeRows both = Conversion{drawing(symbol("U1") + symbol("u1"))}.table.rows;
    EXPECT_EQ(both[0], (Partcode{"U", "IC"}));
    EXPECT_EQ(both[1], (Partcode{"u", "u"}));
}

TEST(Futurenet, WhatCannotBeConvertedIsReported)
{
    Conversion conversion{drawing(symbol("R1", "PIN,,A,,,1,K\nPIN,,UNDECLARED,,,1,2\nPIN,,A,,,1,257\n") +
                                  symbol("R2", "PIN,,***0000001,,,1,1\nPIN,,***0000002,,,1,2\n") +
                                  symbol("", "PIN,,LOST,,,1,7\n") + symbol("R2048") + symbol("R1A3") +
                                  symbol("R1A4") + symbol("12")),
                          {{.ref = {2, 1}, .position = {5, 5}}, {.ref = {2, 9}}}};
    // The prefix in a PartRef counts from 1, so {2, 9} is R9, which no symbol names. R1, R2 and a
    // single part for R1A3 and R1A4 are left.
    fut_delete_unused_parts(conversion.parts, conversion.symbols, {{{"IC"}, {"R"}}}, conversion.report);
    EXPECT_EQ(conversion.parts.size(), 3u);
    EXPECT_EQ(conversion.parts[0].position, (Point{5, 5}));
    // Pin K becomes pin 0. Both made-up names lose a star and are cut to **000000, so the second
    // net stays without a name. The pins on UNDECLARED and 257 are in no net.
    EXPECT_THAT(conversion.nets(), ElementsAre("A 1.0", "**000000 2.1", " 2.2"));
    for (const char* line :
         {"A               SYM,1     pin K           R1\n", "UNDECLARED has no translation",
          "pin outside 1 to 255", "has no reference\n          pin 7\n", "R2048 has no number",
          "R1A4 would be the same part as R1A3", "12 has no partcode", "Deleted part - R9\n"})
        EXPECT_THAT(conversion.report.text(), HasSubstr(line));
}

TEST(Futurenet, AReferenceWithoutDigitsIsPartNumberZero)
{
    Conversion conversion{drawing(symbol("CIN", "PIN,,N3,,,1,2\n") + symbol("RL", "PIN,,N3,,,1,1\n") +
                                  symbol("RL0", "PIN,,N3,,,1,2\n"))};
    ASSERT_EQ(conversion.parts.size(), 2u);
    EXPECT_EQ(conversion.parts[0].ref, (PartRef{1, 0}));
    EXPECT_EQ(conversion.parts[1].ref, (PartRef{2, 0}));
    // 0.2 is the pin of CIN and 0.1 that of RL; the pin of RL0 is left out.
    EXPECT_THAT(conversion.nets(), ElementsAre("N3 0.2 0.1"));
    EXPECT_THAT(conversion.report.text(), HasSubstr("RL0 would be the same part as RL"));
}

TEST(Futurenet, TwoBusesCannotBeNamedIntoOne)
{
    Translations names{{{{"FIRST", "0"}, {"", "0"}}, {{"SECOND", "0"}, {"", "0"}}}};
    ASSERT_TRUE(names.name_bus(0, "B"));
    EXPECT_EQ(names.name_bus(1, "B").reason(), "Bus name used already");
}

TEST(Futurenet, OnlyPlainSignalsClashWithPlainSignalsAndAreCutWhenMadeUp)
{
    Translations names{{{{"BUS", "0"}, {"", "CLOCK"}}, {{"", "LONG_NAME_1"}}, {{"", "LONG_NAME_2"}}}};
    // Record 0 is called CLOCK too, but belongs to a bus, so a plain signal may take the name.
    // After that it is refused even to the record that has it.
    ASSERT_TRUE(names.name_signal(1, "CLOCK"));
    EXPECT_EQ(names.name_signal(2, "CLOCK").reason(), "Signal name used already");
    EXPECT_EQ(names.name_signal(1, "CLOCK").reason(), "Signal name used already");

    const PinList file = fut_read_pin_list(
        drawing(symbol("R1", "PIN,D,***000012,,,1,1\nPIN,,***000012,,,1,2\n") + "(BUS,D\nSIG,***000012\n)\n"),
        {});
    // Only the signal listed in the bus gets a record, and that has no name yet. The plain one
    // needs none: a star is dropped and the rest kept.
    const Translations made_up = fut_build_translations(file);
    ASSERT_EQ(made_up.records().size(), 1u);
    EXPECT_EQ(made_up.records()[0].futurenet, (Signal{"D", "***000012"}));
    EXPECT_EQ(made_up.fut_translate({"", "***000012"}), "**000012");
    EXPECT_EQ(made_up.fut_translate({"D", "***000012"}), "");
}

TEST(Futurenet, AFileMayEndAnywhere)
{
    const std::string whole = sample_pin_list;
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_LE(Conversion{whole.substr(0, length)}.nets().size(), 3u);
    // The cut falls inside the reference, so its field has no end.
    EXPECT_GT(fut_read_pin_list(whole.substr(0, whole.find("U1") + 1), {}).fields_outside_range, 0);
    EXPECT_TRUE(fut_drawing_wanted("3-1", {}) && fut_drawing_wanted("2-5", {}));
}

TEST(Futurenet, TheScannerCountsTheBracketsThatItsSearchesPass)
{
    PinListScanner scanner{"(A,x(y)z\nB)\n(D\n(S\nX,SIG,\n)\nSIG,C\n)\nSIG,E\x1a)"};
    EXPECT_TRUE(scanner.fut_find("(A") && scanner.depth == 1 && scanner.position == 1);
    // A bracket inside a text counts, and its close ends the search as a block's would.
    EXPECT_FALSE(scanner.fut_find("B"));
    EXPECT_TRUE(scanner.depth == 1 && scanner.fut_field(0) == "z");
    // The bracket after B closes the first block, so the search for (D stops at depth 0 and has to
    // be started again.
    EXPECT_TRUE(scanner.fut_find("B") && !scanner.fut_find("(D") && scanner.depth == 0);
    ASSERT_TRUE(scanner.fut_find("(D"));

    // Inside the block, over the brackets of a block within it; the depth stays.
    EXPECT_TRUE(scanner.fut_block_has("SIG,C") && scanner.depth == 1 && scanner.fut_field(1) == "C");
    const size_t last = scanner.position;
    // A failed search leaves the position alone: last + 6 is just past SIG,C and its line break.
    EXPECT_TRUE(scanner.fut_next_line() && !scanner.fut_block_has("SIG,") && scanner.position == last + 6);
    scanner.fut_skip_block();
    EXPECT_TRUE(scanner.line_starts_with("SIG,E") && scanner.fut_field(0) == "SIG");
    EXPECT_EQ(scanner.fields_outside_range, 0);
    // E runs into the end of the data with no separator after it, so it comes back empty and is
    // counted.
    EXPECT_EQ(scanner.fut_field(1), "");
    EXPECT_TRUE(!scanner.fut_next_line() && scanner.at_end() && scanner.fields_outside_range == 1);
}

TEST(Futurenet, FieldsRunOnIntoTheNextLine)
{
    PinListScanner lf{"A,B\nC,D\n"};
    PinListScanner crlf{"A,B\r\nC,D"};
    EXPECT_EQ(lf.fut_field(2), "C");
    EXPECT_EQ(crlf.fut_field(2), "");
    // CR and LF each end a field, so an empty one lies between B and C.
    EXPECT_EQ(crlf.fut_field(3), "C");
    EXPECT_TRUE(crlf.fut_next_line() && crlf.fut_field(1).empty() && crlf.fields_outside_range == 1);

    // A reference whose field is missing takes the next line's first; "DATA" is found inside a name too.
    const PinList file = fut_read_pin_list(
        drawing("(SYM,1\nDATA,2\nPIN,,A,,,1,1\n)\n(SYM,2\nDATA,3,X\nPIN,,MYDATA,2,X5,,,1,2\n)\n"), {});
    // The pin pass looks for "DATA,2," itself, which the first symbol lacks.
    EXPECT_THAT(file.references, ElementsAre("PIN", "X5"));
    ASSERT_EQ(file.wired_symbols.size(), 1u);
    EXPECT_EQ(file.wired_symbols[0].reference, "X5");
    // The reference was found in the PIN line itself, and no pin follows it.
    EXPECT_TRUE(file.wired_symbols[0].pins.empty());
    EXPECT_EQ(file.fields_outside_range, 0);

    // Each field that the data ends before is one fault, in every pass that reads it.
    EXPECT_EQ(fut_read_pin_list("PINLIST,2\n(DRAWING,A,1-1\n(SYM,1\nDATA,2,U1", {}).fields_outside_range, 3);
}

TEST(Futurenet, TheSettingsFileHasItsFixedLayout)
{
    FuturenetSettings settings;
    settings.variables.cut_off_sheet = 7;
    settings.partcodes[31] = {"LAST", "LA", "OUTLINE8"};
    const std::string bytes = fut_encode_settings(settings);
    // A head of 140 bytes and 32 rows of 63 bytes make 2156.
    ASSERT_EQ(bytes.size(), 2156u);
    EXPECT_STREQ(&bytes[85], "120");
    EXPECT_EQ(bytes[136], 7);
    EXPECT_STREQ(&bytes[140 + 31 * 63 + 42], "OUTLINE8");
    EXPECT_EQ(fut_decode_settings(bytes), settings);
    // With one byte too many the whole file is passed over for the defaults.
    EXPECT_EQ(fut_decode_settings(bytes + ' '), FuturenetSettings{});
}

} // namespace
} // namespace tessel::futurenet
