#include "sensor/modules/ModuleDetail.h"

#include <cstdlib>

#include "sensor/core/ISensorController.h"

ModuleDetail::ModuleDetail(ISensorController& p_controller) : m_controller(p_controller) {}

int ModuleDetail::parse(const std::string& p_strDetail)
{
    if (m_objParser.parse(p_strDetail) == 0) {
        m_controller.ErrorPrintf("parse detail failed");
        return 0;
    }
    return 1;
}

int ModuleDetail::readNumber(const char* p_szKey, int& p_nValue) const
{
    std::string text;
    if (m_objParser.getValue(p_szKey, text) == 0) {
        m_controller.ErrorPrintf("get %s from detail failed", p_szKey);
        return 0;
    }
    p_nValue = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    return 1;
}
