/*
 * Cuts the controller's byte stream into Hitachi frames and answers them from held state. scan
 * tries the special forms in turn (mask frame, long command, wide write, wide read) and leaves the
 * rest to the base class; answer tests the same forms in the same order, so a form added to one
 * needs its match in the other. Wide values live in m_wide, apart from the base class's registers.
 * ModuleEmulator calls scan and answer with the shared lock held, while heldState, wideValue and
 * setWideValue take it themselves through lockState.
 */
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/sensor/support/EmulatedLinkCatalog.h"

namespace {

const std::size_t kWideLength = 10;
const std::size_t kPlainLength = 8;
const unsigned char kMaskLead = 0xA1;
const std::size_t kMaskLength = 4;
// Registers read with four value digits.
const int kGainRegister = 0xFB38;

// Lower-case digits and the empty string are refused, so strtol after this check reads the whole
// text as hex.
bool upperHex(const std::string& p_strText)
{
    for (char c : p_strText) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return !p_strText.empty();
}

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new HitachiAsciiEmulatedLink());
}

// The initialiser does the work: it runs add during static initialisation, so the link can then be
// made by name.
const bool kListed = EmulatedLinkCatalog::add("hitachi", &makeLink);

}  // namespace

const char* const HitachiAsciiEmulatedLink::kLongCommand = ":WFCBBAA9";

// m_wideReads is filled here and not changed later, so FB38 is the one register whose ":R" may
// take ten characters.
HitachiAsciiEmulatedLink::HitachiAsciiEmulatedLink(const std::set<int>& p_knownRegisters)
    : AsciiRegisterEmulatedLink(p_knownRegisters), m_wideReads{kGainRegister}, m_nMaskRegion(-1)
{
}

const char* HitachiAsciiEmulatedLink::name() const
{
    return "hitachi";
}

// p_strPending must hold at least one byte, as its first is read unchecked; the emulator's loop
// scans while bytes are pending.
EmulatedLink::ScanResult HitachiAsciiEmulatedLink::scan(const std::string& p_strPending, std::size_t& p_nLength) const
{
    // The privacy-mask frames of the SC110N_C's block: four bytes A1 op x FF.
    if (static_cast<unsigned char>(p_strPending[0]) == kMaskLead) {
        if (p_strPending.size() < kMaskLength) {
            return NeedMore;
        }
        p_nLength = kMaskLength;
        return Frame;
    }
    // The controller writes every command whole, so the long command comes
    // in one piece; eight of its characters alone are the plain command.
    const std::size_t longLength = std::strlen(kLongCommand);
    if (p_strPending.compare(0, longLength, kLongCommand) == 0) {
        p_nLength = longLength;
        return Frame;
    }
    if (p_strPending.size() >= 2 && p_strPending[0] == ':' && p_strPending[1] == 'w') {
        const std::size_t next = p_strPending.find(':', 1);
        // A ':' inside the ten characters starts a new command, so the broken write is dropped up
        // to it: ":w12:RFB380000" gives next = 4, and the following scan begins at ":R".
        if (next != std::string::npos && next < kWideLength) {
            p_nLength = next;
            return Malformed;
        }
        if (p_strPending.size() < kWideLength) {
            return NeedMore;
        }
        p_nLength = kWideLength;
        return Frame;
    }
    // ":R" of a register read wide: ten characters, unless a new command
    // starts inside them.
    if (p_strPending.size() >= 6 && p_strPending[0] == ':' && p_strPending[1] == 'R' &&
        upperHex(p_strPending.substr(2, 4)) &&
        m_wideReads.count(static_cast<int>(std::strtol(p_strPending.substr(2, 4).c_str(), nullptr, 16))) != 0) {
        const std::size_t next = p_strPending.find(':', 1);
        if (next != std::string::npos && next < kWideLength) {
            // A ':' at index 8 means eight characters came before it, the length of a plain
            // command, so the base class judges them; a ':' any earlier cuts the read short.
            if (next == kPlainLength) {
                return AsciiRegisterEmulatedLink::scan(p_strPending, p_nLength);
            }
            p_nLength = next;
            return Malformed;
        }
        // Eight characters with nothing behind them also wait here, because what follows decides
        // between the plain and the wide form.
        if (p_strPending.size() < kWideLength) {
            return NeedMore;
        }
        p_nLength = kWideLength;
        return Frame;
    }
    return AsciiRegisterEmulatedLink::scan(p_strPending, p_nLength);
}

