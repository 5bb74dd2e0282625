#include "update/HttpGet.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>

namespace {

// What the socket may hold unread; the rest waits in the system's buffers,
// and past those the server waits.
constexpr qint64 kSocketBuffer = 64 * 1024;
// A chunk's size line, extensions and all.
constexpr qint64 kMaxChunkLine = 1024;

// What a message quotes of a line of the answer.
constexpr qsizetype kMaxQuote = 200;

constexpr int kDefaultHttpPort = 80;
constexpr int kDefaultHttpsPort = 443;

bool IsInterim(int status)
{
    // 101 switches protocols, which a GET never asks for: it is an answer.
    return status >= 100 && status <= 199 && status != 101;
}

// The proxy the system names for this address, as any other program here
// would take it: https_proxy for https, http_proxy for http, none for what
// no_proxy lists nor for a loopback address. Its CONNECT names the program
// as the request does.
QNetworkProxy ProxyFor(const QUrl& url, const QByteArray& userAgent)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    QNetworkProxy proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    proxy.setRawHeader("User-Agent", userAgent);
    return proxy;
}

// The path and query as the request line carries them: never empty, and
// always from the root, even for an address with a query and no path.
QByteArray RequestTarget(const QUrl& url)
{
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return target.startsWith('/') ? target : '/' + target;
}

// The text Qt gives when the server ends TLS with its own notice, before
// the connection itself closes; a bare close gives another.
QString TlsNoticeText()
{
    return QSslSocket::tr("The TLS/SSL connection has been closed");
}

// A line of the answer as quoted: its start, with an ellipsis when it goes
// on, so a reader of the quote knows the rest is missing.
QString Quoted(const QByteArray& line, bool goesOn = false)
{
    QString quote = QString::fromLatin1(line.left(kMaxQuote));
    if (goesOn || line.size() > kMaxQuote)
        quote += QChar(0x2026);
    return quote;
}

} // namespace

HttpGet::HttpGet(const QUrl& url, qint64 maxBytes, int stallMs, const QByteArray& userAgent, Callbacks callbacks,
                 QObject* parent)
    : QObject(parent)
    , m_url(url)
    , m_maxBytes(maxBytes)
    , m_userAgent(userAgent)
    , m_callbacks(std::move(callbacks))
{
    m_stall.setSingleShot(true);
    m_stall.setInterval(stallMs);
    connect(&m_stall, &QTimer::timeout, this, [this] { Finish(End::Stalled); });
}

HttpGet::~HttpGet()
{
    Stop();
}

void HttpGet::Start()
{
    const bool https = m_url.scheme() == QStringLiteral("https");
    const QString host = m_url.host(QUrl::FullyEncoded);
    const auto port = static_cast<quint16>(m_url.port(https ? kDefaultHttpsPort : kDefaultHttpPort));
    const QByteArray target = RequestTarget(m_url);
    QByteArray hostField = host.contains(u':') ? '[' + host.toLatin1() + ']' : host.toLatin1();
    if (m_url.port() != -1)
        hostField += ':' + QByteArray::number(m_url.port());
    const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + hostField + "\r\nUser-Agent: "
        + m_userAgent + "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";

    m_socket = https ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket->setReadBufferSize(kSocketBuffer);
    m_socket->setProxy(ProxyFor(m_url, m_userAgent));
    auto send = [this, request] {
        if (!m_over)
            m_socket->write(request);
    };
    connect(m_socket, &QTcpSocket::connected, this, [this] { m_resetWatch.Watch(m_socket->socketDescriptor()); });
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpGet::ReadAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { OnClosed(m_socket->errorString()); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SslHandshakeFailedError) {
            Finish(HandshakeEnd(), m_socket->errorString());
            return;
        }
        if (error != QAbstractSocket::RemoteHostClosedError) {
            Finish(End::Failed, m_socket->errorString());
            return;
        }
        if (m_socket->errorString() == TlsNoticeText())
            m_tlsClosed = true;
        OnClosed(m_socket->errorString());
    });
    m_stall.start();
    if (auto* ssl = qobject_cast<QSslSocket*>(m_socket)) {
        // Certificates and the host name are checked as QSslSocket does by
        // default; any error ends the handshake, and the exchange with it.
        connect(ssl, &QSslSocket::encrypted, this, send);
        ssl->connectToHostEncrypted(host, port);
    } else {
        connect(m_socket, &QTcpSocket::connected, this, send);
        m_socket->connectToHost(host, port);
    }
}

