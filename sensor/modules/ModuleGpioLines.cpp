#include "sensor/modules/ModuleGpioLines.h"

#include <cstdio>

#include "sensor/host/ModuleParameterParser.h"

int ModuleGpioLines::scan(const std::string& p_strText, int* p_pLines)
{
    return std::sscanf(p_strText.c_str(), "%d,%d,%d", &p_pLines[0], &p_pLines[1], &p_pLines[2]);
}

void ModuleGpioLines::readOptional(const ModuleParameterParser& p_objDetail, const char* p_szKey, int* p_pLines)
{
    std::string text;
    if (p_objDetail.getValue(p_szKey, text) == 0) {
        std::printf("get %s from detail failed\n", p_szKey);
        return;
    }
    scan(text, p_pLines);
}
