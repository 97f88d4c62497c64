// Looking records up by name, as the outline and device libraries both do: without regard to case.
#pragma once

#include "platform/text.h"

#include <string_view>

namespace tessel {

template <class Library>
auto* find_named_record(Library& library, std::string_view name)
{
    decltype(library.data()) none = nullptr;
    for (auto& record : library)
        if (equal_ignoring_case(record.name, name))
            return &record;
    return none;
}

template <class Library>
bool remove_named_record(Library& library, std::string_view name)
{
    const auto* record = find_named_record(library, name);
    if (!record)
        return false;
    library.erase(library.begin() + (record - library.data()));
    return true;
}

} // namespace tessel
