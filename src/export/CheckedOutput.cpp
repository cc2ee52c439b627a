/*
 * Loops each block into the file until all is written, flagging the first write that returns
 * nothing.
 */
#include "export/CheckedOutput.h"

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
