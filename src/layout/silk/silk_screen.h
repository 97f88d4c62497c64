// Writes the silk screen (component legend) from the placed parts: their outlines and their references.
#pragma once

#include "database/design.h"
#include "database/question.h"

namespace tessel {

/// The outline's graphics as they lie on the board for this part, marked as new items. The artwork editor
/// recognises a part's silk screen by comparing it with these.
ItemList silk_outline_items(const PartRecord& part, const OutlineRecord& outline);

enum class SilkContent { outlines, labels };

struct SilkRequest {
    SilkContent content = SilkContent::outlines;
    bool flipped_side = false; ///< For the mirrored parts rather than the others.
    int layer = 0;
    int label_height = 0;
    int label_size_index = 0;
};

/// Makes the layer a silk screen and writes to it. Labels are added to an existing silk screen; anything else
/// that is there is deleted if the user agrees. False when not, and nothing has changed.
bool mg_generate(Design& design, const SilkRequest& request, const AskUser& ask);

} // namespace tessel
