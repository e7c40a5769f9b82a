#ifndef SENSOR_MODULES_MODULEGPIOLINES_H
#define SENSOR_MODULES_MODULEGPIOLINES_H

#include <string>

#include "sensor/modules/ModuleSerialPort.h"

class ISensorController;
class ModuleParameterParser;

// The GPIO triples of a module detail ("GPIO", "GPIOInfraredLight",
// "GPIODNLevel"), each "%d,%d,%d". Lines past what the text gives keep the
// values they had.
class ModuleGpioLines {
public:
    // Scans p_strText into p_pLines[0..2]; what sscanf returned.
    static int scan(const std::string& p_strText, int* p_pLines);
    // The triple a module must have: 1 when all three parse, else
    // "parse GPIO param failed,nRet=<count>" told to p_sink and 0 (the count
    // shown as 0 where the text held no number, p_bCountNotBelowZero).
    static int readRequired(ISensorController& p_controller, ModuleSerialPort::Sink p_sink,
                            const std::string& p_strText, int* p_pLines, bool p_bCountNotBelowZero = false);
    // Scans the optional key p_szKey of p_objDetail into p_pLines; where the key
    // is missing prints "get <key> from detail failed" (p_bTell) and leaves
    // them. p_bWholeOnly: the lines change only when all three parse.
    static void readOptional(const ModuleParameterParser& p_objDetail, const char* p_szKey, int* p_pLines,
                             bool p_bTell = true, bool p_bWholeOnly = false);
};

#endif
