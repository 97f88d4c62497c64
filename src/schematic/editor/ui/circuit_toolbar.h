// The schematic editor's bar of page, value, symbol, signal name and wire lock.
#pragma once

#include "shell/control_bar.h"
#include "shell/forms/field.h"

#include <string>

class QLabel;

namespace tessel::circuit_editor {

class CCircuitToolbar : public ControlBar {
public:
    CCircuitToolbar();

    /// Always a page that exists.
    int GetPage() const { return page_->value(); }
    void SetPage(int page) { page_->set(page); }

    std::string GetValue() const;
    std::string GetSigName() const;
    void SetSigName(const std::string& name) { signal_name_->set(name); }
    void SetSymbol(const std::string& name);

    /// The lock keeps its setting from one visit to the next.
    bool GetWireLock() const;

private:
    void turn_page(int by);

    Field<int>* page_ = nullptr;
    Field<std::string>* value_ = nullptr;
    Field<std::string>* signal_name_ = nullptr;
    QLabel* symbol_ = nullptr;
};

} // namespace tessel::circuit_editor
