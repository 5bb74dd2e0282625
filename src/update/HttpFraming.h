#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The status line and header fields of an answer.
struct HttpHead {
    int status = 0;
    QByteArray statusLine; // as sent, for naming an answer that makes no sense
    QString reason;
    QList<QPair<QByteArray, QByteArray>> fields; // names in lower case
    QByteArray version = "1.1"; // "1.0", "1.1", ...

    // The value of the first field of that name (lower case), or a null array.
    QByteArray Field(const QByteArray& name) const;
    // The values of every field of that name, in the order they came.
    QList<QByteArray> Values(const QByteArray& name) const;
};

// Where the body of an answer to a GET ends, as HTTP/1.1 reads its head.
struct HttpFraming {
    enum class Kind {
        NoBody,            // the status carries none, whatever the fields say
        Length,            // `length` bytes
        Chunked,           // chunks, up to the last one and its trailer
        UntilClose,        // whatever comes until the server closes
        Unframed,          // the fields contradict each other; `detail` quotes them
        UnsupportedCoding, // a transfer coding other than a final chunked; `detail` names them
        BadLength,         // a Content-Length that is no number; `detail` quotes it
    };
    Kind kind = Kind::UntilClose;
    qint64 length = -1;
    QString detail;
};

HttpFraming FrameAnswer(const HttpHead& head);
