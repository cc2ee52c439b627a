#pragma once

#include <QFileDevice>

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
