#ifndef SENSOR_MODULES_MODULESERIALPORT_H
#define SENSOR_MODULES_MODULESERIALPORT_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/host/IUARTController.h"
#include "technic/SafePointer.h"

class ModuleParameterParser;

// The serial port steps of a module's start-up: the device name from the
// module detail, the settings text "baud,data bits,stop bits,parity" from the
// module parameters (both under "RS232" or "RS485"), then the open: the
// settings scanned and shown, the device checked and opened and the line set
// with the last two settings swapped. The texts differ between controllers, so each
// controller passes its own (most start from kRS485Texts); a controller that
// prints only on some condition passes, otherwise, a null settings line and
// (for the failures) kNone.
class ModuleSerialPort {
public:
    // Where the failure texts go.
    enum Sink {
        kErrorLog, // the controller's ErrorPrintf
        kConsole,  // printf, the text followed by a line end
        kNone      // not told
    };

    struct Texts {
        Sink sink;
        // The detail text does not parse, e.g. "parse detail failed".
        const char* detailUnparsed;
        // The device key is missing, e.g. "get RS232DeviceName from detail failed".
        const char* deviceMissing;
        // The parameter text does not parse, e.g. "parse senseParameter failed".
        const char* parametersUnparsed;
        // The settings key is missing, e.g. "get RS232Parameter from senseParameter failed".
        const char* settingsMissing;
        // One %d: what the scan returned, e.g. "parse RS485 param failed,nRet=%d".
        const char* parseFailed;
        // printf format of the console line (line end included): %s (the
        // device), then the four settings as given; null: not printed.
        const char* settingsLine;
        // One %s: the device, e.g. "open uart (%s) failed".
        const char* openFailed;
        // %s and the four settings as set (device, baud, data, parity, stop);
        // null: a refused setting is not told.
        const char* attributesFailed;
        // The scan count is shown as 0 where the text held no number at all.
        bool countNotBelowZero;
    };

    // The texts of the RS485 modules, told in the error log.
    static const Texts kRS485Texts;

    ModuleSerialPort(ISensorController& p_controller, const Texts& p_texts);

    // A text told to p_sink: the error log cuts it where it cuts any line, the
    // console shows all of it.
    static void tell(ISensorController& p_controller, Sink p_sink, const char* p_szFormat, ...)
        SENSOR_PRINTF_FORMAT(3, 4);

    // Parses the module detail text into p_objDetail. 1 if it parses, else 0.
    int parseDetail(const std::string& p_strDetail, ModuleParameterParser& p_objDetail) const;
    // The device name under p_szKey of the parsed detail. 1 if found, else 0.
    int readDevice(const ModuleParameterParser& p_objDetail, const char* p_szKey, std::string& p_strDevice) const;
    // The settings text under p_szKey of the module parameter text. 1 if found, else 0.
    int readSettings(const std::string& p_strParameters, const char* p_szKey, std::string& p_strSettings) const;

    // Runs the open on p_pUart (null: the open fails). p_nHandle gets what
    // openPort returned. p_pShown, where given, stands in the settings line
    // instead of the device. 1 once the line is set, else 0.
    int open(IUARTController* p_pUart, const std::string& p_strDevice, const std::string& p_strSettings,
             int& p_nHandle, const std::string* p_pShown = nullptr) const;
    int open(const SafePointer<IUARTController>& p_uart, const std::string& p_strDevice,
             const std::string& p_strSettings, int& p_nHandle, const std::string* p_pShown = nullptr) const
    {
        return open(p_uart.isNull() ? nullptr : &*p_uart, p_strDevice, p_strSettings, p_nHandle, p_pShown);
    }

private:
    ISensorController& m_controller;
    Texts m_texts;
};

#endif
