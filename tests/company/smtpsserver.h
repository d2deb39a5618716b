#pragma once
// The test SMTP server (smtpsserver.py) as a child process: implicit TLS on
// 127.0.0.1 with a self-signed certificate made for the test, one login, and
// what it received read back from its output folder.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace corvane::testing {

class SmtpsServer {
public:
    /// Starts the server for the login `user` / `password`. Check `port()` > 0.
    SmtpsServer(const QString& user, const QString& password)
    {
        const QString out = dir_.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", keyFile(), "-out", certificateFile()});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            ADD_FAILURE() << "openssl: " << openssl.readAllStandardError().toStdString();
            return;
        }
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin"}),
                      {QStringLiteral(CORVANE_SMTPS_SERVER), "--cert", certificateFile(), "--key", keyFile(), "--user", user,
                       "--password", password, "--out", out, "--lifetime", "120"});
        for (int i = 0; i < 200 && port_ == 0; ++i) {
            QThread::msleep(50);
            QFile file(QDir(out).filePath(QStringLiteral("port")));
            if (file.open(QIODevice::ReadOnly))
                port_ = file.readAll().toInt();
        }
        if (port_ == 0)
            ADD_FAILURE() << "the test SMTP server did not start";
    }
    ~SmtpsServer()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    [[nodiscard]] int port() const { return port_; }
    /// The certificate clients must trust (the server's own, self-signed).
    [[nodiscard]] QString certificateFile() const { return dir_.filePath(QStringLiteral("cert.pem")); }

    /// How many connections the server has accepted.
    [[nodiscard]] int connections() const
    {
        QFile file(outPath(QStringLiteral("connections")));
        return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count('\n')) : 0;
    }
    /// What the server read from message `n` (1 for the first), or an empty object.
    [[nodiscard]] QJsonObject message(int n) const
    {
        QFile file(outPath(QStringLiteral("message-%1.json").arg(n)));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    /// Message `n` as it came over the wire.
    [[nodiscard]] QByteArray rawMessage(int n) const
    {
        QFile file(outPath(QStringLiteral("message-%1.eml").arg(n)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    [[nodiscard]] QString keyFile() const { return dir_.filePath(QStringLiteral("key.pem")); }
    [[nodiscard]] QString outPath(const QString& name) const { return QDir(dir_.filePath(QStringLiteral("out"))).filePath(name); }

    QTemporaryDir dir_;
    QProcess server_;
    int port_ = 0;
};

}  // namespace corvane::testing
