// Keeps a dialog from being used or closed while a run that it started lets events through.
#pragma once

#include "shell/forms/form_dialog.h"

#include <QPointer>

namespace tessel {

class [[nodiscard]] DialogAtWork {
public:
    explicit DialogAtWork(FormDialog& dialog) : dialog_(dialog), focus_(dialog.focusWidget())
    {
        set_working(true);
    }
    DialogAtWork(const DialogAtWork&) = delete;
    DialogAtWork& operator=(const DialogAtWork&) = delete;

    ~DialogAtWork()
    {
        set_working(false);
        if (focus_)
            focus_->setFocus();
    }

private:
    void set_working(bool working)
    {
        dialog_.set_busy(working);
        dialog_.form().widget()->setEnabled(!working);
    }

    FormDialog& dialog_;
    QPointer<QWidget> focus_;
};

} // namespace tessel
