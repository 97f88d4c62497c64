/*
 * Converts the import's settings to and from a fixed layout of 2156 bytes. Two folders come first,
 * then the conversion variables, then the partcode rows, with neither counts nor names between
 * them. Decoding and encoding walk this sequence separately with the same widths, so a change to
 * one must be made in the other and in the total size.
 */
#include "outputs/futurenet/settings.h"

#include "database/files/block_writer.h"
#include "database/files/byte_cursor.h"
#include "database/outlines.h"
#include "platform/text.h"

namespace tessel::futurenet {
namespace {

// Two folders of 40, texts of 5 + 4 + 21 + 22 and two integers of 4 make 140 bytes; 32 partcode
// rows of 3 * 21 add 2016.
constexpr size_t file_size = 2156;
constexpr size_t folder_width = 40;
constexpr size_t ic_prefix_width = 5;
constexpr size_t attribute_width = 4;
constexpr size_t text_width = 21;
constexpr size_t padded_text_width = 22;

} // namespace

PartcodeRows default_partcodes()
{
    // Fills the first 26 rows; the others stay three empty strings.
    return {{
        {"U", "IC", ""},          {"R", "R", "RESA8"},      {"RP", "RP", "SIL"},
        {"POT", "PT", "VARR"},    {"C", "C", "CAPR4"},      {"CP", "CP", "CAPA8E"},
        {"CV", "CV", "VARC"},     {"L", "L", "INDUCTOR"},   {"CH", "CH", "CORE"},
        {"CR", "D", "DIODE01"},   {"Z", "Z", "ZENER01"},    {"CRS", "CR", "SCHOTTKY"},
        {"LCR", "LC", "PHOTOD"},  {"NPN", "NP", "TO5"},     {"PNP", "PN", "TO5"},
        {"NFET", "NF", "TO92"},   {"PFET", "PF", "TO92"},   {"LPNP", "PD", "TO92"},
        {"LNPN", "PD", "TO92"},   {"LED", "LD", "LED"},     {"AMP", "AM", "OPAMP"},
        {"JUMP", "JP", "JUMPER"}, {"CON", "CN", "CONNECT"}, {"SWNO", "SW", "SWNO"},
        {"TX", "TX", "XFORMER"},  {"XTAL", "XT", "XTAL"},
    }};
}

FuturenetSettings fut_decode_settings(std::string_view bytes)
{
    FuturenetSettings settings;
    if (bytes.size() != file_size)
        return settings;
    ByteCursor in{bytes};
    for (std::string& folder : settings.folders)
        folder = in.get_field(folder_width, folder_width - 1);
    // Initialisers in braces are evaluated from left to right, so the reads follow the order of
    // the bytes. Arguments in the parentheses of a function call would have no such order.
    settings.variables = {.ic_outline_prefix = in.get_field(ic_prefix_width, max_ic_prefix_length),
                          .outline_attribute =
                              leading_int(in.get_field(attribute_width, attribute_width - 1)),
                          .user_data_text = in.get_field(text_width, max_text_length),
                          .unconnected_signal = in.get_field(padded_text_width, max_text_length),
                          .cut_off_level = in.get_i32(),
                          .cut_off_sheet = in.get_i32()};
    for (Partcode& row : settings.partcodes)
        row = {in.get_field(text_width, max_text_length), in.get_field(text_width, max_prefix_length),
               in.get_field(text_width, max_outline_name_length)};
    return settings;
}

std::string fut_encode_settings(const FuturenetSettings& settings)
{
    BlockWriter out;
    for (const std::string& folder : settings.folders)
        out.put_field(folder, folder_width);
    const ConversionVariables& variables = settings.variables;
    out.put_field(variables.ic_outline_prefix, ic_prefix_width);
    // Decoding keeps three characters of this field, enough for values up to 999.
    out.put_field(std::to_string(variables.outline_attribute), attribute_width);
    out.put_field(variables.user_data_text, text_width);
    out.put_field(variables.unconnected_signal, padded_text_width);
    out.put_i32(variables.cut_off_level);
    out.put_i32(variables.cut_off_sheet);
    for (const Partcode& row : settings.partcodes)
        for (const std::string& text : {row.futurenet, row.tessel, row.outline})
            out.put_field(text, text_width);
    return out.bytes();
}

} // namespace tessel::futurenet
