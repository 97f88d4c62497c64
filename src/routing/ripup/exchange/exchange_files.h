// The three files through which a board goes to the rip-up router's engine and its routes come back.
#pragma once

#include "platform/files.h"
#include "routing/ripup/exchange/board_file.h"
#include "routing/ripup/exchange/routes_file.h"

namespace tessel::ripup {

struct ExchangeData {
    BoardFile board;
    RoutesFile routes;
    /// The plane areas file: the items that the router leaves as they are.
    ArtworkLayers kept;
};

/// The files lie in a private temporary folder, which goes with this object.
class ExchangeFiles {
public:
    static Result<ExchangeFiles> create(const ExchangeData& data);

    /// Fails unless all three files are whole.
    Result<ExchangeData> read() const;
    /// After a failure the routes file is as it was.
    Result<> sr_write_checkpoint(const RoutesFile& routes) const;

    /// Where the engine may put a file of its own.
    std::string engine_temp_path() const;

private:
    explicit ExchangeFiles(TemporaryPath folder) : folder_(std::move(folder)) {}

    std::string path(const char* extension) const;
    template <typename Content, typename Write>
    Result<> save(const char* extension, const Content& content, Write encode) const;
    template <typename Content, typename Read>
    Result<> load(const char* extension, Content& content, Read decode) const;

    TemporaryPath folder_;
};

} // namespace tessel::ripup
