/*
 * Builds the text of a Gerber plot, one command at a time, and in the compressed formats leaves
 * out what the last command already said. The position and last operation are remembered for this,
 * and a change of aperture clears both so that the next command is written in full.
 */
#include "outputs/photoplot/gerber_emitter.h"

#include "outputs/common/output_units.h"

namespace tessel {

GerberEmitter::GerberEmitter(GerberFormat format, bool metric) : format_(format), metric_(metric)
{
    text_ = compressed() ? "G01X0Y0D02*" : "G01X00000Y00000D02*";
}

void GerberEmitter::select(int32_t dcode)
{
    if (aperture_ == dcode)
        return;
    text_ += (compressed() ? "D" : "G54D") + std::to_string(dcode) + "*";
    aperture_ = dcode;
    position_.reset();
    last_ = Operation::select;
}

void GerberEmitter::move(Point to)
{
    if (position_ != to)
        gerber_emit(Operation::move, to);
}

void GerberEmitter::draw(Point to)
{
    if (position_ != to)
        gerber_emit(Operation::draw, to);
}

void GerberEmitter::flash(Point at)
{
    gerber_emit(Operation::flash, at);
}

std::string GerberEmitter::finish()
{
    // The text is moved out, so the emitter is spent after this call.
    return std::move(text_ += "M02*");
}

void GerberEmitter::gerber_emit(Operation operation, Point at)
{
    const auto put_axis = [&](char letter, int32_t Point::*axis) {
        // Compressed, a draw from (100, 200) to (100, 350) in thou adds only Y350D01*, or Y350*
        // after another draw.
        if (compressed() && position_ && *position_.*axis == at.*axis)
            return;
        text_ += letter;
        text_ += std::to_string(metric_ ? hundredths_of_millimetre(at.*axis) : at.*axis);
    };
    if (!compressed())
        text_ += "G01";
    put_axis('X', &Point::x);
    put_axis('Y', &Point::y);
    text_ += ending(operation);
    position_ = at;
    last_ = operation;
}

const char* GerberEmitter::ending(Operation operation) const
{
    const bool repeated = compressed() && operation == last_;
    if (operation == Operation::flash) {
        // Only compressed_2 drops the code of a repeated flash; moves and draws drop theirs
        // whenever the format is compressed.
        if (repeated && format_ == GerberFormat::compressed_2)
            return "*";
        return compressed() ? "D03*" : "D02*D03*";
    }
    if (repeated)
        return "*";
    return operation == Operation::move ? "D02*" : "D01*";
}

} // namespace tessel
