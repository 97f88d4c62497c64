#include "routing/ripup/ui/stop_dialogs.h"

#include "platform/ui/message_box.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace tessel::ripup {
namespace {

constexpr int width_for_caption = 260;

/// A column of buttons, one for each answer. The last is also the answer of Escape and the close box.
template <typename Choice>
Choice choose(const char* caption, std::initializer_list<std::pair<const char*, Choice>> choices)
{
    QDialog dialog{dialog_parent()};
    dialog.setWindowTitle(caption);
    dialog.setMinimumWidth(width_for_caption);
    auto* column = new QVBoxLayout{&dialog};

    Choice chosen = std::rbegin(choices)->second;
    for (const auto& choice : choices) {
        auto* button = new QPushButton{choice.first};
        column->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
            chosen = choice.second;
            dialog.accept();
        });
    }
    dialog.exec();
    return chosen;
}

} // namespace

Interruption ask_how_to_go_on()
{
    using enum Interruption;
    return choose<Interruption>(
        "Router Interrupted", {{"Continue", none}, {"Skip Step", skip_step}, {"Stop Routing", stop_routing}});
}

bool ask_to_save_results()
{
    return choose<bool>("Router Stopped",
                        {{"Save Routing Results", true}, {"Reject Routing Results", false}});
}

} // namespace tessel::ripup
