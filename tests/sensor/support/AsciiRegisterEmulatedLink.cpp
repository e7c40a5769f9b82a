/*
 * Plays the module end of a colon-framed ASCII protocol for tests. Pending bytes go to scan, which
 * reports how many to take or drop; a whole frame then goes to answer, which stores or reads a
 * register value and remembers the last two replies for staleReply. Tests reach the same registers
 * through registerValue, setRegister and heldState, which take the shared lock. The write branch
 * of answer takes none itself, so its caller must already hold that lock.
 */
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"

#include "tests/sensor/support/EmulatedLinkCatalog.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char kNotice[] = ":rE1ED0000";
const std::size_t kCommandLength = 8;
const std::size_t kNoticeLength = 10;

bool isUpperHex(const std::string& p_strText)
{
    for (char c : p_strText) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return !p_strText.empty();
}

int hexValue(const std::string& p_strText)
{
    return static_cast<int>(std::strtol(p_strText.c_str(), nullptr, 16));
}

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new AsciiRegisterEmulatedLink());
}

// Initialising this constant is what registers the factory with the catalog; nothing here calls
// add explicitly.
const bool kListed = EmulatedLinkCatalog::add("ascii", &makeLink);

}  // namespace

AsciiRegisterEmulatedLink::AsciiRegisterEmulatedLink(const std::set<int>& p_knownRegisters)
    : m_known(p_knownRegisters), m_nNotices(0)
{
}

const char* AsciiRegisterEmulatedLink::name() const
{
    return "ascii";
}

EmulatedLink::ScanResult AsciiRegisterEmulatedLink::scan(const std::string& p_strPending,
                                                         std::size_t& p_nLength) const
{
    if (p_strPending[0] != ':') {
        // Resynchronises on the next colon: for "xx:W" the length is 2, so the following scan
        // starts at the colon. With no colon, the whole buffer is dropped.
        const std::size_t next = p_strPending.find(':', 1);
        p_nLength = next == std::string::npos ? p_strPending.size() : next;
        return Malformed;
    }
    if (p_strPending.size() < 2) {
        return NeedMore;
    }
    const char letter = p_strPending[1];
    const std::size_t length = letter == 'r' ? kNoticeLength : kCommandLength;
    if (letter != 'W' && letter != 'R' && letter != 'r') {
        p_nLength = 2;
        return Malformed;
    }
    // A new command inside this one: the first is cut short.
    const std::size_t next = p_strPending.find(':', 1);
    // For ":W12:RFCC8" the second colon is at 4, below 8, so four bytes go and the next scan sees
    // ":RFCC8". This has to precede the size test, or a cut command would wait and swallow bytes
    // of its successor.
    if (next != std::string::npos && next < length) {
        p_nLength = next;
        return Malformed;
    }
    if (p_strPending.size() < length) {
        return NeedMore;
    }
    p_nLength = length;
    return Frame;
}

bool AsciiRegisterEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply,
                                       std::string& p_strReason)
{
    p_strReply.clear();
    if (p_strFrame == kNotice) {
        ++m_nNotices;
        return true;
    }
    // A ten-character 'r' frame other than the notice gets through scan and is refused here by its
    // length.
    if (p_strFrame.size() != kCommandLength || !isUpperHex(p_strFrame.substr(2))) {
        p_strReason = "malformed command";
        return false;
    }
    const int reg = hexValue(p_strFrame.substr(2, 4));
    if (!m_known.empty() && m_known.count(reg) == 0) {
        p_strReason = "unknown register " + p_strFrame.substr(2, 4);
        return false;
    }
    if (p_strFrame[1] == 'W') {
        m_registers[reg] = hexValue(p_strFrame.substr(6, 2));
        p_strReply = p_strFrame;
    } else {
        if (p_strFrame.substr(6, 2) != "00") {
            p_strReason = "read without 00";
            return false;
        }
        char value[4];
        // setRegister stores values unmasked, so the mask keeps the reply at two digits: 0x109 is
        // answered as "09". More digits would break the fixed length of eight.
        std::snprintf(value, sizeof(value), "%02X", registerValue(reg) & 0xFF);
        p_strReply = p_strFrame.substr(0, 6) + value;
    }
    // Shifting before storing lets staleReply return the reply before the current one. Notices and
    // refusals have returned by now and leave both strings alone.
    m_strPreviousReply = m_strLastReply;
    m_strLastReply = p_strReply;
    return true;
}

std::string AsciiRegisterEmulatedLink::staleReply() const
{
    return m_strPreviousReply.empty() ? std::string(":W000000") : m_strPreviousReply;
}

std::string AsciiRegisterEmulatedLink::garbage(std::size_t p_nLength) const
{
    return std::string(p_nLength, '?');
}

bool AsciiRegisterEmulatedLink::isText() const
{
    return true;
}

int AsciiRegisterEmulatedLink::registerValue(int p_nRegister) const
{
    const auto guard = lockState();
    const auto found = m_registers.find(p_nRegister);
    return found == m_registers.end() ? 0 : found->second;
}

void AsciiRegisterEmulatedLink::setRegister(int p_nRegister, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nRegister] = p_nValue;
}

std::map<std::string, std::string> AsciiRegisterEmulatedLink::heldState() const
{
    const auto guard = lockState();
    std::map<std::string, std::string> state;
    for (const auto& entry : m_registers) {
        state["register " + hex(entry.first, 4)] = hex(entry.second & 0xFF, 2);
    }
    return state;
}

int AsciiRegisterEmulatedLink::notices() const
{
    const auto guard = lockState();
    return m_nNotices;
}

bool AsciiRegisterEmulatedLink::configure(const std::string& p_strKey, const std::string& p_strValue)
{
    if (p_strKey.compare(0, 9, "register.") != 0 || p_strKey.size() <= 9) {
        return false;
    }
    // The known set is not consulted, so a register can be set here that answer refuses. Text
    // without hex digits reads as 0.
    setRegister(hexValue(p_strKey.substr(9)), hexValue(p_strValue));
    return true;
}
