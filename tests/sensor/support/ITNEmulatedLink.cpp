/*
 * Plays the module's end of the ITN link over byte registers with 24-bit addresses. scan cuts a
 * frame by its length byte; answer checks it, records control commands and video formats in
 * m_commands, and serves reads and writes from m_registers. heldState merges both maps for the
 * tests. answer expects its caller to hold the shared lock, while the register accessors take it
 * themselves. setReadDataCount changes how much data later reads return.
 */
#include "tests/sensor/support/ITNEmulatedLink.h"

#include <cstdlib>

#include "tests/sensor/support/EmulatedLinkCatalog.h"

namespace {

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new ITNEmulatedLink());
}

const bool kListed = EmulatedLinkCatalog::add("itn", &makeLink);

}  // namespace

const std::string ITNEmulatedLink::kAck = std::string("\x05\x01\x02\x01\x09", 5);

// What the module holds at power-up where 0 is no value its controller
// reads: the longest automatic shutter (394) and the shortest minimum one
// (1920 x 1080 byte), transitions day-to-night 50 above night-to-day 25,
// auto iris on, the first specific and gamma codes. Every other register is
// 0, which every reading takes (automatic shutter, noise reduction level 0,
// day status).
const ITNEmulatedLink::StartRegister ITNEmulatedLink::kStartRegisters[] = {
    {0x15000E, 0x8A}, {0x15000F, 0x01}, {0x15000C, 0x06}, {0x1B0558, 0x80}, {0x1B0559, 0x12},
    {0x1B055A, 0x40}, {0x1B055B, 0x09}, {0x1500C4, 0x70}, {0x17009E, 0x3F}, {0x1C0000, 0x80},
};

ITNEmulatedLink::ITNEmulatedLink()
    : m_nReadDataCount(0)
{
    for (const StartRegister& start : kStartRegisters) {
        // Wider values take two entries, low byte first: 0x8A at 0x15000E and 0x01 at 0x15000F
        // make 0x018A, the shutter value 394.
        m_registers[start.reg] = start.value;
    }
}

const char* ITNEmulatedLink::name() const
{
    return "itn";
}

std::string ITNEmulatedLink::withSum(const std::string& p_strBytes)
{
    return withByteSum(p_strBytes);
}

// A first byte outside 8..16 cannot be a length and is dropped alone, so the scan goes on at the
// next byte. A length in range waits until that many bytes are there.
EmulatedLink::ScanResult ITNEmulatedLink::scan(const std::string& p_strPending, std::size_t& p_nLength) const
{
    const int first = byteAt(p_strPending, 0);
    if (first < 8 || first > 16) {
        p_nLength = 1;
        return Malformed;
    }
    if (p_strPending.size() < static_cast<std::size_t>(first)) {
        return NeedMore;
    }
    p_nLength = first;
    return Frame;
}

bool ITNEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    const std::size_t length = p_strFrame.size();
    // Rebuilds the frame from all but its last byte; a wrong sum makes the two differ.
    if (withSum(p_strFrame.substr(0, length - 1)) != p_strFrame) {
        p_strReason = "bad checksum";
        return false;
    }
    if (byteAt(p_strFrame, 1) != 0x01 || byteAt(p_strFrame, 2) != static_cast<int>(length) - 3) {
        p_strReason = "bad header";
        return false;
    }
    const int operation = byteAt(p_strFrame, 3);
    // Handled before the address is decoded, because here byte 4 is a code and the data starts at
    // byte 5. The key joins operation and code, so a repeated command replaces the data of the one
    // before.
    if (operation == 0x00 || operation == 0x04) {
        if (length > 5) {
            m_commands["command " + hex(operation, 2) + " " + hex(byteAt(p_strFrame, 4), 2)] =
                hexBytes(p_strFrame, 5, length - 1);
        }
        p_strReply = kAck;
        return true;
    }
    // The address comes high byte first: 15 00 0E is 0x15000E.
    const int reg = (byteAt(p_strFrame, 4) << 16) | (byteAt(p_strFrame, 5) << 8) | byteAt(p_strFrame, 6);
    if (operation == 0x02) {
        // Data runs from byte 7 up to the sum: length 9 writes one register, and the longest
        // frame, 16, writes eight in a row.
        for (std::size_t i = 7; i + 1 < length; ++i) {
            m_registers[reg + static_cast<int>(i - 7)] = byteAt(p_strFrame, i);
        }
        p_strReply = kAck;
    } else if (operation == 0x01 && length == 9) {
        // Asking for two bytes at 0x15000E at power-up, 09 01 06 01 15 00 0E 02 36, gets 07 01 04
        // 01 8A 01 98.
        int count = byteAt(p_strFrame, 7);
        if (count != 1 && count != 2 && count != 6) {
            p_strReason = "bad read count";
            return false;
        }
        // The request is checked first, then the override sets the data length. The reply stays
        // consistent in itself: a one-byte read with 2 set gets two registers, a first byte of 7
        // and a matching sum.
        if (m_nReadDataCount != 0) {
            count = m_nReadDataCount;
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
    } else {
        p_strReason = "bad operation";
        return false;
    }
    m_strLastReply = p_strReply;
    return true;
}

std::string ITNEmulatedLink::staleReply() const
{
    // kAck serves until a read or write has been answered.
    return m_strLastReply.empty() ? kAck : m_strLastReply;
}

std::map<std::string, std::string> ITNEmulatedLink::heldState() const
{
    const auto guard = lockState();
    // The "command " and "register " prefixes keep the two kinds of key apart in the merged map.
    std::map<std::string, std::string> state = m_commands;
    for (const auto& entry : m_registers) {
        state["register " + hex(entry.first, 6)] = hex(entry.second & 0xFF, 2);
    }
    return state;
}

int ITNEmulatedLink::registerValue(int p_nRegister) const
{
    const auto guard = lockState();
    const auto found = m_registers.find(p_nRegister);
    // An unset register reads as 0 and is not added to the map, so heldState does not list it.
    return found == m_registers.end() ? 0 : found->second;
}

void ITNEmulatedLink::setRegister(int p_nRegister, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nRegister] = p_nValue & 0xFF;
}

void ITNEmulatedLink::setReadDataCount(int p_nCount)
{
    const auto guard = lockState();
    m_nReadDataCount = p_nCount;
}

bool ITNEmulatedLink::configure(const std::string& p_strKey, const std::string& p_strValue)
{
    // Needs the nine-character prefix and something after it; any other key is left unhandled by
    // returning false.
    if (p_strKey.compare(0, 9, "register.") != 0 || p_strKey.size() <= 9) {
        return false;
    }
    setRegister(static_cast<int>(std::strtol(p_strKey.substr(9).c_str(), nullptr, 16)),
                static_cast<int>(std::strtol(p_strValue.c_str(), nullptr, 16)));
    return true;
}
