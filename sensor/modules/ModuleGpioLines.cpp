#include "sensor/modules/ModuleGpioLines.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "sensor/host/ModuleParameterParser.h"

namespace {

bool isBlank(char p_c)
{
    return std::isspace(static_cast<unsigned char>(p_c)) != 0;
}

const char* skipBlanks(const char* p_pAt)
{
    while (*p_pAt != '\0' && isBlank(*p_pAt)) {
        ++p_pAt;
    }
    return p_pAt;
}

}  // namespace

int ModuleGpioLines::scan(const std::string& p_strText, int* p_pLines)
{
    const char* at = skipBlanks(p_strText.c_str());
    if (*at == '\0') {
        return -1;
    }
    int lines[3] = {0, 0, 0};
    int count = 0;
    bool whole = true;
    while (count < 3) {
        bool negative = false;
        if (*at == '+' || *at == '-') {
            negative = *at == '-';
            ++at;
        }
        if (!std::isdigit(static_cast<unsigned char>(*at))) {
            break;
        }
        // The magnitude stops growing past what an int holds; such a number
        // is counted yet makes the triple no triple.
        const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        long long magnitude = 0;
        for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
            if (magnitude <= limit) {
                magnitude = magnitude * 10 + (*at - '0');
            }
        }
        if (magnitude > limit) {
            whole = false;
        } else {
            lines[count] = static_cast<int>(negative ? -magnitude : magnitude);
        }
        ++count;
        at = skipBlanks(at);
        if (count < 3) {
            if (*at != ',') {
                break;
            }
            at = skipBlanks(at + 1);
        }
    }
    if (count == 3 && whole && *at == '\0') {
        std::memcpy(p_pLines, lines, sizeof(lines));
    }
    return count;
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
                                   bool p_bTell)
{
    std::string text;
    if (p_objDetail.getValue(p_szKey, text) == 0) {
        if (p_bTell) {
            std::printf("get %s from detail failed\n", p_szKey);
        }
        return;
    }
    scan(text, p_pLines);
}
