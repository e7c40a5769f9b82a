#ifndef SENSOR_MODULES_MODULEGPIOLINES_H
#define SENSOR_MODULES_MODULEGPIOLINES_H

#include <string>

#include "sensor/modules/ModuleSerialPort.h"

class ISensorController;
class ModuleParameterParser;

// The GPIO triples of a module detail ("GPIO", "GPIOInfraredLight",
// "GPIODNLevel"), each "%d,%d,%d": three decimal integers within int, an
// optional sign and digits each, separated by commas, blanks allowed around
// each number. A text that is not such a triple as a whole (a fourth number,
// a hexadecimal or oversized number, other characters) leaves the lines as
// they were, unset, so that they are neither driven nor read.
class ModuleGpioLines {
public:
    // Reads p_strText into p_pLines[0..2] when it is a whole triple. Returns
    // how many numbers lead the text, as sscanf counts them (-1 for a text of
    // blanks only), whether or not the text is a whole triple.
    static int scan(const std::string& p_strText, int* p_pLines);
    // The triple a module must have: 1 when the text leads with three numbers
    // (its lines stay unset unless it is a whole triple), else
    // "parse GPIO param failed,nRet=<count>" told to p_sink and 0 (the count
    // shown as 0 where the text held no number, p_bCountNotBelowZero).
    static int readRequired(ISensorController& p_controller, ModuleSerialPort::Sink p_sink,
                            const std::string& p_strText, int* p_pLines, bool p_bCountNotBelowZero = false);
    // Scans the optional key p_szKey of p_objDetail into p_pLines; where the key
    // is missing prints "get <key> from detail failed" (p_bTell) and leaves
    // them.
    static void readOptional(const ModuleParameterParser& p_objDetail, const char* p_szKey, int* p_pLines,
                             bool p_bTell = true);
};

#endif
