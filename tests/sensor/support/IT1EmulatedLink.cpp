/*
 * Plays the module's end of the IT1 register link over a map of byte registers. scan cuts a frame
 * by its length byte, answer checks sum and header and then reads or writes m_registers, and the
 * reply is kept for staleReply. Tests reach the same registers through setRegister, register16 and
 * configure, which take the lock shared with the emulator; answer relies on its caller holding
 * that lock. setReplyCount makes later replies carry a wrong count byte.
 */
#include "tests/sensor/support/IT1EmulatedLink.h"

#include <cstdlib>

#include "tests/sensor/support/EmulatedLinkCatalog.h"

namespace {

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new IT1EmulatedLink());
}

const bool kListed = EmulatedLinkCatalog::add("it1", &makeLink);

}  // namespace

// The in-class initialiser gives the value, but indexing the map binds a reference to the
// constant, which needs this definition to link.
const int IT1EmulatedLink::kGammaRegister;

const IT1EmulatedLink::StartCoefficient IT1EmulatedLink::kStartCoefficients[] = {
    {0x141F, 0x0120}, {0x1421, 0x00E0}, {0x1427, 0x0110}, {0x1429, 0x00F0},
    {0x142F, 0x0100}, {0x1431, 0x0100}, {0x1437, 0x00F0}, {0x1439, 0x0110},
};

IT1EmulatedLink::IT1EmulatedLink()
    : m_nReplyCount(0)
{
    // At power-up the module holds gamma 0x80, within the 96..160 its
    // controller sets, and its colour difference coefficients (R-Y and B-Y
    // of four hue zones, 16 bits, low byte first), which the chroma setting
    // scales; every other register starts at 0, which every reading takes.
    m_registers[kGammaRegister] = 0x80;
    for (const StartCoefficient& start : kStartCoefficients) {
        // Splits each value into two registers, low byte first: 0x0120 at 0x141F becomes 0x20 in
        // 0x141F and 0x01 in 0x1420.
        m_registers[start.reg] = start.value & 0xFF;
        m_registers[start.reg + 1] = (start.value >> 8) & 0xFF;
    }
}

const char* IT1EmulatedLink::name() const
{
    return "it1";
}

std::string IT1EmulatedLink::withSum(const std::string& p_strBytes)
{
    return withByteSum(p_strBytes);
}

// The first byte is the frame length: 8 for a read or a one-byte write, 9 for a two-byte write.
// Any other byte except 'a' is dropped alone, so the scan finds its place again byte by byte after
// noise.
EmulatedLink::ScanResult IT1EmulatedLink::scan(const std::string& p_strPending, std::size_t& p_nLength) const
{
    const int first = byteAt(p_strPending, 0);
    if (first == 'a') {
        p_nLength = 1;
        return Frame;
    }
    if (first != 0x08 && first != 0x09) {
        p_nLength = 1;
        return Malformed;
    }
    if (p_strPending.size() < static_cast<std::size_t>(first)) {
        return NeedMore;
    }
    p_nLength = first;
    return Frame;
}

