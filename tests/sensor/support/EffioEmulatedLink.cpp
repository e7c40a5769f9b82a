/*
 * Plays the module end of a binary register protocol whose frames start with their own length and
 * end with a byte sum. After scan has cut a frame, answer checks the sum, then the category, then
 * the operation, and reads or writes one or two registers. Failures of the first two checks are
 * answered with a status code, not refused. Registers live in one map keyed by category * 256 +
 * byte number, shared with configure, heldState and the test accessors.
 */
#include "tests/sensor/support/EffioEmulatedLink.h"

#include <cstdlib>

#include "tests/sensor/support/EmulatedLinkCatalog.h"

namespace {

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new EffioEmulatedLink());
}

const bool kListed = EmulatedLinkCatalog::add("effio", &makeLink);

// An error reply has the length of the reply it stands for: n + 3 bytes for
// a read of n bytes, 3 for a write.
std::string errorReply(int p_nCode, const std::string& p_strFrame)
{
    // Built from a count and a character because a "\0" literal would convert to an empty string.
    std::string reply = std::string(1, '\0') + static_cast<char>(p_nCode);
    if (EmulatedLink::byteAt(p_strFrame, 1) == 0x52 && p_strFrame.size() == 6) {
        const int count = EmulatedLink::byteAt(p_strFrame, 4) - EmulatedLink::byteAt(p_strFrame, 3) + 1;
        // A range that is not exactly two bytes is treated as one, so a reversed or overlong range
        // still gets a four-byte reply. Reading 20 to 21 gives count 2 and five bytes.
        reply.append(count == 2 ? 2 : 1, '\0');
    }
    return EffioEmulatedLink::withSum(reply);
}

}  // namespace

EffioEmulatedLink::EffioEmulatedLink(const std::set<int>& p_categories)
    : m_categories(p_categories)
{
}

const char* EffioEmulatedLink::name() const
{
    return "effio";
}

std::string EffioEmulatedLink::withSum(const std::string& p_strBytes)
{
    return withByteSum(p_strBytes);
}

EmulatedLink::ScanResult EffioEmulatedLink::scan(const std::string& p_strPending, std::size_t& p_nLength) const
{
    const int length = byteAt(p_strPending, 0);
    // Only lengths 6 and 7 start a frame. Anything else is dropped one byte at a time until a
    // possible length byte leads the buffer, so answer can index bytes 0 to 4 freely.
    if (length != 0x06 && length != 0x07) {
        p_nLength = 1;
        return Malformed;
    }
    if (p_strPending.size() < static_cast<std::size_t>(length)) {
        return NeedMore;
    }
    p_nLength = length;
    return Frame;
}

bool EffioEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    const std::size_t length = p_strFrame.size();
    // Recomputes the sum over all but the last byte: 06 52 10 20 21 adds up to A9, so the frame
    // must end in A9.
    if (withSum(p_strFrame.substr(0, length - 1)) != p_strFrame) {
        p_strReply = errorReply(0xF0, p_strFrame);
        return true;
    }
    const int category = byteAt(p_strFrame, 2);
    if (!m_categories.empty() && m_categories.count(category) == 0) {
        p_strReply = errorReply(0xF1, p_strFrame);
        return true;
    }
    const int first = byteAt(p_strFrame, 3);
    if (byteAt(p_strFrame, 1) == 0x52 && length == 6) {
        const int last = byteAt(p_strFrame, 4);
        // A read covers one or two consecutive bytes; with first 20, last may be 20 or 21.
        if (last < first || last > first + 1) {
            p_strReply = errorReply(0xF2, p_strFrame);
            return true;
        }
        std::string reply("\0\0", 2);
        for (int number = first; number <= last; ++number) {
            reply += static_cast<char>(registerValue(category, number));
        }
        p_strReply = withSum(reply);
    } else if (byteAt(p_strFrame, 1) == 0x57) {
        // Data runs from byte 4 up to the sum: a six-byte frame writes one register, a seven-byte
        // frame two consecutive ones.
        for (std::size_t i = 4; i + 1 < length; ++i) {
            setRegister(category, first + static_cast<int>(i - 4), byteAt(p_strFrame, i));
        }
        p_strReply = std::string("\x03\x00\x03", 3);
    } else {
        p_strReason = "unknown operation";
        return false;
    }
    // Error replies return earlier, so staleReply repeats only successful reads and writes.
    m_strLastReply = p_strReply;
    return true;
}

std::string EffioEmulatedLink::staleReply() const
{
    return m_strLastReply.empty() ? std::string("\x03\x00\x03", 3) : m_strLastReply;
}

bool EffioEmulatedLink::configure(const std::string& p_strKey, const std::string& p_strValue)
{
    // Nine characters of prefix plus exactly four hex digits: "register.1020" becomes category 10,
    // byte 20.
    if (p_strKey.compare(0, 9, "register.") != 0 || p_strKey.size() != 13) {
        return false;
    }
    const int address = static_cast<int>(std::strtol(p_strKey.substr(9).c_str(), nullptr, 16));
    setRegister(address >> 8, address & 0xFF, static_cast<int>(std::strtol(p_strValue.c_str(), nullptr, 16)));
    return true;
}

std::map<std::string, std::string> EffioEmulatedLink::heldState() const
{
    const auto guard = lockState();
    std::map<std::string, std::string> state;
    for (const auto& entry : m_registers) {
        state["register " + hex(entry.first / 256, 2) + " " + hex(entry.first % 256, 2)] = hex(entry.second, 2);
    }
    return state;
}

int EffioEmulatedLink::registerValue(int p_nCategory, int p_nByte) const
{
    const auto guard = lockState();
    const auto found = m_registers.find(p_nCategory * 256 + p_nByte);
    return found == m_registers.end() ? 0 : found->second;
}

void EffioEmulatedLink::setRegister(int p_nCategory, int p_nByte, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nCategory * 256 + p_nByte] = p_nValue & 0xFF;
}