HttpGet::End HttpGet::HandshakeEnd() const
{
    // A certificate that fails the checks is named as such; any other
    // handshake failure is the protocol (version, ciphers) refused by one
    // side or the other.
    const auto* ssl = qobject_cast<const QSslSocket*>(m_socket);
    return ssl && !ssl->sslHandshakeErrors().isEmpty() ? End::CertificateRefused : End::ProtocolRefused;
}

void HttpGet::Stop()
{
    if (m_over && !m_socket)
        return;
    m_over = true;
    m_stall.stop();
    if (m_socket) {
        // Closed at once, without waiting to send or read anything more.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_resetWatch.Forget();
}

void HttpGet::Finish(End end, const QString& detail)
{
    if (m_over)
        return;
    Stop();
    if (m_callbacks.end)
        m_callbacks.end(end, detail);
}

void HttpGet::ReadAvailable()
{
    while (!m_over && m_socket->bytesAvailable() > 0) {
        m_pending += m_socket->read(kSocketBuffer);
        m_stall.start();
        Consume();
        if (!m_over) {
            m_pending.remove(0, m_pos);
            m_pos = 0;
        }
    }
}

void HttpGet::OnClosed(const QString& why)
{
    if (m_over)
        return;
    ReadAvailable();
    if (m_over)
        return;
    // A body of no announced length ends where the connection does, when
    // the server closes it as it means to.
    if (m_state == State::Body && m_bodyLength < 0 && ClosedCleanly())
        Finish(End::Complete);
    else
        Finish(End::Failed, m_resetWatch.WasReset() ? QString::fromLocal8Bit(std::strerror(ECONNRESET)) : why);
}

bool HttpGet::ClosedCleanly() const
{
    const bool tls = m_url.scheme() == QStringLiteral("https");
    return !m_resetWatch.WasReset() && (!tls || m_tlsClosed);
}

qint64 HttpGet::NextLine(QByteArray& line, qint64 room, End tooLong)
{
    const qsizetype end = m_pending.indexOf('\n', m_pos);
    const qint64 length = (end < 0 ? m_pending.size() : end + 1) - m_pos;
    if (length > room) {
        Finish(tooLong, Quoted(m_pending.mid(m_pos, qMin<qint64>(length, kMaxQuote)), true));
        return -1;
    }
    if (end < 0)
        return -1;
    line = m_pending.mid(m_pos, end - m_pos);
    m_pos = end + 1;
    if (line.endsWith('\r'))
        line.chop(1);
    return length;
}

bool HttpGet::NextHeadLine(QByteArray& line)
{
    const qint64 length = NextLine(line, m_maxBytes - m_headBytes, End::HeadTooLarge);
    if (length < 0)
        return false;
    m_headBytes += length;
    return true;
}

void HttpGet::Consume()
{
    QByteArray line;
    while (!m_over) {
        switch (m_state) {
        case State::Status:
            if (!NextHeadLine(line) || !OnStatusLine(line))
                return;
            m_state = State::Fields;
            break;
        case State::Fields:
            if (!NextHeadLine(line))
                return;
            if (line.isEmpty())
                OnHeadComplete();
            else if (!OnFieldLine(line))
                return;
            break;
        case State::Body: {
            const qint64 available = m_pending.size() - m_pos;
            if (available == 0)
                return;
            TakeBody(m_bodyLength < 0 ? available : qMin(available, m_bodyLength - m_body.size()));
            if (!m_over && m_body.size() == m_bodyLength)
                Finish(End::Complete);
            break;
        }
        case State::ChunkSize: {
            if (NextLine(line, kMaxChunkLine, End::Unreadable) < 0)
                return;
            bool ok = false;
            const qsizetype extension = line.indexOf(';');
            const QByteArray size = (extension < 0 ? line : line.left(extension)).trimmed();
            m_chunkLeft = size.toLongLong(&ok, 16);
            if (!ok || m_chunkLeft < 0 || size.startsWith('-') || size.startsWith('+')) {
                Finish(End::Unreadable, Quoted(line));
                return;
            }
            if (m_chunkLeft > m_maxBytes - m_body.size()) {
                Finish(End::BodyTooLarge);
                return;
            }
            m_state = m_chunkLeft == 0 ? State::Trailer : State::ChunkData;
            break;
        }
        case State::ChunkData: {
            const qint64 available = qMin<qint64>(m_pending.size() - m_pos, m_chunkLeft);
            if (available == 0)
                return;
            TakeBody(available);
            m_chunkLeft -= available;
            if (m_chunkLeft == 0)
                m_state = State::ChunkEnd;
            break;
        }
        case State::ChunkEnd:
            if (NextLine(line, 2, End::Unreadable) < 0)
                return;
            if (!line.isEmpty()) {
                Finish(End::Unreadable, QString::fromLatin1(line));
                return;
            }
            m_state = State::ChunkSize;
            break;
        case State::Trailer:
            // Fields after the last chunk count as the head's.
            if (!NextHeadLine(line))
                return;
            if (line.isEmpty())
                Finish(End::Complete);
            break;
        }
    }
}

bool HttpGet::OnStatusLine(const QByteArray& line)
{
    static const QRegularExpression statusLine(QStringLiteral("^HTTP/(\\d\\.\\d) (\\d{3})(?: (.*))?$"));
    const QString text = QString::fromLatin1(line);
    const QRegularExpressionMatch match = statusLine.match(text);
    const int status = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (status < 100 || status > 599) {
        Finish(End::Unreadable, text);
        return false;
    }
    m_head = HttpHead{status, line, match.captured(3), {}, match.captured(1).toLatin1()};
    return true;
}

bool HttpGet::OnFieldLine(const QByteArray& line)
{
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A field folded onto the next line.
        if (m_head.fields.isEmpty()) {
            Finish(End::Unreadable, Quoted(line));
            return false;
        }
        m_head.fields.last().second += ' ' + line.trimmed();
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = colon > 0 ? line.left(colon).toLower() : QByteArray();
    if (name.isEmpty() || name.contains(' ') || name.contains('\t')) {
        Finish(End::Unreadable, Quoted(line));
        return false;
    }
    m_head.fields.append({name, line.mid(colon + 1).trimmed()});
    return true;
}

void HttpGet::OnHeadComplete()
{
    if (IsInterim(m_head.status)) {
        m_head = {};
        m_state = State::Status;
        return;
    }
    const HttpFraming framing = FrameAnswer(m_head);
    m_bodyLength = framing.kind == HttpFraming::Kind::Length ? framing.length : -1;
    m_state = framing.kind == HttpFraming::Kind::Chunked ? State::ChunkSize : State::Body;
    // The caller acts on the status first: what follows only matters for a
    // body it wants.
    if (m_callbacks.head)
        m_callbacks.head(m_head);
    if (m_over)
        return;
    switch (framing.kind) {
    case HttpFraming::Kind::NoBody:
        Finish(End::Complete);
        return;
    case HttpFraming::Kind::Unframed:
        Finish(End::Unframed, framing.detail);
        return;
    case HttpFraming::Kind::UnsupportedCoding:
        Finish(End::Coded, framing.detail);
        return;
    case HttpFraming::Kind::BadLength:
        Finish(End::Unreadable, framing.detail);
        return;
    case HttpFraming::Kind::Length:
    case HttpFraming::Kind::Chunked:
    case HttpFraming::Kind::UntilClose:
        break;
    }
    const QByteArray encoding = m_head.Field("content-encoding").toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        Finish(End::Encoded);
    else if (m_bodyLength > m_maxBytes)
        Finish(End::BodyTooLarge);
    else if (m_bodyLength == 0)
        Finish(End::Complete);
    else if (m_callbacks.progress)
        m_callbacks.progress(0, m_bodyLength);
}

void HttpGet::TakeBody(qint64 count)
{
    if (m_body.size() + count > m_maxBytes) {
        Finish(End::BodyTooLarge);
        return;
    }
    m_body.append(m_pending.constData() + m_pos, count);
    m_pos += count;
    if (m_callbacks.progress)
        m_callbacks.progress(m_body.size(), m_bodyLength);
}
