#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstdint>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A folder on a disk with next to no room left, made one of two ways:
//  - Tmpfs: a small tmpfs mounted over the folder and filled up, a real full
//    disk (writes fail with ENOSPC, often only at the last flush); needs the
//    right to mount, which the super-user has outside most containers.
//  - SizeLimit: this process's file-size limit (RLIMIT_FSIZE), under which
//    any write past the limit fails with EFBIG exactly where a full disk
//    fails, at the write or the flush of the data past it; always available.
// Files put in before Fill() are kept; Fill(freeBytes) leaves about that
// much room (whole pages on the tmpfs). Release() gives the room back.
class FullDisk {
public:
    enum class Kind { SizeLimit, Tmpfs };

    explicit FullDisk(Kind kind) : m_kind(kind)
    {
        if (!m_dir.isValid())
            return;
        m_folder = m_dir.filePath(QStringLiteral("disk"));
        if (!QDir().mkdir(m_folder))
            return;
        if (kind == Kind::Tmpfs) {
            m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs",
                                MS_NOSUID | MS_NODEV, "size=256k,mode=0700") == 0;
            ready = m_mounted;
        } else {
            ready = ::getrlimit(RLIMIT_FSIZE, &m_oldLimit) == 0;
        }
    }
    ~FullDisk()
    {
        Release();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString Folder() const { return m_folder; }
    QString Path(const QString& name) const { return m_folder + u'/' + name; }

    // False when the room could not be taken away.
    bool Fill(std::int64_t freeBytes)
    {
        if (!ready)
            return false;
        if (m_kind == Kind::SizeLimit) {
            // Past the limit the kernel sends SIGXFSZ, which would end the
            // test; ignored, the write fails with EFBIG instead.
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = m_oldLimit;
            limit.rlim_cur = static_cast<rlim_t>(freeBytes);
            m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            return m_limited;
        }
        QFile filler(Path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) { }
        filler.close();
        return filler.resize(filler.size() - freeBytes);
    }

    void Release()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldHandler);
            m_limited = false;
        }
        if (m_mounted)
            QFile::remove(Path(QStringLiteral("filler")));
    }

    // What is in the folder besides the filler.
    QStringList Entries() const
    {
        QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

    bool ready = false;

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

inline const char* FullDiskName(FullDisk::Kind kind)
{
    return kind == FullDisk::Kind::Tmpfs ? "Tmpfs" : "SizeLimit";
}
