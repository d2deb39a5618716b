/*
 * Answers whether the machine is online. With an address, it tries a TCP connection and drops it
 * as soon as it is made or the wait runs out; with no address, it only asks the local network
 * interfaces.
 */
#include "shell/onlineprobe.h"

#include <QNetworkInterface>
#include <QTcpSocket>

namespace corvane {

namespace {
// The machine's own view, without sending anything: an interface other than
// loopback is up and has an address.
bool hasNetworkConnection()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        // An interface counts only when it is not loopback and is both up and running; one such
        // interface with any address entry is enough.
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
}
}  // namespace

bool probeOnline(const QString& address, int timeoutMs)
{
    if (address.trimmed().isEmpty())
        return hasNetworkConnection();
    QString host = address.trimmed();
    quint16 port = 80;
    // The last colon splits off the port: "server:8080" gives host "server" and port 8080. A port
    // that is not a number from 1 to 65535 returns false without contacting anything.
    const qsizetype colon = host.lastIndexOf(u':');
    if (colon > 0) {
        bool ok = false;
        const uint number = host.mid(colon + 1).toUInt(&ok);
        if (!ok || number == 0 || number > 65535)
            return false;
        port = static_cast<quint16>(number);
        host.truncate(colon);
    }
    if (host.isEmpty())
        return false;
    QTcpSocket socket;
    socket.connectToHost(host, port);
    const bool connected = socket.waitForConnected(timeoutMs);
    // abort closes the socket at once, so nothing is sent and no connection stays open.
    socket.abort();
    return connected;
}

}  // namespace corvane
