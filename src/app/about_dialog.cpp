/*
 * Builds the small fixed-size box with the logo, the program's name and its version; the OK button
 * closes it.
 */
#include "app/about_dialog.h"

#include "platform/ui/message_box.h"
#include "shell/command_actions.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace tessel {
namespace {

constexpr int program_version = 26023;
constexpr int logo_size = 48;
constexpr int spacing = 12;

QString version_text(int version)
{
    // 26023 gives "2.60.23": 26023 / 10000 is 2, 6023 / 100 is 60 and 26023 % 100 is 23. The last
    // two parts are padded to two digits.
    return QString::asprintf("%-d.%02d.%02d", version / 10000, version % 10000 / 100, version % 100);
}

} // namespace

CAboutDlg::CAboutDlg() : QDialog(dialog_parent())
{
    setWindowTitle("About tessel2");

    auto* logo = new QLabel;
    logo->setPixmap(ui_icon("tessel").pixmap(logo_size));
    auto* buttons = new QDialogButtonBox{QDialogButtonBox::Ok};
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // With the dialog as its parent, the layout makes it the owner of the widgets added below, so
    // the bare `new` needs no delete.
    auto* grid = new QGridLayout{this};
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(spacing);
    grid->addWidget(logo, 0, 0, 2, 1);
    grid->addWidget(new QLabel{"The Tessel Design System"}, 0, 1);
    grid->addWidget(new QLabel{"Version " + version_text(program_version)}, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
}

} // namespace tessel
