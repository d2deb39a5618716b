#include "shell/onlineprobe.h"

#include <QTcpSocket>

namespace corvane {

bool probeOnline(const QString& address, int timeoutMs)
{
    QString host = address.trimmed();
    quint16 port = 80;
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
    socket.abort();
    return connected;
}

}  // namespace corvane
