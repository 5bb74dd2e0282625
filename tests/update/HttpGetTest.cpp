/*
 * Checks that HttpGet ends each exchange exactly once with the right End value, and keeps only the
 * body bytes that were framed and within the cap. RawAnswerServer listens on a loopback port,
 * waits for a whole request head, writes fixed bytes, then closes or resets the connection. Fetch
 * pairs one such server with Get, which runs an HttpGet and pumps the event loop until the end
 * callback fires or 5 s pass. The table test runs every answer with a 160-byte cap, and the TLS
 * test compares a close with notice against a bare drop from LocalTlsServer.
 */
#include "LocalTlsServer.h"

#include "update/HttpGet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

#include <sys/socket.h>

namespace {

// How the server ends the connection after its answer.
enum class Closing { Close, Reset };

// Answers each request with the same bytes, whatever they hold, then closes
// or resets the connection.
class RawAnswerServer : public QObject {
public:
    explicit RawAnswerServer(QByteArray answer, Closing closing = Closing::Close)
        : m_answer(std::move(answer))
    {
        // Port 0 lets the system pick a free port, and Url reads it back through serverPort, so
        // the test never depends on a fixed port.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this, closing] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Parenting each socket to the server ties its lifetime to RawAnswerServer, so
                // sockets are destroyed when Fetch's server goes out of scope.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, closing] {
                    m_request += socket->readAll();
                    // A request may arrive over several reads, so bytes are collected in m_request
                    // and the answer goes out only once the blank line ending the head has been
                    // seen.
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    socket->write(m_answer);
                    if (closing == Closing::Close) {
                        // disconnectFromHost writes out any pending bytes before it closes, so the
                        // client gets the whole answer followed by an orderly end.
                        socket->disconnectFromHost();
                        return;
                    }
                    // Once the answer is on its way, a close that drops the
                    // connection instead of ending it.
                    socket->flush();
                    // The 50 ms delay gives the flushed answer time to reach the client first, so
                    // the client sees the full answer and then the reset.
                    QTimer::singleShot(50, socket, [socket] {
                        // A linger of on with zero seconds makes the close send a reset instead of
                        // a normal end of stream.
                        const linger drop {1, 0};
                        ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &drop,
                                     sizeof drop);
                        socket->abort();
                    });
                });
            }
        });
    }

    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/feed.xml").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    QByteArray m_answer;
    QByteArray m_request;
};

struct Outcome {
    HttpGet::End end;
    QByteArray body;
};

