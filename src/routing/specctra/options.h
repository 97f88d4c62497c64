// A job's options for the external router: where they start from and what limits them.
#pragma once

#include "database/parameters.h"
#include "platform/result.h"
#include "routing/specctra/installation.h"

namespace tessel {

CctSettings cct_factory_defaults();

/// Reads the defaults file of the work folder. After a failure the settings are as they were.
Result<> cct_load_defaults(CctSettings& settings, const CctInstallation& installation);
Result<> cct_save_defaults(const CctSettings& settings, const CctInstallation& installation);

/// Copies the router's capability into the settings and turns off what it can't do.
void cct_apply_capability(CctSettings& settings, const CctInstallation& installation);

/// What an inner layer is for when it is not for routing: its power net or the silk screen.
std::optional<std::string> cct_reserved_layer_name(const JobParameters& parameters, int layer);

} // namespace tessel
