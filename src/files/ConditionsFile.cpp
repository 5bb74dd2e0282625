/*
 * Reads, writes and names conditions files: reading takes size-capped text lines and passes them
 * to the line parser, writing turns a record into lines for the whole-file writer.
 */
#include "files/ConditionsFile.h"

#include <QFileInfo>

ConditionsFileRead ReadConditionsFile(const QString& path)
{
    ConditionsFileRead result;
    const TextFileRead file = ReadTextFileLines(path, kConditionsFileMaxBytes);
    result.file = file.status;
    result.errorCode = file.errorCode;
    // A file that could not be had leaves the parse at its defaults, which Ok() never looks at.
    if (file.status == TextFileRead::Status::Ok)
        result.parse = ParseConditionsLines(file.lines);
    return result;
}

TextFileWrite WriteConditionsFile(const QString& path, const ConditionsRecord& record)
{
    return WriteTextFileLines(path, ConditionsFileLines(record));
}

QString ConditionsShownName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype point = name.lastIndexOf(u'.');
    // A point at 0 (leading) or -1 (none) keeps the whole name; "a.b.txt" gives "a.b".
    return point <= 0 ? name : name.left(point);
}
