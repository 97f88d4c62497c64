// Where the external router is and what it can do. This belongs to the machine, not to the job.
#pragma once

#include <string>

namespace tessel {

struct CctInstallation {
    static constexpr int unrestricted_pins = -1;

    std::string program = "/specctra/specctra.exe";
    std::string work_folder = "/specctra";
    int max_pins = unrestricted_pins; // Only a number above 0 is a limit.
    int max_signal_layers = 255;
    bool dfm_option = false; // Design for manufacture: whether the router can spread and mitre tracks.
};

CctInstallation cct_read_installation();
/// False when the profile could not keep it.
bool cct_write_installation(const CctInstallation& installation);

} // namespace tessel
