#ifndef TESTS_SENSOR_SUPPORT_ASCIIREGISTEREMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_ASCIIREGISTEREMULATEDLINK_H

#include <map>
#include <set>
#include <string>

#include "tests/sensor/support/EmulatedLink.h"

// The module's side of the ASCII register link: ":W" + 4 hex digits of the
// register + 2 of the value writes and is echoed; ":R" + register + "00"
// reads and is answered ":R" + register + value; ":rE1ED0000" (the start-up
// notice) is taken without a reply. Hex digits are upper case; a command
// starts with ':' and has its fixed length. Registers outside the known set
// (when one is given) and malformed commands are refused.
class AsciiRegisterEmulatedLink : public EmulatedLink {
public:
    // An empty set knows every register.
    explicit AsciiRegisterEmulatedLink(const std::set<int>& p_knownRegisters = std::set<int>());

    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;
    std::string staleReply() const override;
    std::string garbage(std::size_t p_nLength) const override;
    bool isText() const override;
    // "register.RRRR".
    bool configure(const std::string& p_strKey, const std::string& p_strValue) override;
    // "register RRRR" = "VV" of every register written or set.
    std::map<std::string, std::string> heldState() const override;

    int registerValue(int p_nRegister) const;
    void setRegister(int p_nRegister, int p_nValue);
    int notices() const;

private:
    std::set<int> m_known;
    std::map<int, int> m_registers;
    std::string m_strLastReply;
    std::string m_strPreviousReply;
    int m_nNotices;
};

#endif
