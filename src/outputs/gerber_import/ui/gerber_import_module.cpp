/*
 * Lets the user set up and run a Gerber import, and keeps the settings between runs. The module
 * function reads the stored settings into a static object and gives the dialog a reference to it.
 * The dialog, the import it starts and the save that follows thus share one set of values. The
 * save has to come after the dialog's run, or it would write the values from before the editing.
 */
#include "outputs/gerber_import/ui/gerber_import_module.h"

#include "database/config.h"
#include "graphics/drawing.h"
#include "graphics/input.h"
#include "graphics/text_sink.h"
#include "outputs/common/ui/transfer_dialog.h"
#include "outputs/gerber_import/gerber_import.h"
#include "outputs/gerber_import/ui/dcodes_dialog.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "shell/module_runtime.h"
#include "shell/reports/report_window.h"

#include <QComboBox>
#include <utility>

namespace tessel {
namespace {

constexpr int status_pause_tenths = 10;
constexpr int message_pause_tenths = 20;

class CGerberImportDlg : public TransferDialog {
public:
    explicit CGerberImportDlg(GerberImportSettings& settings)
        : TransferDialog("Gerber Import", status_pause_tenths), settings_(settings)
    {
        add_layer_table({"Layer", "Import", "Filename", "Layer for Pads"},
                        [this](Form table, int layer) { add_layer(std::move(table), layer); });
        Form options = form().across();
        add_shift(options.group("Import X/Y Shift").across());
        add_format(options.group("Gerber File Format"));
        add_button("Edit Dcode Table", [this] { gi_edit_apertures(settings_.apertures); });
        add_run_button("Start Import", [this] { import_files(); });
    }

private:
    void add_layer(Form table, int layer)
    {
        GerberImportLayer& row = settings_.layers[layer];
        table.check(strprintf("Import %d", layer), row.file.selected);
        table.path(strprintf("Filename %d", layer), row.file.name, PathKind::existing_file,
                   {{"Text Files (.txt)", "*.txt"}, {"All Files (*.*)", "*"}}, "ingerberdir");
        table.spin(strprintf("Layer for Pads %d", layer), row.pads_to, 0, layer_count - 1);
    }

    void add_shift(Form group)
    {
        Form lengths = group.column();
        const auto& units = group.radios({}, settings_.metric_shift, {"Inch", "Metric"});
        // The rule asks the radio buttons each time it is called, so the two lengths follow the
        // unit chosen at that moment. The capture refers to the control itself, not to the local
        // name, and stays usable after this method returns.
        const LengthRules rules{.metric = [&units] { return units.value() != 0; }};
        lengths.length("X", settings_.shift.x, rules);
        lengths.length("Y", settings_.shift.y, rules);
    }

    void add_format(Form group)
    {
        group.choice("Coordinate Type", settings_.incremental, {"Absolute", "Incremental"});
        auto& units =
            group.choice("Coordinate Units", settings_.metric_coordinates, {"Inches", "Millimetres"});
        auto* places = new QComboBox;
        group.add("Decimal Places", places);
        // Connected before the list is first filled, so that filling it also stores a number of
        // places that the list offers.
        connect(places, &QComboBox::currentIndexChanged, fields().context(),
                [this, places] { settings_.decimal_places = places->currentText().toInt(); });
        units.on_change([this, places, &units] { offer_decimal_places(*places, units.value() != 0); });
        offer_decimal_places(*places, settings_.metric_coordinates);
    }

    /// The chosen number stays when it is still offered.
    void offer_decimal_places(QComboBox& places, bool metric)
    {
        // Read before clear(), because emptying and refilling the list fires the handler above,
        // which overwrites decimal_places. With 2 places and a change to inches, the list selects
        // its first entry, 3; "2" is not found after that, so 3 stays in the settings.
        const QString chosen = QString::number(settings_.decimal_places);
        places.clear();
        places.addItems(metric ? QStringList{"2", "3", "4"} : QStringList{"3", "4"});
        places.setCurrentText(chosen);
    }

    void import_files()
    {
        const GerberImportOutcome outcome = gi_import(settings_, *this);
        // A file that cannot be read ends here with a message box, without the bell or the error
        // report that the other outcomes can bring.
        if (outcome.kind == GerberImportOutcome::Kind::unreadable_file) {
            set_status("Ready");
            return show_error(outcome.text + "\n\nArtwork has not been changed",
                              strprintf("Cannot open Gerber file for layer %d", outcome.layer));
        }
        graf_bell();
        if (outcome.kind == GerberImportOutcome::Kind::imported)
            return set_status("Import Finished.  Artwork updated.");
        set_status("Import Failed.  Artwork unchanged.");
        ui_report_show("Gerber Import Errors", outcome.text);
    }

    GerberImportSettings& settings_;
};

void save_settings(const std::string& path, const GerberImportSettings& settings)
{
    // A failed write is only reported; the module carries on.
    if (write_file(path, gi_write_settings(settings)))
        return;
    graf_bell();
    ui_printf("\nUnable to open %s for writing\n", path.c_str());
    vdu_delay(message_pause_tenths);
}

} // namespace

void ingerber_module(std::string_view)
{
    static GerberImportSettings settings;
    const auto path = cfg_gerberin_data();
    // Without a path, the empty path result itself stands in for the text, so the single test
    // below covers both a missing path and a failed read.
    const auto text = path ? read_file(*path) : path;
    settings = gi_read_settings(text ? *text : "", settings);
    CGerberImportDlg{settings}.run();
    if (path)
        save_settings(*path, settings);
    mod_return_to_job_menu();
}

} // namespace tessel
