#ifndef TESTS_SENSOR_SUPPORT_ITNEMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_ITNEMULATEDLINK_H

#include <map>
#include <string>

#include "tests/sensor/support/EmulatedLink.h"

// The module side of the ITN link: frames "len 01 len-3 op a2 a1 a0 .. sum"
// (op 01 read of 1, 2 or 6 bytes, 02 write, 00 control command, 04 video
// format), the sum the low 8 bits of the bytes before it. Writes, control
// commands and the video format are acknowledged 05 01 02 01 09; a read of n
// bytes is answered "n+5 01 n+2 01 data.. sum". Frames with a wrong sum,
// header or operation are refused. The registers start as the module's do
// at power-up (kStartRegisters), each one a value its controller reads.
class ITNEmulatedLink : public EmulatedLink {
public:
    ITNEmulatedLink();
    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;
    std::string staleReply() const override;
    // "register.RRRR" (hex address) = hex value.
    bool configure(const std::string& p_strKey, const std::string& p_strValue) override;

    // "register RRRRRR" = "VV", and the data of the last control command
    // and video format of each code ("command OO CC" = data bytes).
    std::map<std::string, std::string> heldState() const override;
    int registerValue(int p_nRegister) const;
    void setRegister(int p_nRegister, int p_nValue);
    // Reads are answered with this many data bytes (0: as many as asked).
    void setReadDataCount(int p_nCount);

    static std::string withSum(const std::string& p_strBytes);
    static const std::string kAck;

private:
    // The registers that do not start at 0.
    struct StartRegister {
        int reg;
        int value;
    };
    static const StartRegister kStartRegisters[];

    std::map<int, int> m_registers;
    std::map<std::string, std::string> m_commands;
    int m_nReadDataCount;
    std::string m_strLastReply;
};

#endif
