#include "sensor/modules/ModuleGpioLines.h"

#include <cstdio>
#include <cstring>

#include "sensor/host/ModuleParameterParser.h"

int ModuleGpioLines::scan(const std::string& p_strText, int* p_pLines)
{
    return std::sscanf(p_strText.c_str(), "%d,%d,%d", &p_pLines[0], &p_pLines[1], &p_pLines[2]);
}

int ModuleGpioLines::readRequired(ISensorController& p_controller, ModuleSerialPort::Sink p_sink,
                                  const std::string& p_strText, int* p_pLines, bool p_bCountNotBelowZero)
{
    const int count = scan(p_strText, p_pLines);
    if (count != 3) {
        ModuleSerialPort::tell(p_controller, p_sink, "parse GPIO param failed,nRet=%d",
                               p_bCountNotBelowZero && count < 0 ? 0 : count);
        return 0;
    }
    return 1;
}

void ModuleGpioLines::readOptional(const ModuleParameterParser& p_objDetail, const char* p_szKey, int* p_pLines,
                                   bool p_bTell, bool p_bWholeOnly)
{
    std::string text;
    if (p_objDetail.getValue(p_szKey, text) == 0) {
        if (p_bTell) {
            std::printf("get %s from detail failed\n", p_szKey);
        }
        return;
    }
    if (!p_bWholeOnly) {
        scan(text, p_pLines);
        return;
    }
    int lines[3] = {-1, -1, -1};
    if (scan(text, lines) == 3) {
        std::memcpy(p_pLines, lines, sizeof(lines));
    }
}
