/*
 * Each socket's bytes collect in buffers_ until the blank line ending the headers arrives. Only
 * then is the request stored in lastRequest, counted and answered, and its buffer dropped. Every
 * answer has a JSON content type, a Content-Length matching the body and Connection: close, and
 * the server then disconnects, so each request uses a connection of its own. reply() affects only
 * requests that complete after it.
 */
#pragma once
// A one-answer-per-request HTTP server on 127.0.0.1 for tests: it records
// each request it receives and answers with the status and body set last.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvane::testing {

class LocalHttpServer : public QObject {
public:
    LocalHttpServer()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    /// "http://127.0.0.1:<port>".
    [[nodiscard]] QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
    }
    void reply(int status, const QByteArray& body)
    {
        status_ = status;
        body_ = body;
    }
    [[nodiscard]] quint16 port() const { return server_.serverPort(); }
    void close() { server_.close(); }

    QByteArray lastRequest;  ///< request line and headers of the last request
    int requests = 0;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& pending = buffers_[socket];
        pending += socket->readAll();
        // A partial request keeps its bytes in the buffer and waits for the next readyRead; a body
        // after the headers is not waited for.
        if (!pending.contains("\r\n\r\n"))
            return;
        lastRequest = pending;
        buffers_.remove(socket);
        ++requests;
        // Any status but 200 gets the reason phrase Error; for example, reply(404, "{}") answers
        // "HTTP/1.1 404 Error".
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Error")
                                + "\r\nContent-Type: application/json\r\nContent-Length: "
                                + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(head + body_);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    int status_ = 200;
    QByteArray body_ = "null";
};

}  // namespace corvane::testing
