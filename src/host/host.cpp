/*
 * Keeps a list of the living hosts, so that an id from a plug-in is compared with known addresses
 * before it serves as a pointer.
 */
#include "host/host.h"

namespace host {
namespace {

std::vector<Host *> livingHosts;

} // namespace

Host::Host()
{
    livingHosts.push_back(this);
}

Host::~Host()
{
    std::erase(livingHosts, this);
}

Host *Host::find(viewer::PluginId id)
{
    for (Host *host : livingHosts) {
        if (host == id)
            return host;
    }
    return nullptr;
}

} // namespace host
