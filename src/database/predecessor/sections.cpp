/*
 * Tells the two library generations apart by testing the directory length against each one's entry
 * size, and turns to the user when that settles nothing.
 */
#include "database/predecessor/sections.h"

#include "platform/text.h"

namespace tessel::predecessor {

Generation library_generation(const LibraryForm& form, std::string_view bytes, const std::string& path,
                              const AskUser& ask)
{
    ByteCursor in{bytes};
    const int directory_length = in.get_u16();
    const bool fits_older = directory_length % form.older_entry_size == 0;
    const bool fits_newer = directory_length % form.newer_entry_size == 0;
    // With entries of 12 and 14 bytes, a length of 36 fits just the older form. A length of 84
    // fits both (7 or 6 entries), so it stays undecided, as does one that fits neither.
    if (fits_older != fits_newer)
        return fits_older ? Generation::older : Generation::newer;

    // A file too short for its own directory fails either way, so there is nothing to ask.
    in.skip(directory_length);
    // Without a callback the answer is `newer` too.
    if (in.failed() || !ask)
        return Generation::newer;
    const bool newer = ask({UserQuestion::Kind::yes_no, form.caption,
                            strprintf("Library : %s\n\nI cannot determine the type of this library.\n\n"
                                      "Click 'Yes' if this is a DOS Tessel 2 %s library\n\n"
                                      "Click 'No' and I will try to load it as a Tessel 1 library",
                                      path.c_str(), form.content)});
    return newer ? Generation::newer : Generation::older;
}

} // namespace tessel::predecessor
