#include "foundation/files/system_info.h"

#include "platform/core/format.h"

#include <QSysInfo>

#include <chrono>
#include <memory>
#include <thread>

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/statvfs.h>
#include <unistd.h>

void qv_sleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint32_t get_total_memory_usage()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::uint32_t>(heap.uordblks + heap.hblkhd);
}

bool is_admin()
{
    return geteuid() == 0;
}

bool is_wow_64()
{
    return QSysInfo::WordSize == 32 && QSysInfo::currentCpuArchitecture().contains(u"64");
}

QString get_first_drive_id()
{
    struct statvfs volume = {};
    statvfs("/", &volume);
    return platform::format(u"%08x", static_cast<std::uint32_t>(volume.f_fsid));
}

QString get_mac_address_string_new()
{
    ifaddrs *first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs *)> adapters(first, freeifaddrs);

    for (const ifaddrs *adapter = first; adapter; adapter = adapter->ifa_next) {
        if (!adapter->ifa_addr || adapter->ifa_addr->sa_family != AF_PACKET || (adapter->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto *link = reinterpret_cast<const sockaddr_ll *>(adapter->ifa_addr);
        const QByteArray address(reinterpret_cast<const char *>(link->sll_addr),
                                 std::min<int>(link->sll_halen, sizeof link->sll_addr));
        // Tunnels have an address of zeros.
        if (address.count('\0') < address.size())
            return address.toHex();
    }
    return {};
}

QString get_mac_address_string()
{
    const QString address = get_mac_address_string_new();
    return address.isEmpty() ? address : address.rightJustified(16, u'0');
}
