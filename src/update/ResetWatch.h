#pragma once

#include <QtGlobal>

// Tells whether a TCP connection was reset by its peer or closed by it.
// Qt reads a reset as an ordinary close and lets the socket's descriptor go
// at once, so a second descriptor of the connection is kept here to ask how
// it ended; it keeps the connection itself open until Forget(). Where the
// system cannot tell, no connection is ever seen as reset.
class ResetWatch {
public:
    ResetWatch() = default;
    ~ResetWatch() { Forget(); }
    ResetWatch(const ResetWatch&) = delete;
    ResetWatch& operator=(const ResetWatch&) = delete;

    // Starts watching the connection of this descriptor, once.
    void Watch(qintptr descriptor);
    // Lets the connection go; its last descriptor closes it.
    void Forget();
    bool WasReset() const;

private:
    int m_descriptor = -1;
};
