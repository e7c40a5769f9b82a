#ifndef SENSOR_CORE_IRPOWERDEFAULTCONFIG_H
#define SENSOR_CORE_IRPOWERDEFAULTCONFIG_H

#include <string>

#include "sensor/host/IRPowerParamV2.h"
#include "technic/XmlConfigureTool.h"

// The file of the infrared illuminator's default powers: a version and rows
// of zoom value and far, middle and near power. Results: 0 success, -4 the
// file does not open, -1 node missing, -2 node without item, -3 attribute
// missing or refused.
class IRPowerDefaultConfig {
public:
    IRPowerDefaultConfig();
    ~IRPowerDefaultConfig();

    int open(int p_nCharset, const std::string& p_strPath, int p_nMode);
    int close();
    int getVersion(int p_nCharset, const std::string& p_strPath, int& p_nVersion);
    int setVersion(int p_nCharset, const std::string& p_strPath, int p_nVersion);
    int load(int p_nCharset, const std::string& p_strPath, IRPowerParamV2& p_objParam);

private:
    IRPowerDefaultConfig(const IRPowerDefaultConfig&) = delete;
    IRPowerDefaultConfig& operator=(const IRPowerDefaultConfig&) = delete;

    int m_nVersion;
    XmlConfigureTool m_objXmlConfigureTool;
    bool m_bVersionKnown;
};

#endif
