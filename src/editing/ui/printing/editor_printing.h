// File/Print in the two editors that have it. Each keeps the preview's layout in the job's parameters.
#pragma once

#include <functional>

namespace tessel {

void print_artwork();

/// The preview opens on `page`. `select_features` is true when it has changed what is printed.
void print_circuit(int page, std::function<bool()> select_features);

} // namespace tessel
