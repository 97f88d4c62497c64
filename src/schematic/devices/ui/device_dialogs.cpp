/*
 * Asks for the sizes of a new device, and edits the properties and power pins of an existing one.
 * The form fields are bound to variables that outlive the dialog's run, and a caller uses the
 * result only after the dialog is accepted. Properties are edited on a copy that replaces the
 * device at the end. The power pins have a dialog of their own, opened from the properties, whose
 * result reaches the device at once.
 */
#include "schematic/devices/ui/device_dialogs.h"

#include "database/part_ref.h"
#include "database/text_helpers.h"
#include "editing/ui/library/record_dialog.h"
#include "platform/text.h"
#include "schematic/devices/device_edits.h"

namespace tessel {
namespace {

constexpr std::string_view name_label = "Device name";
constexpr std::string_view symbols_label = "Number of symbols for device";
constexpr std::string_view terminals_label = "Number of terminal nodes per symbol";
constexpr std::string_view power_pins_label = "Number of power pins";
constexpr int max_typed_value_length = 8;
constexpr int max_power_pin_name_length = 8;

NameRefusal already_exists(const std::string& name)
{
    return {strprintf(device_exists_format, name.c_str())};
}

// The name and sizes belong to the caller and must outlive the dialog, as must the lookups, which
// the name check holds by reference.
class CNewDeviceDlg : public RecordDialog {
public:
    CNewDeviceDlg(std::string& name, DeviceSizes& sizes, const DeviceLookups& lookups)
        : RecordDialog("New Device Initial Data Editor")
    {
        set_ok_text("Continue");
        add_name(name_label, name, [&lookups](const std::string& typed) {
            return lookups.dev_find(typed) ? std::optional{already_exists(typed)} : std::nullopt;
        });
        auto& symbols = form().integer(symbols_label, sizes.symbols, 1, max_device_symbols);
        auto& terminals = form().integer(terminals_label, sizes.terminals, 1, max_symbol_terminals);
        auto& power_pins = form().integer(power_pins_label, sizes.power_pins, 0, max_device_power_pins);
        // Each number can be within its own limit while the package is too large: 4 symbols of 64
        // terminals need 256 pins, one too many. The check reads the fields, as the sizes may not
        // have been stored yet. An empty text accepts.
        check([&symbols, &terminals, &power_pins] {
            const int pins =
                DeviceSizes{symbols.value(), terminals.value(), power_pins.value()}.package_pins();
            return pins <= max_package_pins
                       ? std::string{}
                       : strprintf("This device needs %d pins, but a package can have no more than %d", pins,
                                   max_package_pins);
        });
    }
};

// The fields refer straight to the elements of the power pin list, so the list must not be resized
// while the dialog is open.
class CDevicePowerPinsDlg : public FormDialog {
public:
    explicit CDevicePowerPinsDlg(DeviceRecord& device) : FormDialog("Device Powerpins")
    {
        Form table = form().table({"Number", "Power Name"});
        // The table has all eight rows for every device. Those beyond its power pins are disabled,
        // and share one dummy so that they have something to bind to.
        for (int row = 0; row < max_device_power_pins; ++row) {
            const bool exists = row < std::ssize(device.power_pins);
            DevicePowerPin& pin = exists ? device.power_pins[row] : no_pin_;
            // The upper limit is the package's pin count when the dialog is made, so a newly typed
            // count has to be stored before that.
            table.integer(strprintf("Number %d", row + 1), pin.pin, 1, device.package_pins).enable(exists);
            table
                .text(strprintf("Power Name %d", row + 1), pin.net_name, max_power_pin_name_length,
                      LetterCase::upper)
                .enable(exists);
        }
    }

private:
    DevicePowerPin no_pin_;
};

/// Works on a copy, since the fields must be stored before the power pins can be checked against them.
class CDevicePropertiesDlg : public RecordDialog {
public:
    CDevicePropertiesDlg(DeviceRecord& device, const DeviceLookups& lookups)
        : RecordDialog("Device Properties"), device_(device), edited_(device), lookups_(lookups)
    {
        add_name(
            name_label, edited_.name, [this](const std::string& typed) { return refusal_to_rename(typed); },
            NameCheck::on_leaving);
        Form rows = form();
        // The sizes are only shown, because the pin table and the terminal list are laid out by
        // them.
        rows.readout(symbols_label, std::to_string(device.symbol_count));
        rows.readout(terminals_label, std::to_string(device.terminal_count()));
        rows.readout(power_pins_label, std::to_string(device.power_pins.size()));
        // A file may have brought a longer value than can be typed.
        rows.text("Default value field", edited_.default_value,
                  std::max(max_typed_value_length, static_cast<int>(device.default_value.size())));
        rows.text("Part code prefix", edited_.prefix, max_prefix_length).adjust(vdu_upcase_trim);
        rows.text("Package Outline Name", edited_.outline, max_outline_name_length).adjust(vdu_upcase_trim);
        rows.integer("Number of pins on package", edited_.package_pins, 1, max_package_pins);
        rows.choice("Enable symbol swapping", edited_.symbol_swapping, {"No", "Yes"});
        rows.text("Spice .MODEL Type", edited_.spice_model, max_device_value_length).adjust(vdu_upcase_trim);
        rows.length("Part ident text height", edited_.ident_height);
        rows.length("Part value field text height", edited_.value_height);
        rows.length("Pin name/number text height", edited_.pin_text_height);
        set_ok_text("Ok");
        add_button("Powerpins", [this] { edit_power_pins(); });
    }

    const DeviceRecord& edited() const { return edited_; }

private:
    // Checks the typed name against the device as it was opened, not against the edited copy,
    // whose name may already have changed.
    std::optional<NameRefusal> refusal_to_rename(const std::string& name) const
    {
        // Must come first: the library can find the device under its own name, and would then
        // refuse to leave the name as it is.
        if (name == device_.name)
            return std::nullopt;
        if (lookups_.dev_find(name))
            return already_exists(name);
        // A circuit refers to its devices by name, so a used device has to keep its own.
        if (!lookups_.dev_used_in_circuit(device_.name))
            return std::nullopt;
        return NameRefusal{.text = strprintf("Cannot rename '%s'\n\nThis device is used in the schematic",
                                             device_.name.c_str()),
                           .locks = true};
    }

    void edit_power_pins()
    {
        // Storing the fields first gives the power pin dialog the package size just typed. If they
        // can't be stored, it doesn't open.
        if (!commit() || !CDevicePowerPinsDlg{edited_}.run())
            return;
        // The two go together, since the pin numbers were accepted against this package size. The
        // other edits wait for the properties to be accepted.
        device_.power_pins = edited_.power_pins;
        device_.package_pins = edited_.package_pins;
    }

    DeviceRecord& device_;
    // After the power pins were accepted, it agrees with the device on them and on the package
    // size, so accepting the properties later doesn't undo them.
    DeviceRecord edited_;
    const DeviceLookups& lookups_;
};

} // namespace

std::optional<DeviceRecord> dev_ask_new_device(const DeviceLookups& lookups)
{
    std::string name;
    DeviceSizes sizes;
    if (!CNewDeviceDlg{name, sizes, lookups}.run())
        return std::nullopt;
    return dev_new(name, sizes);
}

void dev_edit_properties(DeviceRecord& device, const DeviceLookups& lookups)
{
    if (CDevicePropertiesDlg dialog{device, lookups}; dialog.run())
        device = dialog.edited();
}

} // namespace tessel
