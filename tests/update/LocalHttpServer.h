#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

// A tiny HTTP/1.1 responder on a loopback address (127.0.0.1 unless told)
// for the updater's tests: each path has a canned answer; unknown paths get
// 404. Nothing leaves the machine. It runs on the test's event loop.
class LocalHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body {};
        QByteArray headers {};    // extra header lines, each ending in "\r\n"
        bool announceLength = true;
        bool stall = false;       // read the request, never answer
        int trickleMs = 0;        // above 0: no length, the body one byte at a time, this often, without end
        QByteArray reason = "Canned";
    };

    explicit LocalHttpServer(const QHostAddress& address = QHostAddress::LocalHost)
    {
        m_server.listen(address, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                Serve(socket);
            }
        });
    }

    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3")
                        .arg(m_server.serverAddress().toString())
                        .arg(m_server.serverPort())
                        .arg(path));
    }
    QByteArray Port() const { return QByteArray::number(m_server.serverPort()); }

    QHash<QString, Answer> answers;
    QStringList requested;
    QByteArrayList heads; // each request's line and fields, as they came
    // Connections accepted so far, whether or not a request came, and those
    // of them since closed.
    int connections = 0;
    int closed = 0;

private:
    void Serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
            heads << request->left(request->indexOf("\r\n\r\n") + 2);
            request->clear();
            requested << path;
            const Answer answer = answers.value(path, Answer{.status = 404, .body = "no such page"});
            if (answer.stall)
                return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status).rightJustified(3, '0') + " "
                + answer.reason + "\r\n"
                + "Connection: close\r\nContent-Type: application/xml\r\n" + answer.headers;
            if (answer.trickleMs > 0) {
                Trickle(socket, reply + "\r\n<", answer.trickleMs);
                return;
            }
            if (answer.announceLength)
                reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            reply += "\r\n" + answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    // An answer without a length whose body never ends: one byte now and
    // then, the connection kept open.
    static void Trickle(QTcpSocket* socket, const QByteArray& start, int intervalMs)
    {
        socket->write(start);
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(intervalMs);
    }

    QTcpServer m_server;
};

// A server on its own thread, as a real one would be, so it never waits for
// the test's event loop: it answers one request with `head`, then `piece`
// again and again, sent as fast as the client takes it (or one piece every
// `intervalMs` at most), and keeps the connection open. By default the answer is a 200 whose chunked body has no
// length and no end. It stops sending after `limit` bytes so a client that
// takes everything cannot exhaust the machine.
class EndlessStreamServer {
public:
    static QByteArray ChunkedHead()
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nTransfer-Encoding: chunked\r\n\r\n";
    }
    static QByteArray Chunk()
    {
        const QByteArray data(64 * 1024, 'x');
        return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
    }

    explicit EndlessStreamServer(qint64 limit, const QByteArray& head = ChunkedHead(),
                                 const QByteArray& piece = Chunk(), int intervalMs = 0)
        : m_limit(limit)
        , m_head(head)
        , m_piece(piece)
        , m_interval(intervalMs)
    {
        std::promise<quint16> port;
        std::future<quint16> listening = port.get_future();
        m_thread = std::thread([this, &port] { Run(port); });
        m_port = listening.get();
    }

    ~EndlessStreamServer()
    {
        m_stop = true;
        m_thread.join();
    }

    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    // Body bytes the client has taken so far.
    qint64 Sent() const { return m_sent; }
    // Blocks the calling thread until the client stops taking bytes or has
    // taken them all, whichever comes first.
    void WaitUntilHeldBack() const
    {
        while (!m_heldBack && !m_done)
            std::this_thread::yield();
    }
    // Whether the client has closed the connection.
    bool ClientClosed() const { return m_clientClosed; }

private:
    void Run(std::promise<quint16>& port)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port.set_value(server.serverPort());
        while (!m_stop && !server.waitForNewConnection(20)) { }
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        if (!socket)
            return;
        QByteArray request;
        while (!m_stop && !request.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState) {
            socket->waitForReadyRead(20);
            request += socket->readAll();
        }
        socket->write(m_head);
        int idle = 0;
        auto next = std::chrono::steady_clock::now();
        while (!m_stop && m_sent < m_limit && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->bytesToWrite() == 0) {
                if (std::chrono::steady_clock::now() < next) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                socket->write(m_piece);
                m_sent += m_piece.size();
                next += std::chrono::milliseconds(m_interval);
            }
            // Half a second without a byte taken: the client holds back.
            idle = socket->waitForBytesWritten(20) ? 0 : idle + 1;
            if (idle >= 25)
                m_heldBack = true;
        }
        m_done = true;
        while (!m_stop && socket->state() == QAbstractSocket::ConnectedState) {
            socket->waitForReadyRead(20);
            socket->readAll();
        }
        m_clientClosed = socket->state() != QAbstractSocket::ConnectedState;
    }

    const qint64 m_limit;
    const QByteArray m_head;
    const QByteArray m_piece;
    const int m_interval;
    std::thread m_thread;
    quint16 m_port = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_sent = 0;
    std::atomic<bool> m_clientClosed = false;
    std::atomic<bool> m_heldBack = false;
    std::atomic<bool> m_done = false;
};
