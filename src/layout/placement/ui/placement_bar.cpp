/*
 * Builds the bar with a read-only text and a row of buttons. A click does not act on the parts
 * directly but posts a command, which Place receives as input while it waits for a position. The
 * buttons start disabled, and Place enables them while it runs.
 */
#include "layout/placement/ui/placement_bar.h"

#include "platform/ui/qt_text.h"
#include "shell/command_queue.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace tessel::placement {
namespace {

constexpr int text_columns = 44;

struct BarButton {
    const char* text;
    const char* tip;
    Command command;
};

constexpr BarButton bar_buttons[] = {
    {"<<", "Previous prefix", Command::lay_bar_previous_group},
    {"<", "Previous part", Command::lay_bar_previous},
    {">", "Next part", Command::lay_bar_next},
    {">>", "Next prefix", Command::lay_bar_next_group},
    {"...", "Choose a part", Command::lay_bar_choose},
};

} // namespace

PlacementBar::PlacementBar() : ControlBar("Placement"), text_(new QLineEdit), buttons_(new QWidget)
{
    // The keyboard stays with the view, where R turns the part in hand.
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setReadOnly(true);
    text_->setAccessibleName("Current part");
    // Wide enough for 44 zeros in the field's own font.
    text_->setFixedWidth(text_columns * text_->fontMetrics().horizontalAdvance('0'));
    addWidget(text_);

    auto* row = new QHBoxLayout{buttons_};
    row->setContentsMargins({});
    for (const BarButton& entry : bar_buttons) {
        auto* button = new QToolButton;
        button->setText(entry.text);
        button->setToolTip(entry.tip);
        button->setAccessibleName(entry.tip);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [command = entry.command] { mod_post_command(command); });
        // Adding the button to the row makes it a child of buttons_, which is how
        // lay_bar_set_active finds it.
        row->addWidget(button);
    }
    row->addStretch();
    addWidget(buttons_);
    lay_bar_set_active(false);
}

void PlacementBar::lay_bar_set_text(std::string_view text)
{
    text_->setText(to_qt(text));
    // Brings the start of a long text into view, where the part's reference stands.
    text_->setCursorPosition(0);
}

void PlacementBar::lay_bar_set_active(bool active)
{
    for (QToolButton* button : buttons_->findChildren<QToolButton*>())
        button->setEnabled(active);
}

} // namespace tessel::placement
