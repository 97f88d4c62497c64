// The dialog for where the external router is and what it can do.
#pragma once

#include "routing/specctra/installation.h"
#include "shell/forms/form_dialog.h"

namespace tessel {

class CSpecctraSetupDlg : public FormDialog {
public:
    explicit CSpecctraSetupDlg(CctInstallation& installation);
};

} // namespace tessel
