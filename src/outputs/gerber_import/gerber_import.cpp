/*
 * Reads every file that takes part before converting any of them, then converts them all into
 * copies of the job's layers and sizes table. One ApertureMapping serves all layers, so equal
 * apertures share a column. The copies replace the job's data at the very end, once no layer has
 * reported a problem; until then a return leaves the job untouched.
 */
#include "outputs/gerber_import/gerber_import.h"

#include "database/checkout.h"
#include "database/item_survey.h"
#include "database/job.h"
#include "outputs/gerber_import/gerber_reader.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tessel {
namespace {

using Outcome = GerberImportOutcome;

Outcome import_texts(const std::map<int, std::string>& texts, const GerberImportSettings& settings,
                     Progress& progress)
{
    ArtworkLayers artwork = job().layers;
    // The usage survey covers the artwork already in the job, so sizes that its items draw with
    // are not given away.
    gerber_import::ApertureMapping apertures{settings.apertures, job_parameters().sizes,
                                             item_size_usage(artwork)};
    std::string report;
    bool faulty = false;
    for (const auto& [layer, text] : texts) {
        const GerberImportLayer& row = settings.layers[layer];
        progress.status(strprintf("Importing layer %d (pads to layer %d)", layer, row.pads_to));
        const std::string problems = gerber_import::gi_read_layer(text, layer, settings, apertures, artwork);
        report += strprintf("** Processing layer %d, pads to layer %d from file %s **\n", layer, row.pads_to,
                            row.file.name.c_str());
        report += problems;
        faulty = faulty || !problems.empty();
    }
    if (faulty)
        return {Outcome::Kind::faulty_files, report};

    job_parameters().sizes = apertures.sizes();
    // Counted afresh from the finished artwork, which now holds both the old items and the
    // imported ones.
    job_parameters().size_usage = item_size_usage(artwork);
    job_checkin_layers(artwork);
    return {};
}

} // namespace

GerberImportOutcome gi_import(const GerberImportSettings& settings, Progress& progress)
{
    std::map<int, std::string> texts;
    for (int layer = 0; layer < layer_count; ++layer) {
        const TransferFile& file = settings.layers[layer].file;
        if (!file.takes_part())
            continue;
        auto text = read_file(file.name);
        if (!text)
            return {Outcome::Kind::unreadable_file, file.name + "\n" + text.reason(), layer};
        texts[layer] = std::move(*text);
    }
    return import_texts(texts, settings, progress);
}

} // namespace tessel
