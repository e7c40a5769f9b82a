#ifndef OLDCONFIG_PTZPARAMCONFIG_H
#define OLDCONFIG_PTZPARAMCONFIG_H

#include <string>
#include <vector>

#include "records/PTZParam.h"

// Reader of the old PTZ parameter file ("PTZParamConfigure.xml"): the id of
// the internal PTZ device and one serial device per "PTZParam" node. Each
// operation opens the file read-only on its own.
class PTZParamConfig {
public:
    PTZParamConfig(int mode, const std::string& path);
    ~PTZParamConfig();

    // "InternalPTZId" of the node "InternalPTZParam"; a node without it sets
    // internalId to 0 and gives false.
    bool getInternalPTZParam(int& internalId);
    // One record per "PTZParam" node, from its first item; a node without
    // items is skipped.
    bool getPTZParamList(std::vector<PTZParam>& list);
    // Whether the last operation could load the file.
    bool wasLoaded() const;

private:
    int m_nMode;
    std::string m_strPath;
    bool m_bLoaded = false;
};

#endif
