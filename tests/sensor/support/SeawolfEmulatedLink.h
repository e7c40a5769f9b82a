#ifndef TESTS_SENSOR_SUPPORT_SEAWOLFEMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_SEAWOLFEMULATEDLINK_H

#include <map>
#include <string>

#include "tests/sensor/support/EmulatedLink.h"

// The module side of the Seawolf link: requests "code n payload.. check" with
// the check byte the complement of the 8-bit sum. 02 writes a 32-bit register
// (acknowledged 01), 03 reads one (answered 02 04 data check), 28 asks a
// status word, 20/07/09/0A/18 are actions (acknowledged). A wrong check byte
// is answered 03, as the module does. The wake-up bytes 00 FF get no reply.
// The actions 20 02 0F 2B, 23 and 22 take the value written to register 042C
// into the fluorescent, back-light and wide dynamic range fields of the
// settings word 0068, which their readings read.
// The registers start as the module's do at power-up (kStartRegisters), each
// one a value its controller reads.
class SeawolfEmulatedLink : public EmulatedLink {
public:
    SeawolfEmulatedLink();
    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;
    std::string staleReply() const override;
    // "register.RRRR" (hex address) = hex value.
    bool configure(const std::string& p_strKey, const std::string& p_strValue) override;

    // "register AAAA" = "VVVVVVVV".
    std::map<std::string, std::string> heldState() const override;
    int registerValue(int p_nAddress) const;
    void setRegister(int p_nAddress, int p_nValue);
    void setStatus(int p_nItem, const std::string& p_strFourBytes);
    // The next replies are this code instead (0: off).
    void setReplyCode(const std::string& p_strReply);

    static std::string withCheck(const std::string& p_strBytes);

private:
    static const int kValueRegister = 0x042C;
    void takeSettingValue(int p_nCommand);
    // The registers that do not start at 0.
    struct StartRegister {
        int reg;
        int value;
    };
    static const StartRegister kStartRegisters[];

    std::map<int, int> m_registers;
    std::map<int, std::string> m_status;
    std::string m_strForced;
    std::string m_strLastReply;
};

#endif
