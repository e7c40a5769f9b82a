#ifndef OLDCONFIG_PROTOCOLCONFIG_H
#define OLDCONFIG_PROTOCOLCONFIG_H

#include <string>
#include <vector>

#include "records/ProtocolTypeInfo.h"

// Reader of the old protocol type list ("protocolconfig.xml"): the items of
// the node "ProtocolConfig", every attribute optional. A parse that lists at
// least one item replaces the kept list; any other parse leaves it.
class ProtocolConfig {
public:
    ProtocolConfig();
    ~ProtocolConfig();

    bool parse(const std::string& path);
    std::vector<ProtocolTypeInfo>& getProtocolTypeInfoList();

private:
    std::vector<ProtocolTypeInfo> m_vecProtocolTypeInfoList;
};

#endif
