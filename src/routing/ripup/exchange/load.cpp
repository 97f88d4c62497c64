/*
 * Feeds the engine in four stages: padstacks, pins, nets and copper. The order matters, as pins
 * refer to padstacks by number and nets refer to the pins as the engine numbered them. Every
 * engine call reports through `note`, which keeps the first failure, and `sr_load_files` starts a
 * stage only while there is none.
 */
#include "routing/ripup/exchange/load.h"

namespace tessel::ripup {
namespace {

class Loader {
public:
    Loader(SrEngine& engine, const ExchangeData& data, const JobParameters& parameters)
        : engine_(engine), board_(data.board), routes_(data.routes), parameters_(parameters)
    {
    }

    SrStatus status() const { return status_; }

    void load_padstacks()
    {
        for (int index = 0; const Padstack& stack : board_.padstacks) {
            note(engine_.sr_new_pinstack());
            // A padstack has one shape, either for every layer or for a single one, counted from
            // the top: `top_layer` gives 0 and the layer after it 1.
            const int variant = stack.layer == drilled_layer ? every_layer : stack.layer - top_layer;
            note(engine_.sr_set_pinstack_shape(index++, variant, pad_box(stack.style, parameters_.sizes)));
        }
    }

    void load_pins()
    {
        for (int loaded = 0; const BoardPin& pin : board_.pins) {
            // Pins without a padstack are not given to the engine, but still get an entry, so that
            // this list stays in step with the file. With the second of three pins lacking a
            // padstack the entries are 0, 1, 1. The entry of such a pin really belongs to the next
            // one, so no net may name it; the exporter puts only pins with a padstack into nets.
            engine_partpins_.push_back(loaded);
            if (pin.padstack == BoardPin::no_padstack)
                continue;
            // The file counts padstacks from 1, the engine from 0.
            note(engine_.sr_add_partpin(pin.padstack - 1, pin.part, pin.at));
            ++loaded;
        }
    }

    void load_nets()
    {
        for (const BoardNet& net : board_.nets) {
            std::vector<int> partpins;
            for (const int number : net.partpins)
                partpins.push_back(engine_partpins_[number - 1]);
            const bool power = std::ranges::count(board_.power_net_codes, net.code) > 0;
            const Sizes& size =
                parameters_.sizes[power ? parameters_.power_size_index : parameters_.signal_size_index];
            // The width is set by net code, so the net goes in first.
            note(engine_.sr_add_net(net.code, partpins));
            note(engine_.sr_set_net_width(net.code, size.track, power ? NetKind::power : NetKind::signal));
        }
    }

    void load_copper(const LayerPlan& plan)
    {
        for (const TrackRecord& track : routes_.tracks) {
            // Permanent must be tested first, because a permanent track is fixed as well.
            const Hold hold = track.is_permanent() ? Hold::permanent
                              : track.fixed        ? Hold::fixed
                                                   : Hold::loose;
            // A track on a layer that the engine has no number for is passed over without a
            // failure.
            if (const std::optional<int> layer = plan.engine_layer(track.layer))
                note(engine_.sr_add_track({*layer, track.width, track.points, hold}));
        }
        for (const ViaRecord& via : routes_.vias)
            note(engine_.sr_add_via(via.net_code, via.at, via.fixed));
    }

private:
    // After a failure the rest of the stage still runs, but later outcomes cannot replace the
    // first one.
    void note(SrStatus outcome)
    {
        if (status_ == SrStatus::ok)
            status_ = outcome;
    }

    SrEngine& engine_;
    const BoardFile& board_;
    const RoutesFile& routes_;
    const JobParameters& parameters_;
    /// By the index of a pin in the file, the engine's number for it.
    std::vector<int> engine_partpins_;
    SrStatus status_ = SrStatus::ok;
};

} // namespace

SrStatus sr_load_files(SrEngine& engine, const ExchangeData& data, const JobParameters& parameters,
                       const LayerPlan& plan, Progress& progress)
{
    Loader loader{engine, data, parameters};
    // Progress is shown only for stages that will run, so the last one shown is the one that
    // failed.
    const auto begin = [&](std::string_view stage) {
        if (loader.status() == SrStatus::ok)
            progress.status(stage);
        return loader.status() == SrStatus::ok;
    };
    if (begin("Loading padstacks"))
        loader.load_padstacks();
    if (begin("Loading pins"))
        loader.load_pins();
    if (begin("Loading connections"))
        loader.load_nets();
    if (begin("Loading artwork"))
        loader.load_copper(plan);
    return loader.status();
}

} // namespace tessel::ripup
