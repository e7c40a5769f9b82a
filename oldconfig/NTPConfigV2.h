#ifndef OLDCONFIG_NTPCONFIGV2_H
#define OLDCONFIG_NTPCONFIGV2_H

#include "records/NTPParamV2.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

#include <string>

// Reader of the old NTP settings file: the attributes of the first NTPParam
// node under the root, missing ones taking their defaults. The file is only
// read. The path is a device path (mapped through firmwarePath).
class NTPConfigV2 {
public:
    NTPConfigV2(int p_nCharset, const std::string& p_strPath);
    ~NTPConfigV2();
    NTPConfigV2(const NTPConfigV2&) = delete;
    NTPConfigV2& operator=(const NTPConfigV2&) = delete;

    // 0, or -103 when the file cannot be opened.
    int open(XmlConfigureTool::OPEN_MODE p_eMode);
    bool close();

    // 0 with the record read (untouched when there is no NTPParam node), or
    // -103 when the file cannot be opened (record untouched).
    int getNTPParam(NTPParamV2& p_oParam);
    // Replaces the record with the NTPParam node's values when there is one.
    void readNTPParam(NTPParamV2& p_oParam);
    // Reads the node's five attributes into the record; always true.
    bool parseNTPParam(const SafePointer<XmlConfigureNode>& p_pNode, NTPParamV2& p_oParam);

private:
    std::string m_strPath;
    int m_nCharset;
    XmlConfigureTool m_oTool;
};

#endif