bool HitachiAsciiEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    if (static_cast<unsigned char>(p_strFrame[0]) == kMaskLead) {
        static const int kOperations[] = {0x00, 0x01, 0x04, 0x05, 0x06, 0x07, 0x20};
        bool known = false;
        for (int operation : kOperations) {
            known = known || static_cast<unsigned char>(p_strFrame[1]) == operation;
        }
        // The casts matter where char is signed: a byte FF would otherwise compare as -1 and never
        // equal 0xFF.
        if (p_strFrame.size() != kMaskLength || !known || static_cast<unsigned char>(p_strFrame[3]) != 0xFF) {
            p_strReason = "unknown mask frame";
            return false;
        }
        // Selecting a region (00) is the block's state; the other
        // operations act on the region selected.
        if (p_strFrame[1] == 0x00) {
            m_nMaskRegion = static_cast<unsigned char>(p_strFrame[2]);
        }
        p_strReply = p_strFrame;
        return true;
    }
    if (p_strFrame == kLongCommand) {
        p_strReply = p_strFrame;
        return true;
    }
    if (p_strFrame.size() == kWideLength && p_strFrame[1] == 'w') {
        if (!upperHex(p_strFrame.substr(2))) {
            p_strReason = "malformed wide write";
            return false;
        }
        // ":wFB380123" stores 0x0123 under 0xFB38; the digits were checked above, so both
        // conversions take all four.
        m_wide[static_cast<int>(std::strtol(p_strFrame.substr(2, 4).c_str(), nullptr, 16))] =
            static_cast<int>(std::strtol(p_strFrame.substr(6, 4).c_str(), nullptr, 16));
        p_strReply = p_strFrame;
        return true;
    }
    if (p_strFrame.size() == kWideLength && p_strFrame[1] == 'R') {
        if (!upperHex(p_strFrame.substr(2)) || p_strFrame.substr(6, 4) != "0000") {
            p_strReason = "wide read without 0000";
            return false;
        }
        const int reg = static_cast<int>(std::strtol(p_strFrame.substr(2, 4).c_str(), nullptr, 16));
        const auto found = m_wide.find(reg);
        char value[8];
        // A register never written reads as 0. The mask keeps the text to four digits, which fits
        // the buffer; with 0x0123 held, ":RFB380000" is answered ":RFB380123".
        std::snprintf(value, sizeof(value), "%04X", (found == m_wide.end() ? 0 : found->second) & 0xFFFF);
        p_strReply = p_strFrame.substr(0, 6) + value;
        return true;
    }
    return AsciiRegisterEmulatedLink::answer(p_strFrame, p_strReply, p_strReason);
}

std::map<std::string, std::string> HitachiAsciiEmulatedLink::heldState() const
{
    // Held over both parts, so the plain and the wide registers in the result belong to the same
    // moment.
    const auto guard = lockState();
    std::map<std::string, std::string> state = AsciiRegisterEmulatedLink::heldState();
    for (const auto& entry : m_wide) {
        state["wide " + hex(entry.first, 4)] = hex(entry.second & 0xFFFF, 4);
    }
    if (m_nMaskRegion >= 0) {
        state["mask region"] = hex(m_nMaskRegion, 2);
    }
    return state;
}

int HitachiAsciiEmulatedLink::wideValue(int p_nRegister) const
{
    const auto guard = lockState();
    const auto found = m_wide.find(p_nRegister);
    // -1 tells a test that the register was never set, where a wide read over the line would
    // answer 0000.
    return found == m_wide.end() ? -1 : found->second;
}

void HitachiAsciiEmulatedLink::setWideValue(int p_nRegister, int p_nValue)
{
    const auto guard = lockState();
    m_wide[p_nRegister] = p_nValue & 0xFFFF;
}
