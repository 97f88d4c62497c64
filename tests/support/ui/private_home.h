// An empty home for the program, so that a test neither sees nor touches the user's files.
#pragma once

#include "support/scratch_folder.h"

#include <map>
#include <optional>
#include <string>

namespace tessel {

/// The environment points into it for as long as it lives.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();

    const ScratchFolder& folder() const { return folder_; }

private:
    void set_variable(const std::string& name, const std::optional<std::string>& value);

    ScratchFolder folder_;
    std::map<std::string, std::optional<std::string>> earlier_values_;
};

} // namespace tessel
