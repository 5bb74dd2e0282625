/*
 * Two file helpers for the script tests: WriteScript writes a file and makes it executable by its
 * owner, and ReadAll returns a file's bytes, or an empty array when it cannot be opened.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Stand-ins for the commands the scripts call: small shell scripts.
inline bool WriteScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
