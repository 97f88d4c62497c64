/*
 * Maps between a whole design and the bytes of its file by way of one table, `forms`, which pairs
 * each block type with a writer and a reader. For writing, `written` puts the version, runs the
 * table from first to last and adds the end header; encoding and saving both start from it. For
 * reading, `decode_design` takes the version, then `read_blocks` looks up each header's type and
 * hands the block's bytes to its reader as a cursor of their own, until the end header or a
 * failure.
 */
#include "database/files/design_file.h"

#include "database/files/block_header.h"
#include "database/files/data_set_codecs.h"
#include "database/files/stored_values.h"
#include "platform/files.h"

namespace tessel {

namespace {

/// How one data set goes into its blocks and comes out of one.
struct DataSetForm {
    DataSet type;
    const char* name;
    void (*write)(BlockWriter& out, DataSet type, const Design& design);
    void (*read)(ByteCursor& body, Design& design);
};

template <auto member, auto write, auto read>
constexpr DataSetForm single_block(DataSet type, const char* name)
{
    // The lambdas become plain function pointers and so can capture nothing: the member and the
    // codecs come in as template arguments, and the block type as a parameter.
    return {type, name,
            [](BlockWriter& out, DataSet block_type, const Design& design) {
                out.begin_block(static_cast<int>(block_type));
                write(out, design.*member);
                out.end_block();
            },
            [](ByteCursor& body, Design& design) {
                auto data_set = read(body);
                if (!body.failed())
                    design.*member = std::move(data_set);
            }};
}

void job_write_artwork(BlockWriter& out, DataSet type, const Design& design)
{
    // One block for each layer, empty ones included, all of the same type; the layer number is
    // passed on to tell them apart.
    for (int layer = 0; layer < layer_count; ++layer) {
        out.begin_block(static_cast<int>(type));
        job_write_artwork_layer(out, layer, design.layers[layer]);
        out.end_block();
    }
}

void read_layer(ByteCursor& body, Design& design)
{
    NumberedLayer numbered = job_read_artwork_layer(body);
    // After a failure the layer number means nothing, so the test has to come before it is used as
    // an index.
    if (!body.failed())
        design.layers[numbered.layer] = std::move(numbered.list);
}

/// In the order of the types, which is that of writing.
constexpr std::array<DataSetForm, data_set_count> forms{
    single_block<&Design::parameters, par_write_block, par_read_block>(DataSet::parameters, "job parameters"),
    single_block<&Design::parts, job_write_parts, job_read_parts>(DataSet::parts, "parts list"),
    single_block<&Design::nets, job_write_nets, job_read_nets>(DataSet::nets, "wiring list"),
    single_block<&Design::names, job_write_names, job_read_names>(DataSet::names, "net names"),
    single_block<&Design::outlines, lib_ol_write_block, lib_ol_read_block>(DataSet::outlines,
                                                                           "outline library"),
    single_block<&Design::profile, job_write_profile, job_read_profile>(DataSet::profile, "board profile"),
    DataSetForm{DataSet::artwork, "artwork", job_write_artwork, read_layer},
    single_block<&Design::routes, job_write_routes, job_read_routes>(DataSet::routes, "route list"),
    single_block<&Design::flags, job_write_flags, job_read_flags>(DataSet::flags, "error flags"),
    single_block<&Design::devices, lib_dev_write_block, lib_dev_read_block>(DataSet::devices,
                                                                            "device library"),
    single_block<&Design::circuit, job_write_circuit, job_read_circuit>(DataSet::circuit, "circuit"),
    single_block<&Design::cct, job_write_cct, job_read_cct>(DataSet::router_interface,
                                                            "router interface settings"),
};

Result<> read_blocks(ByteCursor& in, DesignReading& reading)
{
    for (;;) {
        const DesignFileBlockHeader header = read_block_header(in);
        // The end header gives success. A header cut short comes out here too, with the cursor's
        // own reason instead of an unknown type.
        if (header.type == end_block_type || in.failed())
            return in.status();
        if (header.type < 1 || header.type > data_set_count)
            return Failure{"Unknown block type in design file"};

        // Types start at 1, so type 1 is `forms[0]`. The lookup goes by place, so the table must
        // keep the order of the types.
        const DataSetForm& form = forms[header.type - 1];
        // `in` moves past the whole block here, so bytes that a reader leaves unread do not shift
        // the next header.
        ByteCursor body = in.get_cursor(header.length);
        if (!in.failed())
            form.read(body, reading.design);
        in.include_failure_of(body);
        // Gives a reason such as "The data ends too early in the net names".
        if (in.failed())
            return Failure{in.status().reason() + " in the " + form.name};
        ++reading.blocks_read;
    }
}

BlockWriter written(const Design& design)
{
    BlockWriter out;
    out.put_i32(current_file_version);
    for (const DataSetForm& form : forms)
        form.write(out, form.type, design);
    out.put_end_header();
    return out;
}

} // namespace

DesignReading decode_design(std::string_view bytes)
{
    ByteCursor in{bytes};
    // Has to come before the blocks, as `get_cursor` copies the version into each body.
    in.set_version(in.get_i32());
    DesignReading reading;
    reading.status = read_blocks(in, reading);
    // Runs after a failure too, on the blocks read so far.
    drop_missing_net_names(reading.design.nets, reading.design.names);
    return reading;
}

DesignReading read_design_file(const std::string& path)
{
    const Result<std::string> bytes = read_file(path);
    return bytes ? decode_design(*bytes) : DesignReading{.status = bytes.failure()};
}

std::string encode_design(const Design& design)
{
    return written(design).bytes();
}

Result<> write_design_file(const std::string& path, const Design& design)
{
    return written(design).save(path);
}

} // namespace tessel
