#ifndef OLDCONFIG_PROTOCOLPARAMETERCONFIG_H
#define OLDCONFIG_PROTOCOLPARAMETERCONFIG_H

#include <string>
#include <vector>

#include "records/ProtocolConfigParam.h"

// Reader of the old protocol parameter list ("protocolParameter.xml"): the
// items of the node "protocol", every attribute required. The file is
// opened read-write, so every return after a successful open writes the
// loaded document back. The kept list only grows.
class ProtocolParameterConfig {
public:
    ProtocolParameterConfig();
    ~ProtocolParameterConfig();

    bool parse(const std::string& path);
    std::vector<ProtocolConfigParam>& getProtocolConfigParamList();

private:
    std::vector<ProtocolConfigParam> m_vecProtocolConfigParamList;
};

#endif
