// The folder of circuit macros: their names, their files, and the one macro kept in memory.
#pragma once

#include "database/question.h"
#include "schematic/editor/macro_file.h"

namespace tessel::circuit_editor {

constexpr int max_macro_name_length = 8;

/// The names of the macros in a folder, in upper case and without the extension.
std::vector<std::string> list_macros(const std::string& folder);

/// The file for a typed name: an existing one, whatever its case, or a new one. Fails for a name that
/// would lead out of the folder.
Result<std::string> macro_path_for_writing(const std::string& folder, std::string name);

class MacroCache {
public:
    /// Reads a macro unless it is the one read last. Null after a failure, which `report`, if given, is told.
    const CircuitMacro* cir_macro_read(const std::string& folder, const std::string& name,
                                       const AskUser& report);
    void clear() { macro_.reset(); }

private:
    std::string name_;
    std::optional<CircuitMacro> macro_;
};

} // namespace tessel::circuit_editor
