#pragma once

#include "update/HttpFraming.h"
#include "update/ResetWatch.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// One GET over HTTP/1.1 (https or http) on a connection of its own, through
// the proxy the system names for the address's scheme, read on the thread
// that made it as the bytes come, within bounds: the status line and header
// fields together (those of interim answers included) hold at most
// maxBytes, and so does the body. The socket's own buffer is bounded too, so
// a server sending faster than it is read is held back by the connection
// itself. Stop() closes the connection at once; nothing is read after it
// and no callback comes.
//
// Not QNetworkAccessManager: it reads a header on its own thread without any
// bound, byte by byte, and a server that keeps sending header lines keeps
// that thread reading, so an abort never reaches it and the connection is
// read until the program quits (and quitting waits seconds for the thread).
class HttpGet : public QObject {
public:
    enum class End {
        Complete,      // the whole body is read
        BodyTooLarge,  // the body is, or is announced, larger than the cap
        HeadTooLarge,  // the status line and fields are larger than the cap
        Unreadable,    // not an HTTP answer; `detail` quotes what came, an ellipsis ending a line cut short
        Unframed,      // where the body ends cannot be told; `detail` quotes the fields
        Coded,         // a transfer coding that is not read; `detail` names it
        Encoded,       // the body is compressed or transformed, which was not asked for
        Stalled,       // nothing came for the stall time
        Failed,        // the connection failed or closed early; `detail` says how
        CertificateRefused, // the server's certificate failed the checks; `detail` says how
        ProtocolRefused,    // no secure connection could be agreed on; `detail` says why
    };
    struct Callbacks {
        // The final answer's head (interim 1xx answers are passed over);
        // the callee may Stop() here.
        std::function<void(const HttpHead&)> head;
        // Body bytes read, and the announced total or -1.
        std::function<void(qint64 received, qint64 total)> progress;
        // How the exchange ended; once, unless it was stopped first.
        std::function<void(End, const QString& detail)> end;
    };

    HttpGet(const QUrl& url, qint64 maxBytes, int stallMs, const QByteArray& userAgent, Callbacks callbacks,
            QObject* parent);
    ~HttpGet() override;

    void Start();
    void Stop();

    const QByteArray& Body() const { return m_body; }

private:
    enum class State { Status, Fields, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    void ReadAvailable();
    void Consume();
    // The next whole line, without its ending, and the bytes it took; -1
    // while none has come, or when it would be longer than `room` (which
    // ends the exchange with `tooLong`).
    qint64 NextLine(QByteArray& line, qint64 room, End tooLong);
    // A line of the head, counted against the cap.
    bool NextHeadLine(QByteArray& line);
    bool OnStatusLine(const QByteArray& line);
    bool OnFieldLine(const QByteArray& line);
    void OnHeadComplete();
    void TakeBody(qint64 count);
    void OnClosed(const QString& why);
    // Whether the connection ended as a body that runs to the close may:
    // not reset, and over TLS closed by the server's own notice.
    bool ClosedCleanly() const;
    // How a failed TLS handshake ends the exchange.
    End HandshakeEnd() const;
    void Finish(End end, const QString& detail = {});

    const QUrl m_url;
    const qint64 m_maxBytes;
    const QByteArray m_userAgent;
    const Callbacks m_callbacks;
    QTcpSocket* m_socket = nullptr;
    QTimer m_stall;
    State m_state = State::Status;
    QByteArray m_pending; // read from the socket; taken up to m_pos
    qsizetype m_pos = 0;
    qint64 m_headBytes = 0;
    HttpHead m_head;
    qint64 m_bodyLength = -1; // announced; -1: until the server closes, or chunked
    bool m_tlsClosed = false; // the server said, inside TLS, that it closes
    ResetWatch m_resetWatch;
    qint64 m_chunkLeft = 0;
    QByteArray m_body;
    bool m_over = false;
};
