#pragma once
// A PDF written whole or not at all: only over a regular file (or nothing), written beside it under a
// temporary name and renamed over it once complete, and never committed after a write that fell short.

#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

// Passes a PDF writer's output on to the file and notices a write that falls short. A file reports no
// error for a short write (a disk that fills up midway), and the PDF writer silently stops writing after
// one, so without this a cut-off file would be committed as complete.
class CheckedOutput : public QIODevice
{
public:
    explicit CheckedOutput(QFileDevice &file) : file(file) { open(QIODevice::WriteOnly); }
    bool failed() const { return fellShort || file.error() != QFileDevice::NoError; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    QFileDevice &file;
    bool fellShort = false;
};

class PdfFile
{
public:
    // Opens `path` for a PDF titled `title`, made by this version of Quillbrook.
    PdfFile(const QString &path, const QString &title);
    Q_DISABLE_COPY_MOVE(PdfFile)

    // Why the file cannot be written at all (ending in a full stop); empty when the writer may start.
    QString problem() const { return openProblem; }
    QPdfWriter &writer() { return pdf; }
    // A write fell short: the file is not whole.
    bool failed() const { return output.failed(); }
    // Puts the file in place once all of it reached the disk, after the painter has ended; false otherwise,
    // with `why`.
    bool commit(QString *why);

private:
    QSaveFile file;
    CheckedOutput output;
    QPdfWriter pdf;
    QString openProblem;
};
