#ifndef SENSOR_MODULES_MODULEGPIOLINES_H
#define SENSOR_MODULES_MODULEGPIOLINES_H

#include <string>

class ModuleParameterParser;

// The GPIO triples of a module detail ("GPIO", "GPIOInfraredLight",
// "GPIODNLevel"), each "%d,%d,%d". Lines past what the text gives keep the
// values they had.
class ModuleGpioLines {
public:
    // Scans p_strText into p_pLines[0..2]; what sscanf returned.
    static int scan(const std::string& p_strText, int* p_pLines);
    // Scans the optional key p_szKey of p_objDetail into p_pLines; where the key
    // is missing prints "get <key> from detail failed" and leaves them.
    static void readOptional(const ModuleParameterParser& p_objDetail, const char* p_szKey, int* p_pLines);
};

#endif
