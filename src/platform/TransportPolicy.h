// Which addresses the application may speak plain HTTP to: https anywhere, plain http only to a
// literal loopback address (127.0.0.0/8, ::1). The web-service client and analytics share it.
#pragma once

class QUrl;

namespace TransportPolicy {

// True for a valid https address with a host, or an http one whose host is a loopback address
// written as a number (a name such as "localhost" is not trusted).
bool isAllowed(const QUrl &url);

} // namespace TransportPolicy
