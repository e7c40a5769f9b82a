#ifndef SENSOR_MODULES_MODULEDETAIL_H
#define SENSOR_MODULES_MODULEDETAIL_H

#include <string>

#include "sensor/host/ModuleParameterParser.h"

class ISensorController;

// The module detail text of a start-up ("key=value;..."), its failures in the
// controller's error log: "parse detail failed" and "get <key> from detail
// failed" for a number the module must have.
class ModuleDetail {
public:
    explicit ModuleDetail(ISensorController& p_controller);

    // 1 if p_strDetail parses, else 0.
    int parse(const std::string& p_strDetail);
    // The decimal number under p_szKey; 0 where the key is missing.
    int readNumber(const char* p_szKey, int& p_nValue) const;
    const ModuleParameterParser& parser() const { return m_objParser; }

private:
    ISensorController& m_controller;
    ModuleParameterParser m_objParser;
};

#endif
