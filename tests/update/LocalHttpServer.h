#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A tiny HTTP/1.1 responder on 127.0.0.1 for the updater's tests: each path
// has a canned answer; unknown paths get 404. Nothing leaves the machine.
class LocalHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body {};
        QByteArray headers {};    // extra header lines, each ending in "\r\n"
        bool announceLength = true;
        bool stall = false;       // read the request, never answer
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    QHash<QString, Answer> answers;
    QStringList requested;

private:
    void Serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
            request->clear();
            requested << path;
            const Answer answer = answers.value(path, Answer{.status = 404, .body = "no such page"});
            if (answer.stall)
                return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Canned\r\n"
                + "Connection: close\r\nContent-Type: application/xml\r\n" + answer.headers;
            if (answer.announceLength)
                reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            reply += "\r\n" + answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};
