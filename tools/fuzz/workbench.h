// What the fuzz targets work with: a screen, a folder, and a small job to read things into.
#pragma once

#include "database/design.h"
#include "platform/files.h"

#include <QTimer>

namespace tessel::fuzz {

/// While one lives the drawing layer runs off screen, and message boxes are closed as they appear.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

private:
    QTimer dismisser_;
};

/// For the targets that replace them.
void use_shipped_font_and_colours();

/// The path of a file in a folder that is emptied when the program ends.
std::string scratch_path(std::string_view name);
/// The same, after writing the file.
std::string scratch_file(std::string_view name, std::string_view bytes);

/// A file of tests/corpus, for a target that needs a second input.
std::string corpus_file(std::string_view name);

/// A schematic and its routed board, with an item of every kind.
const Design& sample_design();

/// Throws unless `holds`.
void require(bool holds, const std::string& what);

} // namespace tessel::fuzz
