// The two imports, each a short dialogue on the text screen that ends by changing the open job.
#pragma once

#include "outputs/futurenet/wiring_conversion.h"

namespace tessel::futurenet {

class Importer {
public:
    /// Each import leaves its own partcodes in `table`.
    Importer(std::string file_text, const ConversionVariables& variables, PartcodeTable& table)
        : file_text_(std::move(file_text)), variables_(variables), table_(table)
    {
    }

    void fut_import_parts_and_wiring();
    /// Keeps the job's parts that the file names, where they are.
    void fut_import_wiring();

private:
    bool read_file_and_partcodes(const PartcodeRows& rows);
    void convert_parts(PartList& parts);
    Wiring convert_wiring();
    void finish(const PartList& parts, Wiring wiring);
    void show_progress(std::string_view title, std::string_view activity) const;

    std::string file_text_;
    const ConversionVariables& variables_;
    PartcodeTable& table_;
    HighestPins highest_pins_;

    PinList file_;
    std::vector<PartSymbol> symbols_;
    ProblemReport report_;
};

} // namespace tessel::futurenet
