#include "update/HttpGet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers each request with the same bytes, whatever they hold, then closes.
class RawAnswerServer : public QObject {
public:
    explicit RawAnswerServer(QByteArray answer)
        : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    socket->write(m_answer);
                    socket->disconnectFromHost();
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

std::optional<Outcome> Fetch(const QByteArray& answer, qint64 maxBytes)
{
    RawAnswerServer server(answer);
    std::optional<Outcome> outcome;
    HttpGet* get = nullptr;
    HttpGet::Callbacks callbacks;
    callbacks.end = [&](HttpGet::End end, const QString&) { outcome = Outcome{end, get->Body()}; };
    HttpGet request(server.Url(), maxBytes, 5000, "OrbivelleTest", callbacks, nullptr);
    get = &request;
    request.Start();
    QElapsedTimer clock;
    clock.start();
    while (!outcome && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return outcome;
}

struct AnswerCase {
    const char* name;
    QByteArray answer;
    HttpGet::End end;
    QByteArray body; // checked when the exchange is complete
};

// Answers a server may send, well formed or not: each ends once, as what it
// is, and a body is taken only as far as it was announced and within the cap.
TEST(HttpGetTest, EachAnswerEndsAsWhatItIs)
{
    using End = HttpGet::End;
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n";
    const QByteArray chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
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
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Outcome> outcome = Fetch(c.answer, 160);
        ASSERT_TRUE(outcome.has_value()) << "no end within 5 s";
        EXPECT_EQ(int(outcome->end), int(c.end));
        if (c.end == End::Complete)
            EXPECT_EQ(outcome->body, c.body);
    }
}

} // namespace