std::optional<Outcome> Get(const QUrl& url, qint64 maxBytes)
{
    std::optional<Outcome> outcome;
    HttpGet* get = nullptr;
    HttpGet::Callbacks callbacks;
    callbacks.end = [&](HttpGet::End end, const QString&) { outcome = Outcome{end, get->Body()}; };
    HttpGet request(url, maxBytes, 5000, "OrbivelleTest", callbacks, nullptr);
    get = &request;
    request.Start();
    QElapsedTimer clock;
    clock.start();
    // Each pass blocks up to 50 ms for events, and after 5 s the loop gives up with outcome still
    // empty, which the tests report as no end.
    while (!outcome && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return outcome;
}

std::optional<Outcome> Fetch(const QByteArray& answer, qint64 maxBytes, Closing closing = Closing::Close)
{
    RawAnswerServer server(answer, closing);
    // The server lives only for this call, so the whole exchange has to finish inside Get.
    return Get(server.Url(), maxBytes);
}

struct AnswerCase {
    const char* name;
    QByteArray answer;
    HttpGet::End end;
    QByteArray body; // checked when the exchange is complete
    // Only the reset cases set this; every other case ends with an orderly close.
    Closing closing = Closing::Close;
};

// Answers a server may send, well formed or not: each ends once, as what it
// is, and a body is taken only as far as it was announced and within the cap.
TEST(HttpGetTest, EachAnswerEndsAsWhatItIs)
{
    using End = HttpGet::End;
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n";
    const QByteArray chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Worked against the 160-byte cap: two chunks of 0x60 bytes are 192, past 160, so the result
    // is BodyTooLarge. 7fffffffffffffff is the largest signed 64-bit value, so it still parses and
    // fails on size, while eighteen f digits overflow and are Unreadable. A 200-byte field pushes
    // the head past 160, so the result is HeadTooLarge.
    const AnswerCase cases[] = {
        {"length", head + "Content-Length: 5\r\n\r\nhello and more", End::Complete, "hello"},
        {"until close", head + "\r\nhello", End::Complete, "hello"},
        {"chunked", chunked + "3\r\nhel\r\n2;ext=1\r\nlo\r\n0\r\nTrailer: x\r\n\r\n", End::Complete, "hello"},
        {"interim first", "HTTP/1.1 100 Continue\r\n\r\n" + head + "Content-Length: 2\r\n\r\nok", End::Complete,
         "ok"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", End::Complete, ""},
        {"chunk size at the integer limit", chunked + "1\r\na\r\n7fffffffffffffff\r\nxx", End::BodyTooLarge, {}},
        {"chunk size past the integer limit", chunked + "ffffffffffffffffff\r\nxx", End::Unreadable, {}},
        {"negative chunk size", chunked + "-5\r\nxx", End::Unreadable, {}},
        {"chunk without its line end", chunked + "2\r\nokXY0\r\n\r\n", End::Unreadable, {}},
        {"chunks past the cap", chunked + "60\r\n" + QByteArray(96, 'a') + "\r\n60\r\n" + QByteArray(96, 'b'),
         End::BodyTooLarge, {}},
        {"length past the cap", head + "Content-Length: 1000\r\n\r\nx", End::BodyTooLarge, {}},
        {"negative length", head + "Content-Length: -1\r\n\r\nx", End::Unreadable, {}},
        {"length cut short", head + "Content-Length: 10\r\n\r\nhello", End::Failed, {}},
        {"compressed", head + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\nxx", End::Encoded, {}},
        {"not http", "SSH-2.0-OpenSSH_9.2\r\n\r\n", End::Unreadable, {}},
        {"field without a name", head + ": x\r\n\r\n", End::Unreadable, {}},
        {"head past the cap", head + "X-Long: " + QByteArray(200, 'h') + "\r\n\r\n", End::HeadTooLarge, {}},
        // Where the body ends, as HTTP/1.1 reads the head.
        {"the same length listed twice", head + "Content-Length: 5, 5\r\n\r\nhello and more", End::Complete,
         "hello"},
        {"the same length on two lines", head + "Content-Length: 5\r\nContent-Length: 005\r\n\r\nhello!",
         End::Complete, "hello"},
        {"lengths that differ", head + "Content-Length: 5\r\nContent-Length: 7\r\n\r\nhello, w", End::Unframed,
         {}},
        {"lengths that differ in one list", head + "Content-Length: 5, 7\r\n\r\nhello, w", End::Unframed, {}},
        {"length past the integer limit", head + "Content-Length: 99999999999999999999\r\n\r\nx", End::BodyTooLarge,
         {}},
        {"length with a sign", head + "Content-Length: +5\r\n\r\nhello", End::Unreadable, {}},
        {"coding over a length", chunked.chopped(2) + "Content-Length: 1000\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         End::Complete, "hello"},
        {"chunked in capitals after an empty element",
         head + "Transfer-Encoding: , CHUNKED\r\n\r\n5\r\nhello\r\n0\r\n\r\n", End::Complete, "hello"},
        {"chunked, then a second coding on its own line",
         chunked.chopped(2) + "Transfer-Encoding: gzip\r\n\r\n5\r\nhello\r\n0\r\n\r\n", End::Coded, {}},
        {"a coding before chunked", head + "Transfer-Encoding: gzip, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         End::Coded, {}},
        {"identity coding", head + "Transfer-Encoding: identity\r\n\r\nhello", End::Coded, {}},
        {"coding in an HTTP/1.0 answer",
         "HTTP/1.0 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", End::Unframed, {}},
        {"no content announcing a length", "HTTP/1.1 204 No Content\r\nContent-Length: 1000\r\n\r\n", End::Complete,
         ""},
        {"not modified announcing a length", "HTTP/1.1 304 Not Modified\r\nContent-Length: 50\r\n\r\n",
         End::Complete, ""},
        {"folded line straight after the status line", "HTTP/1.1 200 OK\r\n Content-Length: 2\r\n\r\nok",
         End::Unreadable, {}},
        {"folded line continuing a field", head + "X-Note: a\r\n\tb\r\nContent-Length: 2\r\n\r\nok", End::Complete,
         "ok"},
        {"until a reset", head + "\r\nhello", End::Failed, {}, Closing::Reset},
        {"length then a reset", head + "Content-Length: 5\r\n\r\nhello", End::Complete, "hello", Closing::Reset},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same 160 is the cap that the numbers in the cases are measured against, for both the
        // head and the body.
        const std::optional<Outcome> outcome = Fetch(c.answer, 160, c.closing);
        ASSERT_TRUE(outcome.has_value()) << "no end within 5 s";
        // Comparing as int lets gtest print both values without a printer for End.
        EXPECT_EQ(int(outcome->end), int(c.end));
        // The body is compared only for Complete, because the other cases give {} as a
        // placeholder.
        if (c.end == End::Complete) {
            EXPECT_EQ(outcome->body, c.body);
        }
    }
}

// Over TLS a body of no announced length is whole only when the server says
// so inside TLS before it closes; a bare close may be anyone's.
TEST(HttpGetTest, OverTlsABodyUntilTheCloseNeedsTheServersNotice)
{
    const ScopedTlsTrust trust;
    const struct {
        LocalTlsServer::Ending ending;
        HttpGet::End end;
    } cases[] = {
        {LocalTlsServer::Ending::Notice, HttpGet::End::Complete},
        {LocalTlsServer::Ending::Drop, HttpGet::End::Failed},
    };
    for (const auto& c : cases) {
        // The enum is cast to int so the trace can print it.
        SCOPED_TRACE(int(c.ending));
        // The answer has no Content-Length, so the body can end only at the close, and the two
        // cases differ only in how the connection ends.
        LocalTlsServer server("HTTP/1.1 200 OK\r\n\r\nhello", c.ending);
        const std::optional<Outcome> outcome = Get(server.Url("/feed.xml"), 160);
        ASSERT_TRUE(outcome.has_value()) << "no end within 5 s";
        EXPECT_EQ(int(outcome->end), int(c.end));
        if (c.end == HttpGet::End::Complete) {
            EXPECT_EQ(outcome->body, "hello");
        }
    }
}

} // namespace
