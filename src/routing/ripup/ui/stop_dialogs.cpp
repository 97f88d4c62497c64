#include "routing/ripup/ui/stop_dialogs.h"

#include "platform/ui/message_box.h"
#include "shell/view.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace tessel::ripup {
namespace {

constexpr int width_for_caption = 260;
constexpr int corner_margin = 8;

enum class Placing { centred, in_corner };

/// Puts the box in the upper right corner of the board's view, clear of its middle.
void move_to_corner(QDialog& dialog)
{
    const QWidget& view = ui_active_view();
    dialog.adjustSize();
    const QPoint top_right = view.mapToGlobal(QPoint{view.width(), 0});
    dialog.move(top_right.x() - dialog.width() - corner_margin, top_right.y() + corner_margin);
}

/// A column of buttons, one for each answer. The last is also the answer of Escape and the close box.
template <typename Choice>
Choice choose(const char* caption, std::initializer_list<std::pair<const char*, Choice>> choices,
              Placing placing = Placing::centred)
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
    if (placing == Placing::in_corner)
        move_to_corner(dialog);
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
    // The user judges the board by what the box leaves in view.
    return choose<bool>("Router Stopped", {{"Save Routing Results", true}, {"Reject Routing Results", false}},
                        Placing::in_corner);
}

} // namespace tessel::ripup
