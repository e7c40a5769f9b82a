/*
 * Takes a module from its configuration texts to an open, configured serial port in steps that run
 * in order: parse the detail, read the device name, read the settings text, open the port. Each
 * step returns 1, or 0 after passing its own text to the configured sink, so callers can chain
 * them with || and stop at the first failure. The object holds a controller reference and its
 * texts; parsed values travel through the caller's variables.
 */
#include "sensor/modules/ModuleSerialPort.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "sensor/core/ISensorController.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/host/ModuleParameterParser.h"

const ModuleSerialPort::Texts ModuleSerialPort::kRS485Texts = {kErrorLog,
                                                            "parse detail failed",
                                                            "get RS232DeviceName from detail failed",
                                                            "parse senseParameter failed",
                                                            "get RS232Parameter from senseParameter failed",
                                                            "parse RS485 param failed,nRet=%d",
                                                            "RS485(%s) param is (%d,%d,%d,%d)\n",
                                                            "open uart (%s) failed",
                                                            nullptr,
                                                            false};

ModuleSerialPort::ModuleSerialPort(ISensorController& p_controller, const Texts& p_texts)
    : m_controller(p_controller), m_texts(p_texts)
{
}

int ModuleSerialPort::parseDetail(const std::string& p_strDetail, ModuleParameterParser& p_objDetail) const
{
    if (p_objDetail.parse(p_strDetail) == 0) {
        tell(m_controller, m_texts.sink, "%s", m_texts.detailUnparsed);
        return 0;
    }
    return 1;
}

int ModuleSerialPort::readDevice(const ModuleParameterParser& p_objDetail, const char* p_szKey,
                                 std::string& p_strDevice) const
{
    if (p_objDetail.getValue(p_szKey, p_strDevice) == 0) {
        tell(m_controller, m_texts.sink, "%s", m_texts.deviceMissing);
        return 0;
    }
    return 1;
}

int ModuleSerialPort::readSettings(const std::string& p_strParameters, const char* p_szKey,
                                   std::string& p_strSettings) const
{
    ModuleParameterParser parameters;
    if (parameters.parse(p_strParameters) == 0) {
        tell(m_controller, m_texts.sink, "%s", m_texts.parametersUnparsed);
        return 0;
    }
    if (parameters.getValue(p_szKey, p_strSettings) == 0) {
        tell(m_controller, m_texts.sink, "%s", m_texts.settingsMissing);
        return 0;
    }
    return 1;
}

int ModuleSerialPort::open(IUARTController* p_pUart, const std::string& p_strDevice,
                           const std::string& p_strSettings, int& p_nHandle, const std::string* p_pShown) const
{
    int baud = 0;
    int data = 0;
    int stop = 0;
    int parity = 0;
    // The scan stops at the first field that does not fit: "9600,8,1" gives 3 and is refused,
    // "9600,8,1,0" gives 4. An empty text gives a negative count, while "abc" gives 0.
    int count = std::sscanf(p_strSettings.c_str(), "%d,%d,%d,%d", &baud, &data, &stop, &parity);
    if (count < 4) {
        if (m_texts.countNotBelowZero && count < 0) {
            count = 0;
        }
        tell(m_controller, m_texts.sink, m_texts.parseFailed, count);
        return 0;
    }
    // Printed before the device is checked, so the line appears even when the open then fails. The
    // failure texts below name the real device, not p_pShown.
    if (m_texts.settingsLine != nullptr) {
        std::printf(m_texts.settingsLine, (p_pShown != nullptr ? *p_pShown : p_strDevice).c_str(), baud, data,
                    stop, parity);
    }
    // A missing port controller and a refused device name share the text of a failed open, and
    // neither gets as far as openPort.
    if (p_pUart == nullptr || !ModuleValueCheck::isUartDevice(p_strDevice)) {
        tell(m_controller, m_texts.sink, m_texts.openFailed, p_strDevice.c_str());
        return 0;
    }
    p_nHandle = p_pUart->openPort(p_strDevice.c_str());
    if (p_nHandle < 0) {
        tell(m_controller, m_texts.sink, m_texts.openFailed, p_strDevice.c_str());
        return 0;
    }
    // The text has stop before parity, this call parity before stop: "9600,8,1,0" is set as 9600
    // baud, 8 data bits, parity 0, stop 1.
    if (p_pUart->setPortAttributes(p_nHandle, baud, data, parity, stop) == 0) {
        if (m_texts.attributesFailed != nullptr) {
            tell(m_controller, m_texts.sink, m_texts.attributesFailed, p_strDevice.c_str(), baud, data, parity, stop);
        }
        return 0;
    }
    return 1;
}

void ModuleSerialPort::tell(ISensorController& p_controller, Sink p_sink, const char* p_szFormat, ...)
{
    if (p_sink == kNone) {
        return;
    }
    va_list arguments;
    va_start(arguments, p_szFormat);
    // The text is formatted twice, first to measure it and then to write it. The first pass uses
    // up its argument list, so the second needs its own copy.
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, p_szFormat, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // The size plus one counts the terminating null, which lands on the string's own
        // terminator.
        std::vsnprintf(&text[0], text.size() + 1, p_szFormat, again);
    }
    va_end(again);
    if (p_sink == kErrorLog) {
        // The finished text goes in as an argument, not as the format, so a percent sign in a
        // device name is printed as it stands.
        p_controller.ErrorPrintf("%s", text.c_str());
    } else {
        std::printf("%s\n", text.c_str());
    }
}