bool IT1EmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    p_strReply.clear();
    // The empty reply with a true result tells the emulator to log the frame and send nothing.
    if (p_strFrame == "a") {
        return true;
    }
    const std::size_t length = p_strFrame.size();
    // Rebuilds the frame from all but its last byte; it matches when that byte is the right sum.
    if (withSum(p_strFrame.substr(0, length - 1)) != p_strFrame) {
        p_strReason = "bad sum";
        return false;
    }
    if (byteAt(p_strFrame, 1) != 0x01 || byteAt(p_strFrame, 2) != static_cast<int>(length) - 3) {
        p_strReason = "bad header";
        return false;
    }
    const int reg = byteAt(p_strFrame, 4) * 256 + byteAt(p_strFrame, 5);
    const int operation = byteAt(p_strFrame, 3);
    // Reading gamma at power-up: 08 01 05 01 16 04 01 2A asks for one byte of 0x1604 and gets 06
    // 01 03 01 80 8B.
    if (operation == 0x01 && length == 8) {
        const int count = byteAt(p_strFrame, 6);
        if (count != 1 && count != 2) {
            p_strReason = "bad read count";
            return false;
        }
        std::string reply;
        reply += static_cast<char>(count + 5);
        reply += '\x01';
        reply += static_cast<char>(count + 2);
        reply += '\x01';
        for (int i = 0; i < count; ++i) {
            reply += static_cast<char>(registerValue(reg + i));
        }
        p_strReply = withSum(reply);
    } else if (operation == 0x02) {
        // Data runs from byte 6 up to the sum, so length 8 writes one register and length 9 writes
        // reg and reg + 1.
        for (std::size_t i = 6; i + 1 < length; ++i) {
            m_registers[reg + static_cast<int>(i - 6)] = byteAt(p_strFrame, i);
        }
        p_strReply = withSum(std::string("\x05\x01\x02\x01", 4));
    } else {
        p_strReason = "bad operation";
        return false;
    }
    // Swaps the count byte and computes the sum anew, so the count is the one thing wrong: with 7
    // set, 05 01 02 01 09 becomes 07 01 02 01 0B.
    if (m_nReplyCount != 0) {
        std::string spoilt = p_strReply.substr(1, p_strReply.size() - 2);
        p_strReply = withSum(std::string(1, static_cast<char>(m_nReplyCount)) + spoilt);
    }
    m_strLastReply = p_strReply;
    return true;
}

std::string IT1EmulatedLink::staleReply() const
{
    // Until a read or write has been answered there is nothing to repeat, so the write
    // acknowledgement is used.
    return m_strLastReply.empty() ? withSum(std::string("\x05\x01\x02\x01", 4)) : m_strLastReply;
}

std::map<std::string, std::string> IT1EmulatedLink::heldState() const
{
    const auto guard = lockState();
    std::map<std::string, std::string> state;
    for (const auto& entry : m_registers) {
        state["register " + hex(entry.first, 4)] = hex(entry.second & 0xFF, 2);
    }
    return state;
}

int IT1EmulatedLink::registerValue(int p_nRegister) const
{
    const auto guard = lockState();
    const auto found = m_registers.find(p_nRegister);
    // find adds no entry, so reading an unset register gives 0 without making it appear in
    // heldState.
    return found == m_registers.end() ? 0 : found->second;
}

void IT1EmulatedLink::setRegister(int p_nRegister, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nRegister] = p_nValue & 0xFF;
}

void IT1EmulatedLink::setRegister16(int p_nRegister, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nRegister] = p_nValue & 0xFF;
    m_registers[p_nRegister + 1] = (p_nValue >> 8) & 0xFF;
}

int IT1EmulatedLink::register16(int p_nRegister) const
{
    // Held across both reads so the two bytes belong together; registerValue locks again, which
    // works because the emulator's mutex is recursive.
    const auto guard = lockState();
    return registerValue(p_nRegister) + 256 * registerValue(p_nRegister + 1);
}

void IT1EmulatedLink::setReplyCount(int p_nCount)
{
    const auto guard = lockState();
    m_nReplyCount = p_nCount;
}

bool IT1EmulatedLink::configure(const std::string& p_strKey, const std::string& p_strValue)
{
    // The prefix has nine characters and at least one must follow. "register.1604" with "80" sets
    // 0x1604 to 0x80; the values are hex without needing 0x.
    if (p_strKey.compare(0, 9, "register.") != 0 || p_strKey.size() <= 9) {
        return false;
    }
    setRegister(static_cast<int>(std::strtol(p_strKey.substr(9).c_str(), nullptr, 16)),
                static_cast<int>(std::strtol(p_strValue.c_str(), nullptr, 16)));
    return true;
}
