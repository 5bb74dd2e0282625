#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// Servers on 127.0.0.1 that refuse the secure connection the updater asks
// for. Nothing leaves the machine; they run on the test's event loop.

// Answers the first bytes of a connection (the client's hello) with `reply`,
// then closes: a TLS alert stands for a server that refuses the protocol.
class FirstBytesServer : public QObject {
public:
    explicit FirstBytesServer(QByteArray reply)
        : m_reply(std::move(reply))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write(m_reply);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    // A fatal alert of the record layer: "protocol version" or "handshake
    // failure".
    static QByteArray Alert(char description) { return QByteArray("\x15\x03\x03\x00\x02\x02", 6) + description; }
    static constexpr char kProtocolVersion = 70;
    static constexpr char kHandshakeFailure = 40;

    QUrl Url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/feed.xml").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    QByteArray m_reply;
};

// A TLS server whose certificate nothing trusts: made for 127.0.0.1 by
// itself. The key is for these tests alone.
class UntrustedCertificateServer : public QObject {
public:
    UntrustedCertificateServer()
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(kCertificate));
        config.setPrivateKey(QSslKey(kKey, QSsl::Rsa));
        m_server.setSslConfiguration(config);
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                socket->setParent(this);
        });
    }

    QUrl Url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/feed.xml").arg(m_server.serverPort())); }

