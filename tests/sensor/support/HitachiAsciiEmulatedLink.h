#ifndef TESTS_SENSOR_SUPPORT_HITACHIASCIIEMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_HITACHIASCIIEMULATEDLINK_H

#include <map>
#include <set>
#include <string>

#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"

// The ASCII register link as the Hitachi modules speak it: the plain ":W",
// ":R" and notice of the register link, plus the wide write ":w" with four
// value digits (echoed, kept as a 16-bit register), the wide read ":R" +
// register + "0000" of a register read with four value digits (answered
// ":R" + register + its 16-bit value; the gain register FB38 of SC110N_C is
// one), the nine-character focus command ":WFCBBAA9" (echoed whole) and
// the privacy-mask frames A1 op x FF of the SC110N_C's block (echoed; the
// region selected, op 00, held as "mask region").
class HitachiAsciiEmulatedLink : public AsciiRegisterEmulatedLink {
public:
    static const char* const kLongCommand;

    explicit HitachiAsciiEmulatedLink(const std::set<int>& p_knownRegisters = std::set<int>());
    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;

    // The plain registers' and "wide RRRR" = "VVVV" of the wide ones.
    std::map<std::string, std::string> heldState() const override;
    int wideValue(int p_nRegister) const;
    // The 16-bit value a wide read of the register answers (also what a
    // wide write stores).
    void setWideValue(int p_nRegister, int p_nValue);

private:
    std::map<int, int> m_wide;
    std::set<int> m_wideReads;
    int m_nMaskRegion;  // -1 until a region is selected
};

#endif
