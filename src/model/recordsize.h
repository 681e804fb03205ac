// SPDX-License-Identifier: MIT
#pragma once
// A file that is not one record long, in words: the editor's questions and
// error boxes and every ovik-tool command say it alike.
#include <QString>

// "191,481": a byte count with its digits grouped in threes.
QString byteCountText(qint64 bytes);
// "1 byte", "191,480 bytes".
QString bytesText(qint64 bytes);

// What a file of fileSize bytes named fileName is against the record:
// longer:  "long.zdv is 191,481 bytes; an adventure is 191,480: the 1 byte
//           after it will not be kept"
// shorter: "Read beyond end of file: short.zdv is 191,479 bytes; an adventure
//           is 191,480" (the error a failed read gives)
// exactly one record, or a size not known (negative): empty.
// Without a closing full stop, as the texts of FileResult.
QString recordSizeText(const QString &fileName, qint64 fileSize);
