#ifndef TESTS_SENSOR_SUPPORT_IT1EMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_IT1EMULATEDLINK_H

#include <map>
#include <string>

#include "tests/sensor/support/EmulatedLink.h"

// The module side of the IT1 register link: requests "len 01 len-3 op hi lo
// data.. sum" (op 01 read of 1 or 2 bytes, 02 write of 1 or 2 bytes), the sum
// the low 8 bits of all bytes before it; a read is answered "n+5 01 n+2 01
// data.. sum", a write "05 01 02 01 sum". The wake-up byte 'a' is taken
// without reply. Frames with a wrong sum, length or operation are refused.
// The registers start as the module's do at power-up.
class IT1EmulatedLink : public EmulatedLink {
public:
    IT1EmulatedLink();
    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;
    std::string staleReply() const override;
    // "register.RRRR" (hex address) = hex value.
    bool configure(const std::string& p_strKey, const std::string& p_strValue) override;

    // "register RRRR" = "VV".
    std::map<std::string, std::string> heldState() const override;
    int registerValue(int p_nRegister) const;
    void setRegister(int p_nRegister, int p_nValue);
    // A 16-bit value in two registers, low byte first.
    void setRegister16(int p_nRegister, int p_nValue);
    int register16(int p_nRegister) const;
    // Replies of this count byte are sent instead of the right one (0: off).
    void setReplyCount(int p_nCount);

    static std::string withSum(const std::string& p_strBytes);

private:
    // The gamma register and the chroma coefficients, the registers that
    // do not start at 0.
    static const int kGammaRegister = 0x1604;
    struct StartCoefficient {
        int reg;
        int value;
    };
    static const StartCoefficient kStartCoefficients[];

    std::map<int, int> m_registers;
    std::string m_strLastReply;
    int m_nReplyCount;
};

#endif
