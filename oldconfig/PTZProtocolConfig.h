#ifndef OLDCONFIG_PTZPROTOCOLCONFIG_H
#define OLDCONFIG_PTZPROTOCOLCONFIG_H

#include <string>
#include <vector>

#include "records/PTZProtocol.h"

// Reader of the old PTZ protocol file ("PTZProtocolConfigure.xml"): one
// protocol per item of the node "PTZProtocol". Opens the file read-only, in
// UTF-8, on each call.
class PTZProtocolConfig {
public:
    explicit PTZProtocolConfig(const std::string& path);
    ~PTZProtocolConfig();

    // True when the node exists, also without items.
    bool getPTZProtocolList(std::vector<PTZProtocol>& list);

private:
    std::string m_strPath;
};

#endif
