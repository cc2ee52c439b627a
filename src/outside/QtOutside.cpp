/*
 * Implements the Outside seam with Qt's own dialogs, message boxes, desktop services and clock.
 * Each method opens its dialog modally and turns the result into the seam's plain answer. Message
 * boxes show their text as plain text through showPlainly, and the game-start dialog comes from a
 * function pointer the program registers at its start.
 */
#include "outside/QtOutside.h"

#include "BuildInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QThread>

QString QtOutside::getOpenFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    // An empty directory lets the dialog start wherever the platform chooses.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString QtOutside::getSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                   const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

namespace {

// Message texts carry outside text (feed values, file names, error texts): shown as typed, so markup in
// it can neither change how the box looks nor put a link in front of the user.
void showPlainly(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    // Only labels that exist by now are changed, so each box calls it after all of its texts are
    // set.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}

} // namespace

bool QtOutside::getInteger(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                           int *result)
{
    bool ok = false;
    // The step is 1. `result` is written only when the user confirms, so on cancel it keeps the
    // caller's value.
    const int chosen = QInputDialog::getInt(parent, title, label, value, min, max, 1, &ok);
    if (ok)
        *result = chosen;
    return ok;
}

bool QtOutside::getText(QWidget *parent, const QString &title, const QString &label, const QString &proposed,
                        QString *result)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (ok)
        *result = text;
    return ok;
}

namespace {
// Null until setGameStartDialog is called.
GameStartDialog gameStartDialog = nullptr;
}

void setGameStartDialog(GameStartDialog dialog)
{
    gameStartDialog = dialog;
}

bool QtOutside::askGameStart(QWidget *parent, const QString &title, SheetRange *sheets)
{
    // An unset dialog stops debug builds here; release builds answer false, the same as a cancel.
    Q_ASSERT(gameStartDialog);
    return gameStartDialog && gameStartDialog(parent, title, sheets);
}

bool QtOutside::printDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    // Accepted means the user confirmed; the printer then holds the chosen settings.
    return dialog.exec() == QDialog::Accepted;
}

bool QtOutside::pageSetupDialog(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

void QtOutside::message(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Quillbrook"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    showPlainly(box);
    box.exec();
}

bool QtOutside::confirm(QWidget *parent, const QString &question)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Quillbrook"));
    box.setText(question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // No is the default, so Return alone never confirms.
    box.setDefaultButton(QMessageBox::No);
    showPlainly(box);
    return box.exec() == QMessageBox::Yes;
}

Outside::UpgradeAnswer QtOutside::askUpgrade(QWidget *parent, const QString &title, const QString &message,
                                             const QString &explanation)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title);
    box.setText(message);
    box.setInformativeText(explanation);
    // The Ok role stands for Download and is the default button.
    QPushButton *download = box.addButton(QMessageBox::Ok);
    box.addButton(QMessageBox::Cancel);
    QPushButton *website =
        box.addButton(QCoreApplication::translate("Outside", "Go to Website"), QMessageBox::ActionRole);
    box.setDefaultButton(download);
    showPlainly(box);
    box.exec();
    // Any other outcome falls through to Cancel.
    if (box.clickedButton() == download)
        return UpgradeAnswer::Download;
    if (box.clickedButton() == website)
        return UpgradeAnswer::GoToWebsite;
    return UpgradeAnswer::Cancel;
}

void QtOutside::openUrl(const QUrl &url)
{
    // Whether the desktop could open the address is not checked.
    QDesktopServices::openUrl(url);
}

void QtOutside::beep()
{
    QApplication::beep();
}

QDateTime QtOutside::now()
{
    return QDateTime::currentDateTime();
}

void QtOutside::wait(int ms)
{
    // Sleeps the calling thread, so no events are handled while it waits.
    QThread::msleep(ulong(ms));
}

QUrl QtOutside::updateFeedUrl()
{
    // Built from the address compiled in through BuildInfo.h.
    return QUrl(QString::fromUtf8(UpdateFeedAddress));
}

QList<ScreenArea> QtOutside::screens()
{
    return systemScreens();
}