private:
    static constexpr const char* kCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDGjCCAgKgAwIBAgIUMU8RfBwC5pg3jdfflN4vWyNM0ZswDQYJKoZIhvcNAQEL\n"
    "BQAwFDESMBAGA1UEAwwJMTI3LjAuMC4xMB4XDTI2MTIxMzE1MzkwOFoXDTM2MTIx\n"
    "MDE1MzkwOFowFDESMBAGA1UEAwwJMTI3LjAuMC4xMIIBIjANBgkqhkiG9w0BAQEF\n"
    "AAOCAQ8AMIIBCgKCAQEA24yqNpi73n0cJZWX7VVBO9uNhhKZz1kHNZR4Lw7ZrrJ/\n"
    "UgQf/XWM8QyaKMFjjPfk/k26hMFPY0lHu5m9mj3TR/m05cFv2n6I2ENd/dK4szQB\n"
    "O3Xf83YkYU5RlVPLbh3FExX5G5PBAxY8KHWqB3kIvX5amMWsskfyb6bL48sIIiXR\n"
    "tM/KlsmkfEUzVshc0By/+TTKA76o1BhsQ+5U239qZ9rPvQSMvkg0HajP71tg2qHJ\n"
    "53h9qIUfEPkkloeosTOaE129NLtBxEMiti8qW9OoHFhUZDaH8sgTT+jibvvT+sCz\n"
    "vm6/WJQwZGUGWf0PWmHZStJ6JoC2+jLMaVy4B38llwIDAQABo2QwYjAdBgNVHQ4E\n"
    "FgQU5x6bZDwRyvwjbztM3dcI6qLTqkowHwYDVR0jBBgwFoAU5x6bZDwRyvwjbztM\n"
    "3dcI6qLTqkowDwYDVR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMA0GCSqG\n"
    "SIb3DQEBCwUAA4IBAQB4KZAiAfJlaxcG0BvY3JL8yvLClRJqpGdRXYs8VAxd8aU/\n"
    "KWGx7FY5yz4DF9ELDBhZDAV+I9zQUUEDbHKt2CiG/QJngyoY106pl82bfEm+2bZd\n"
    "FFdv7siCTGbCnQvrv0EJGR1FNL+/C1CqoSCKw6u5MsoXnwaXrwPvmm97TqH3ughJ\n"
    "uCPsRNAPPXuYca+koWEHY0maJGMfvSN4ZyUJZ1azAXYlPx+pGSycXhZ8VrMJc8du\n"
    "H65PZ0CdfOF7rn/neUnMgyRcbrsEHhNif7Wp8k+ruJAO2wQ0UGTPJ1QH0bkOl9hb\n"
    "i9AozzOS0kK3wo8VyNZtMeyzMketUg7SKM6L/G60\n"
    "-----END CERTIFICATE-----\n";
    static constexpr const char* kKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvAIBADANBgkqhkiG9w0BAQEFAASCBKYwggSiAgEAAoIBAQDbjKo2mLvefRwl\n"
    "lZftVUE7242GEpnPWQc1lHgvDtmusn9SBB/9dYzxDJoowWOM9+T+TbqEwU9jSUe7\n"
    "mb2aPdNH+bTlwW/afojYQ1390rizNAE7dd/zdiRhTlGVU8tuHcUTFfkbk8EDFjwo\n"
    "daoHeQi9flqYxayyR/JvpsvjywgiJdG0z8qWyaR8RTNWyFzQHL/5NMoDvqjUGGxD\n"
    "7lTbf2pn2s+9BIy+SDQdqM/vW2DaocnneH2ohR8Q+SSWh6ixM5oTXb00u0HEQyK2\n"
    "Lypb06gcWFRkNofyyBNP6OJu+9P6wLO+br9YlDBkZQZZ/Q9aYdlK0nomgLb6Msxp\n"
    "XLgHfyWXAgMBAAECggEABQyHXrTpn2kWSgyxypl0LSrLHYnr+CvjGtd6YcqpWcCR\n"
    "rrcrSJgLLEo8eVd26Avezkbr53NgVW4xIh53R8bINM2Ibpp9EgYffc5H8jc87m2E\n"
    "Bk92y0iH91zmk/lpD/QUc93pNYMlNpk+4FmbOoufcdVMnlrLH+sJXkCG3h1bMIby\n"
    "ozZJy/Okm+KB9ZQ3DqC/pozKn9XXFV8T5KCG3WKHhDWHltYLJoNDsyKBOwdZ9z1t\n"
    "KAjRCFcvVxYwzvLImMWH21mt0zn/qq/IeaqZglqEDqlpzKjEFyQlRJvmZmu1i9oI\n"
    "0AhgNSSymLdntimhY+gOwcqTSy51rTiUno1PWaqmAQKBgQD4SzJ8CJWdNDO5OzzI\n"
    "nPzp0Cfy3pbvXVUppI0bJDARG3AupNKEB28b7xj0Y1tUbKySYlbqlxFKSMAJsy7f\n"
    "IrhwfOZ8sxGRs5gbL9T/TtQLXQZt2omjyaHRWFjiv3Lq7wzJCL/QzwKsw7fW1lVl\n"
    "IQ4tKUjDl8deZV7XtirsIFNegQKBgQDiXRT1RD2K1Oi80p9R6LYKZs2l4ICS6zWU\n"
    "Aqapi8ieq0+I6Z6l9OWgunEG6mQMFh+Qw0FTlmPSW6RsqcLz83O6QQiMNNHp5Pyb\n"
    "P8BeVN5MhR/V4SD+xXnCGxUwpbaI7qfRH2Asi1sbVmAknqccJ+aoFH/fBmTzZnxi\n"
    "huXcxX2oFwKBgDn+9o/aQXgy1VIS8CO756eFo48rRv4qQtYzRXJthXy5d/6tKS8F\n"
    "vYI82wtamd6ic7zNk5fAKZ28WH7rh6s/JO3BfuTpvtTVqlXPWmU4OHdfBz1pqnTD\n"
    "iDSp+jkclu8hX08l6AgSEoHgRXS9I703d2Q9HG3zafI2o2yndGcrNc4BAoGAa6WU\n"
    "V+bx1VnWrCUFevBN0bh9x4px2mxceFyiYTKGX15cXmGq/oTtxnejVISWu2Cx9ifE\n"
    "ozl7kwfds4cvnM+Dk2ll5TchNDefIT06ACIf7QfJ0e5TwJSsiHBUrWPA4HGOANcI\n"
    "52YGF4QGCKQiGDOpbvkArlDeJRnxwPEh0tFgJlUCgYAcFd4AzDcJB90dorPciKFT\n"
    "29CXlql2p8/ReDdrsrk1b+4IPNBKnWPE31wVR4RVg0tDsIpGUsoPcN29Y0qP3sZB\n"
    "lx0fBy9TZXYd3Doq7lgrJbOW04C5PwOokSH55UBh6HQtzQWKK5iobTFCP9Y9xwcr\n"
    "iOO6Iz+bNb7wxxbHmECAVQ==\n"
    "-----END PRIVATE KEY-----\n";

    QSslServer m_server;
};
