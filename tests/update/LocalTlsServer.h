#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <memory>

// A loopback https server for the updater's tests, on the test's event loop:
// it answers each request with the same bytes, then ends TLS with its close
// notice, or drops the connection without one. Its certificate, for
// 127.0.0.1, is signed by an authority of the tests' own, which a
// ScopedTlsTrust makes the process trust while it lives.
class LocalTlsServer : public QTcpServer {
public:
    enum class Ending { Notice, Drop };

    static QSslCertificate Authority()
    {
        return QSslCertificate(
        "-----BEGIN CERTIFICATE-----\n"
        "MIIBnzCCAUWgAwIBAgIUDEwjjSbCzia280reRYoD1NhMxgUwCgYIKoZIzj0EAwIw\n"
        "HDEaMBgGA1UEAwwRT3JiaXZlbGxlIFRlc3QgQ0EwIBcNMjYxMjEzMTUzMTEyWhgP\n"
        "MjEyNjExMTkxNTMxMTJaMBwxGjAYBgNVBAMMEU9yYml2ZWxsZSBUZXN0IENBMFkw\n"
        "EwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEfFMhRMU9AqUK3Zj6mJcW7hhzCzpwKkB2\n"
        "lzXrDnesU9z/GGhGlQV6FRgq1K1Sk5UMJhmoJeF2yaYfJq0MZFBOFaNjMGEwHQYD\n"
        "VR0OBBYEFGrSv5u2qQWK7+sFYRtwUEvtoZqyMB8GA1UdIwQYMBaAFGrSv5u2qQWK\n"
        "7+sFYRtwUEvtoZqyMA8GA1UdEwEB/wQFMAMBAf8wDgYDVR0PAQH/BAQDAgIEMAoG\n"
        "CCqGSM49BAMCA0gAMEUCIGKmAnDDo2ECUso3CKI5DaFC/h57kswMsPgXu2gp0++H\n"
        "AiEAzCUt9LY0eNUNSBMFm07K4jtciqv2wlBcE/Meq5k7Oy8=\n"
        "-----END CERTIFICATE-----\n");
    }

    LocalTlsServer(QByteArray answer, Ending ending)
        : m_answer(std::move(answer))
        , m_ending(ending)
    {
        listen(QHostAddress::LocalHost, 0);
    }

    QUrl Url(const QString& path) const { return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(QSslCertificate(
        "-----BEGIN CERTIFICATE-----\n"
        "MIIBqDCCAU2gAwIBAgIUbO2dQyJxsgUurZ4UopxTeHHq8lYwCgYIKoZIzj0EAwIw\n"
        "HDEaMBgGA1UEAwwRT3JiaXZlbGxlIFRlc3QgQ0EwIBcNMjYxMjEzMTUzMTEzWhgP\n"
        "MjEyNjExMTkxNTMxMTNaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49\n"
        "AgEGCCqGSM49AwEHA0IABAlDbN4XhbHF5eHf6J3Mbr7N1AdniFO4RBaLJgyjWVOm\n"
        "DEh9rvKVwang8+iHOrE8YLEbP2VsY70lfdBD674bzwmjczBxMA8GA1UdEQQIMAaH\n"
        "BH8AAAEwCQYDVR0TBAIwADATBgNVHSUEDDAKBggrBgEFBQcDATAdBgNVHQ4EFgQU\n"
        "lISuZ13c8THA+UQROiH1pJNehtEwHwYDVR0jBBgwFoAUatK/m7apBYrv6wVhG3BQ\n"
        "S+2hmrIwCgYIKoZIzj0EAwIDSQAwRgIhALg7O2wFX2KCsPND+DSf0d7hgtH2lOXq\n"
        "ZQ5FtP1KfouIAiEAidlQ/QH88nfNdYIfdnj2G24qa4+T6KEEizt590kvHu8=\n"
        "-----END CERTIFICATE-----\n"));
        socket->setPrivateKey(QSslKey(
        "-----BEGIN PRIVATE KEY-----\n"
        "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgmCidYCxz8O16V5OK\n"
        "U5NfJ3+sfN3ywXq12MHNeg/Mf5+hRANCAAQJQ2zeF4WxxeXh3+idzG6+zdQHZ4hT\n"
        "uEQWiyYMo1lTpgxIfa7ylcGp4PPohzqxPGCxGz9lbGO9JX3QQ+u+G88J\n"
        "-----END PRIVATE KEY-----\n",
            QSsl::Ec));
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            socket->write(m_answer);
            if (m_ending == Ending::Notice) {
                socket->disconnectFromHost();
                return;
            }
            socket->flush();
            QTimer::singleShot(50, socket, [socket] { socket->abort(); });
        });
        socket->startServerEncryption();
    }

private:
    const QByteArray m_answer;
    const Ending m_ending;
};

// Sockets made while it lives trust the tests' own authority besides the
// system's.
class ScopedTlsTrust {
public:
    ScopedTlsTrust()
    {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(LocalTlsServer::Authority());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~ScopedTlsTrust() { QSslConfiguration::setDefaultConfiguration(m_saved); }
    ScopedTlsTrust(const ScopedTlsTrust&) = delete;
    ScopedTlsTrust& operator=(const ScopedTlsTrust&) = delete;

private:
    const QSslConfiguration m_saved = QSslConfiguration::defaultConfiguration();
};
