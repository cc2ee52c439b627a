#pragma once

#include <QProgressDialog>

// The progress of a long run of pages, shown after half a second, with a Cancel button when `cancellable`.
class PageProgress
{
public:
    PageProgress(QWidget *parent, const QString &label, int pages, bool cancellable = true);
    ~PageProgress() { dialog.reset(); }
    // Shows `done` pages finished; false once the user cancelled.
    bool operator()(int done);

private:
    QProgressDialog dialog;
};
