// The window of the parts list and its dialogs.
#pragma once

#include "lists/editor/parts_list.h"
#include "lists/editor/ui/list_window.h"

namespace tessel::list_editor {

class CPartslistEditor final : public ListWindow {
public:
    // The window keeps a reference to `parts`, so the list must outlive it.
    explicit CPartslistEditor(PartsList& parts);

private:
    // The ident column is the one column that takes nothing from the clipboard, whichever row the
    // cursor is on.
    bool cell_takes_clipboard() const override { return parts_.cursor().column != ident_column; }
    bool confirm_cut() const override { return parts_.confirm_cut(); }
    void right_click(CellPosition at) override;

    void find_part();
    void repeat_part();

    PartsList& parts_;
    int repeat_count_ = 1;
};

} // namespace tessel::list_editor
