#include "export/PageProgress.h"

#include <QCoreApplication>

PageProgress::PageProgress(QWidget *parent, const QString &label, int pages, bool cancellable)
    : dialog(label, QCoreApplication::translate("PageProgress", "Cancel"), 0, pages, parent)
{
    if (!cancellable)
        dialog.setCancelButton(nullptr);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    dialog.setValue(0);
}

bool PageProgress::operator()(int done)
{
    dialog.setValue(done); // a modal progress dialog handles the events here, the Cancel click included
    return !dialog.wasCanceled();
}
