// The window of the wiring list and its dialogs.
#pragma once

#include "lists/editor/ui/list_window.h"
#include "lists/editor/wiring_list.h"

namespace tessel::list_editor {

class CWirelistEditor final : public ListWindow {
public:
    explicit CWirelistEditor(WiringList& wiring);

private:
    void complete_typing() override { wiring_.complete_typed_node(); }

    void find_signal_name();
    void find_node();

    WiringList& wiring_;
};

} // namespace tessel::list_editor
