#ifndef TESTS_SENSOR_SUPPORT_EFFIOEMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_EFFIOEMULATEDLINK_H

#include <map>
#include <set>
#include <string>

#include "tests/sensor/support/EmulatedLink.h"

// The Effio DSP's register bank behind its summed frames: a read
// "06 52 cat first last sum" is answered "00 00 bytes.. sum", a write
// "06|07 57 cat first bytes.. sum" is stored and answered "03 00 03". A frame
// with a wrong sum gets the status F0, an unknown category F1; both as the
// three-byte error reply "00 Fx sum".
class EffioEmulatedLink : public EmulatedLink {
public:
    // An empty set knows every category.
    explicit EffioEmulatedLink(const std::set<int>& p_categories = std::set<int>());
    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;
    std::string staleReply() const override;
    // "register.CCBB" (category and byte number, hex) = hex value.
    bool configure(const std::string& p_strKey, const std::string& p_strValue) override;

    // "register CC BB" = "VV".
    std::map<std::string, std::string> heldState() const override;
    int registerValue(int p_nCategory, int p_nByte) const;
    void setRegister(int p_nCategory, int p_nByte, int p_nValue);

    static std::string withSum(const std::string& p_strBytes);

private:
    std::set<int> m_categories;
    std::map<int, int> m_registers;
    std::string m_strLastReply;
};

#endif
