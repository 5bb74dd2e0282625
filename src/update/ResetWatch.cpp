#include "update/ResetWatch.h"

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

void ResetWatch::Watch(qintptr descriptor)
{
#if defined(Q_OS_LINUX)
    if (m_descriptor < 0 && descriptor >= 0)
        m_descriptor = ::fcntl(static_cast<int>(descriptor), F_DUPFD_CLOEXEC, 0);
#else
    Q_UNUSED(descriptor);
#endif
}

void ResetWatch::Forget()
{
#if defined(Q_OS_LINUX)
    if (m_descriptor >= 0)
        ::close(m_descriptor);
#endif
    m_descriptor = -1;
}

bool ResetWatch::WasReset() const
{
#if defined(Q_OS_LINUX)
    // Closed by the peer, the connection waits for this side to close too;
    // reset, it is gone already.
    tcp_info info {};
    socklen_t size = sizeof info;
    return m_descriptor >= 0 && ::getsockopt(m_descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) == 0
        && info.tcpi_state == TCP_CLOSE;
#else
    return false;
#endif
}
