/*
 * Writes a PDF through a checked output into a save file that takes its real name only when
 * committed.
 */
#include "export/PdfFile.h"

#include "BuildInfo.h"
#include "prefs/SaveFile.h"

qint64 CheckedOutput::writeData(const char *data, qint64 length)
{
    for (qint64 done = 0; done < length;) {
        const qint64 written = file.write(data + done, length - done);
        if (written <= 0) {
            fellShort = true;
            return -1;
        }
        done += written;
    }
    return length;
}

PdfFile::PdfFile(const QString &path, const QString &title) : file(path), output(file), pdf(&output)
{
    // A refusal to replace the path is checked before opening; the open error then ends in a full
    // stop.
    openProblem = replaceRefusal(path);
    if (openProblem.isEmpty() && !file.open(QIODevice::WriteOnly))
        openProblem = file.errorString() + u'.';
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Quillbrook %1").arg(QLatin1String(ShortVersion)));
}

bool PdfFile::commit(QString *why)
{
    // After a short write the partial file is never put in place.
    if (failed()) {
        *why = incompleteWriteReason();
        return false;
    }
    // The end of the PDF may still sit in the file's buffer: it must reach the disk too.
    return commitWhole(file, why);
}
