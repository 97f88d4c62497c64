/*
 * Puts an exchange's board, routes and plane areas into three files in one temporary folder and
 * reads them back. `create` writes the full set and hands out the object that owns the folder,
 * `read` gives back the full set or a failure, and `sr_write_checkpoint` replaces the routes
 * alone. All of them go through `save` and `load`, which join a file extension to an encoder or
 * decoder and name that extension in the failure text.
 */
#include "routing/ripup/exchange/exchange_files.h"

#include "database/files/item_codec.h"
#include "platform/text.h"
#include "routing/ripup/exchange/sections.h"

namespace tessel::ripup {
namespace {

constexpr const char* board_extension = "brs";
constexpr const char* routes_extension = "bro";
constexpr const char* plane_areas_extension = "bpa";

Failure cannot_create(const char* extension, const std::string& reason)
{
    return {strprintf("Unable to create .%s file\n%s", extension, reason.c_str())};
}

// The sections carry no layer number. A layer is known by its place alone, so writing and reading
// must walk the layers in the same order.
void write_plane_areas(BlockWriter& out, const ArtworkLayers& layers)
{
    for (const ItemList& layer : layers)
        write_section(out, [&](BlockWriter& section) { item_list_write(section, layer); });
}

ArtworkLayers read_plane_areas(ByteCursor& in)
{
    ArtworkLayers layers;
    // The callback assigns rather than appends, so a section is meant to hold one list. An empty
    // section never calls it and leaves the layer empty.
    for (ItemList& layer : layers)
        read_section(in, [&](ByteCursor& section) { layer = item_list_read(section, StoredFlags::apply); });
    return layers;
}

} // namespace

std::string ExchangeFiles::path(const char* extension) const
{
    return join_path(folder_.path(), strprintf("sr.%s", extension));
}

std::string ExchangeFiles::engine_temp_path() const
{
    return join_path(folder_.path(), "srtmp");
}

template <typename Content, typename Write>
Result<> ExchangeFiles::save(const char* extension, const Content& content, Write encode) const
{
    // The content is encoded in memory first, so the file is touched only once all its bytes are
    // known.
    BlockWriter out;
    encode(out, content);
    const Result<> saved = out.save(path(extension));
    return saved ? saved : cannot_create(extension, saved.reason());
}

template <typename Content, typename Read>
Result<> ExchangeFiles::load(const char* extension, Content& content, Read decode) const
{
    const auto cannot_read = [&](const std::string& reason) {
        return Failure{strprintf("Unable to read .%s file\n%s", extension, reason.c_str())};
    };
    const Result<std::string> bytes = read_file(path(extension));
    if (!bytes)
        return cannot_read(bytes.reason());
    ByteCursor in{*bytes};
    // The content is assigned before the cursor is asked for failures, so after a failure the
    // caller must throw it away, as `read` does with its local data.
    content = decode(in);
    return in.failed() ? cannot_read(in.status().reason()) : Result<>{};
}

Result<ExchangeFiles> ExchangeFiles::create(const ExchangeData& data)
{
    Result<TemporaryPath> folder = TemporaryPath::make_folder("sr");
    if (!folder)
        return cannot_create(board_extension, folder.reason());

    // From here on the local object owns the folder, so an early return takes the folder away with
    // it.
    ExchangeFiles files{*std::move(folder)};
    // The list is built in full, left to right, before the loop looks at it. All three saves are
    // therefore tried, and the first failure in that order is the one returned.
    for (const Result<>& saved :
         {files.save(board_extension, data.board, write_board_file), files.sr_write_checkpoint(data.routes),
          files.save(plane_areas_extension, data.kept, write_plane_areas)})
        if (!saved)
            return saved.failure();
    return files;
}

Result<ExchangeData> ExchangeFiles::read() const
{
    ExchangeData data;
    for (const Result<>& loaded : {load(board_extension, data.board, read_board_file),
                                   load(routes_extension, data.routes, read_routes_file),
                                   load(plane_areas_extension, data.kept, read_plane_areas)})
        if (!loaded)
            return loaded.failure();
    return data;
}

Result<> ExchangeFiles::sr_write_checkpoint(const RoutesFile& routes) const
{
    return save(routes_extension, routes, write_routes_file);
}

} // namespace tessel::ripup
