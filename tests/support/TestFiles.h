#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Writes text as it stands, so hand-written files reach the reader unchanged.
inline void WriteRawFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

inline QByteArray ReadRawFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray JoinLines(const QStringList& lines, const char* terminator = "\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + terminator;
    return bytes;
}

// A folder "locked" made in parent, holding one file with old contents, that
// nobody may write into while the object lives: read-only for an ordinary
// user, immutable for the super-user (who ignores permissions). locked is
// false where neither can be had.
class LockedFolder {
public:
    LockedFolder(const QString& parent, const QString& fileName, const QByteArray& oldContents)
        : m_path(parent + QStringLiteral("/locked")), filePath(m_path + u'/' + fileName)
    {
        if (!QDir().mkdir(m_path))
            return;
        WriteRawFile(filePath, oldContents);
        const QString& path = m_path;
        if (::geteuid() != 0) {
            locked = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        locked = SetImmutable(true);
    }
    ~LockedFolder() { Unlock(); }
    void Unlock()
    {
        if (!locked)
            return;
        if (::geteuid() != 0)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            SetImmutable(false);
        locked = false;
    }

private:
    QString m_path;

public:
    const QString filePath;
    bool locked = false;

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
};
