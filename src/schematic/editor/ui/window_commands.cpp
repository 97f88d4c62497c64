// The Window menu: what is done to a region of the page.
#include "database/config.h"
#include "editing/ui/region_modes.h"
#include "editing/ui/text_mode/prompts.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/message_box.h"
#include "schematic/common/sheet.h"
#include "schematic/editor/region.h"
#include "schematic/editor/ui/command_groups.h"
#include "shell/config_paths.h"
#include "shell/module_screen.h"

namespace tessel::circuit_editor {

namespace {

bool may_write(const std::string& path)
{
    return !file_exists(path) ||
           confirm(strprintf("Macro file '%s' already exists\n\nShall I overwrite", path.c_str()),
                   "Macro Generate");
}

/// Asks for names until the macro is saved or the user gives up.
void generate_macro(Editor& editor, const Box& region)
{
    const auto folder = path_or_complain(cfg_circuit_macro_path());
    if (!folder)
        return;
    const CircuitMacro macro{region.high - region.low, cut_out_region(editor.schematic, region)};
    editor.macros.clear();
    // Hiding the frame has painted over what lay beneath it, and the name is asked over the page.
    view_redraw();
    for (;;) {
        const std::string name =
            vdu_prompt_text("Enter name for circuit macro", "", max_macro_name_length).value_or("");
        if (name.empty())
            return;
        const auto path = macro_path_for_writing(*folder, name);
        if (path && !may_write(*path))
            continue;
        const Result<> written = path ? cir_macro_write(macro, *path) : path.failure();
        if (written)
            return;
        show_error(written.reason(), "Cannot create macro file");
    }
}

/// Whether the page must be drawn afresh.
bool carry_out(Editor& editor, Command operation)
{
    const Box region = view_region();
    switch (operation) {
    case Command::window_move:
    case Command::window_rotate:
        move_region(editor.schematic, region, view_target());
        view_set_region(view_target().box);
        break;
    case Command::window_copy:
        copy_region(editor.schematic, region, view_target().corner());
        break;
    case Command::window_delete:
        delete_region(editor.schematic, region);
        break;
    case Command::window_macro_generate:
        // Only the frame's gap was drawn again before the name was asked; saving changes nothing on the page.
        generate_macro(editor, region);
        return false;
    default:
        return false;
    }
    graf_bell();
    return true;
}

void go(Editor& editor)
{
    view_region_hide_all();
    const bool changed = carry_out(editor, view_region_command());
    view_region_set_command(Command::none);
    if (changed)
        view_redraw();
    view_region_show(mod_colours().green);
}

Command define_mode()
{
    view_region_show(mod_colours().green);
    return view_region_define();
}

Command select_region_for(Command operation, std::string_view prompt)
{
    ui_show_prompt(prompt);
    return view_region_wait(operation);
}

} // namespace

Command cir_window_commands(Editor& editor)
{
    const Box limits = cir_sheet_work_area(editor.schematic.circuit.header, editor.schematic.page);
    const auto placing = [&](Command operation) {
        return EditorMode{operation, "", [&, operation] { return view_region_place(operation, limits); }};
    };
    const ModeTable modes{
        // Every Window command brings the group code, which must not start a new region.
        {Command::group_window, "", at_once([] {})},
        {Command::window_define, "", define_mode},
        placing(Command::window_move),
        placing(Command::window_rotate),
        placing(Command::window_copy),
        {Command::window_delete, "WINDOW:DELETE",
         [] { return select_region_for(Command::window_delete, "Region selected for deletion"); }},
        {Command::window_macro_generate, "WINDOW:MACGEN",
         [] {
             return select_region_for(Command::window_macro_generate, "Region selected for macro generation");
         }},
        {Command::window_go, "WINDOW:GO", at_once([&] { go(editor); })},
    };

    view_region_init();
    const Command next = run_group(modes, [] { ui_show_mode_word("WINDOW:READY"); });
    ui_show_mode_word("");
    view_region_reset();
    view_redraw();
    return next;
}

} // namespace tessel::circuit_editor
