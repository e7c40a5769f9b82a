#ifndef OLDCONFIG_AVSTREAMMULTICASTADDRCONFIG_H
#define OLDCONFIG_AVSTREAMMULTICASTADDRCONFIG_H

#include <string>
#include <vector>

#include "records/AVStreamMulticastAddr.h"

// Reader of the old stream multicast addresses
// ("AVStreamMulticastAddrConfigure.xml"): every node "AVStreamMulticastAddr",
// its values taken from the node's first item. A node without an item is
// skipped. Opens a read-only tool per call.
class AVStreamMulticastAddrConfig {
public:
    AVStreamMulticastAddrConfig(int mode, const std::string& path);
    ~AVStreamMulticastAddrConfig();

    // Appends one record per node; false when the file cannot be loaded or
    // holds no such node.
    bool getAVStreamMulticastAddrList(std::vector<AVStreamMulticastAddr>& list);

private:
    int m_nMode;
    std::string m_strPath;
};

#endif
