// The targets for Gerber, DXF and Specctra files and for their settings.
#include "database/job.h"
#include "fuzz/job_use.h"
#include "fuzz/targets.h"
#include "fuzz/workbench.h"
#include "outputs/dxf/dxf_reader.h"
#include "outputs/dxf/dxf_writer.h"
#include "outputs/gerber_import/gerber_import.h"
#include "routing/specctra/options.h"
#include "routing/specctra/routes_reader.h"

namespace tessel::fuzz {
namespace {

void import_gerber(std::string_view text, GerberImportSettings settings)
{
    // No other file is opened, whatever the settings name.
    for (GerberImportLayer& layer : settings.layers)
        layer.file = {};
    // The settings name files and hold no text, so the text goes through a scratch file. After the
    // loop above, the top layer is the only one with a file.
    settings.layers[top_layer].file = {true, scratch_file("layer.gbr", text)};
    job_adopt(sample_design());
    // The job is used further only when the import reports success.
    if (Progress unseen; gi_import(settings, unseen).kind == GerberImportOutcome::Kind::imported)
        use_job();
}

void import_dxf(std::string_view text, const DxfSettings& settings)
{
    job_adopt(sample_design());
    // Replaces the sample's own profile, so an empty one means that the text gave no items.
    job().profile = dxf_read_profile(text, settings.units, settings.shift).items;
    if (!job().profile.empty())
        use_job();
}

} // namespace

void gerber(std::string_view bytes)
{
    // Read once, on the first call. import_gerber takes its settings by value, so its changes do
    // not reach later calls.
    static const GerberImportSettings settings = gi_read_settings(corpus_file("gerber_settings/sample"));
    import_gerber(bytes, settings);
}

void gerber_settings(std::string_view bytes)
{
    const GerberImportSettings settings = gi_read_settings(bytes);
    // Puts whatever the reader accepted through the writer too; the written text is dropped.
    gi_write_settings(settings);
    import_gerber(corpus_file("gerber/sample"), settings);
}

void dxf(std::string_view bytes)
{
    import_dxf(bytes, {.units = DxfUnits::thou});
}

void dxf_settings(std::string_view bytes)
{
    const DxfSettings settings = dxf_read_settings(bytes);
    dxf_write_settings(settings);
    // Runs the writer on the sample with these settings before the reader gets them.
    dxf_layer_text(sample_design(), top_layer, settings);
    import_dxf(corpus_file("dxf/sample"), settings);
}

void specctra_routes(std::string_view bytes)
{
    CctStatusBox unseen;
    CctReport report{CctReport::Direction::from_router, unseen};
    Design design = sample_design();
    design.parameters.sizes.back().track = 0; // Room for a new width.
    const auto routed = cct::rou_read(bytes, design, "2.6", report);
    if (!routed)
        return;
    // Only layers and sizes come from the routes; the rest of the design stays the sample's.
    design.layers = routed->layers;
    design.parameters.sizes = routed->sizes;
    job_adopt(std::move(design));
    use_job();
}

void specctra_defaults(std::string_view bytes)
{
    job_adopt(sample_design());
    // The loader is given a folder, not a file, so the bytes are stored under the name cctdef.t2
    // and the folder of that file is passed.
    if (cct_load_defaults(job().cct, {.work_folder = path_folder(scratch_file("cctdef.t2", bytes))})) {
        export_job_to_specctra();
        save_and_reopen_job();
    }
}

} // namespace tessel::fuzz
