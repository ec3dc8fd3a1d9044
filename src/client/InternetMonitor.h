// Watches whether the network is reachable by probing one web address (the probe address
// setting) with a HEAD request on a timer, and raises CONNECTION_CHANGED on its class-level
// source for the first verdict and then each time the verdict changes. Nothing else depends
// on it: Main only logs it.
#pragma once

#include "ClassEventSource.h"

#include <QString>

class InternetMonitor : public ClassEventSource<InternetMonitor>
{
public:
    InternetMonitor() = delete;

    // The state last reported; false until a probe has reached the address.
    static inline bool NET_AVAILABLE = false;

    // Starts probing Settings::PROBE_ADDRESS: at once, then every kIntervalMs. Once per run.
    static void init();
    // The same with an address and a period of the caller's (tests use short ones).
    static void init(const QString &address, int intervalMs, int probeTimeoutMs = kProbeTimeoutMs);
    // Stops probing and forgets the state (NET_AVAILABLE false again).
    static void stop();
    static bool running();
    // Probes answered since init (reached or not).
    static int probesDone();

    static constexpr int kIntervalMs = 30000;
    static constexpr int kProbeTimeoutMs = 10000;
};
