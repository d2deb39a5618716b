#pragma once
// Whether the machine is online: a connection to a known address is tried and
// given up after a short wait. The home panel asks once when it loads and
// colours its online indicator by the answer.

#include <QString>

namespace corvane {

/// True when a TCP connection to `address` ("host:port", or a bare host for
/// port 80) is made within `timeoutMs`. The connection is closed at once;
/// nothing is sent. With no address set, nothing is contacted: the answer is
/// whether a network interface other than loopback is up with an address.
[[nodiscard]] bool probeOnline(const QString& address, int timeoutMs = 2000);

}  // namespace corvane
