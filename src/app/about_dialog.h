// Help/About.
#pragma once

#include <QDialog>

namespace tessel {

class CAboutDlg : public QDialog {
public:
    CAboutDlg();
};

} // namespace tessel
