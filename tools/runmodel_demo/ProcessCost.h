#pragma once

// What this process has spent so far, for the cost tools.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/resource.h>

// User + system CPU time of every thread, in seconds.
inline double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The process's peak (VmHWM) or present (VmRSS) resident memory in
// megabytes, from /proc.
inline double MemoryMegabytes(const QByteArray& field = "VmHWM:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1.0;
}
