// The targets for Futurenet pin lists and for the settings of their import.
#include "database/job.h"
#include "fuzz/job_use.h"
#include "fuzz/targets.h"
#include "fuzz/workbench.h"
#include "lists/netcodes/carry_over.h"
#include "outputs/futurenet/wiring_conversion.h"

#include <tuple>

namespace tessel::fuzz {
namespace {

using namespace futurenet;

// Names each record from its index, with nobody to ask. Whatever the naming calls return is
// dropped, so the loop goes on to the next record in any case.
Translations translated(const PinList& file)
{
    Translations translations = fut_build_translations(file);
    for (int record = 0; record < std::ssize(translations.records()); ++record) {
        if (translations.records()[record].on_bus())
            std::ignore = translations.name_bus(record, std::to_string(record));
        std::ignore = translations.name_signal(record, fut_next_name("S" + std::to_string(record)));
    }
    return translations;
}

void import_pin_list(std::string_view text, const FuturenetSettings& settings)
{
    // The pin list and its partcodes are read before the job is touched; without a partcode table
    // the import ends here.
    const PinList file = fut_read_pin_list(text, settings.variables);
    const std::optional<PartcodeTable> table = fut_collect_partcodes(file, settings.partcodes);
    if (!table)
        return;
    job_adopt(sample_design());
    ProblemReport report;
    HighestPins highest_pins;
    // The conversion of parts, the deletion of unused ones and the wiring all work from these
    // symbols, so they are resolved first.
    const std::vector<PartSymbol> symbols = fut_resolve_references(file, *table, report);
    fut_convert_parts(job().parts, symbols, table->rows, settings.variables, highest_pins);
    fut_delete_unused_parts(job().parts, symbols, job_parameters().prefixes, report);
    Wiring wiring = fut_convert_wiring(symbols, translated(file), table->rows, settings.variables, report);
    // Runs while the job still holds its old nets, which the next line replaces.
    pw_carry_over_netcodes(wiring.nets);
    job().nets = wiring.nets;
    job().names = wiring.names;
    // The encoded settings are dropped; the call only exercises the encoder.
    fut_encode_settings({.variables = settings.variables, .partcodes = table->rows});
    save_and_reopen_job();
}

} // namespace

void futurenet_settings(std::string_view bytes)
{
    // The pin list is a fixed sample here, and the bytes supply only the settings.
    import_pin_list(corpus_file("futurenet_pin_list/sample"), fut_decode_settings(bytes));
}

void futurenet_pin_list(std::string_view bytes)
{
    if (fut_is_pin_list(bytes))
        import_pin_list(bytes, {});
}

} // namespace tessel::fuzz
