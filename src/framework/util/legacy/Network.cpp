/*
 * Answers both questions from the system's list of network interfaces, with one scan that differs
 * only in the flags it excludes.
 */
#include "framework/util/legacy/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace ringside::GameFramework::Util {
namespace {

bool HasConnection(unsigned excludedFlags) {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next) {
        // An interface without an address may have a null ifa_addr.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool hasAddress = family == AF_INET || family == AF_INET6;
        found = hasAddress && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & excludedFlags);
    }
    // getifaddrs allocates the list, so it is freed here, after the last read of a link.
    freeifaddrs(links);
    return found;
}

}  // namespace

bool NetAvailable() {
    return HasConnection(IFF_LOOPBACK);
}

bool IsWifi() {
    return HasConnection(IFF_LOOPBACK | IFF_POINTOPOINT);
}

}  // namespace ringside::GameFramework::Util
