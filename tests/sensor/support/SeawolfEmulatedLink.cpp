/*
 * Emulates a module that keeps 32-bit registers and answers binary frames made of a code, a length
 * byte, data and a check byte. scan cuts a frame from the pending bytes, and answer checks it,
 * changes or reads the registers and builds the reply. Tests reach the same state through the
 * setters, configure and heldState, which take the link's lock. answer calls registerValue, which
 * takes that lock too, so the lock has to be recursive.
 */
#include "tests/sensor/support/SeawolfEmulatedLink.h"

#include <cstdlib>

#include "tests/sensor/support/EmulatedLinkCatalog.h"

namespace {

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new SeawolfEmulatedLink());
}

// The constant exists for its initialiser, which enters the link in the catalog without any other
// code calling this file.
const bool kListed = EmulatedLinkCatalog::add("seawolf", &makeLink);

// Highest byte first: 0x0AF0 becomes 00 00 0A F0. Going through unsigned keeps the shifts well
// defined for negative values.
std::string word(int p_nValue)
{
    const unsigned int value = static_cast<unsigned int>(p_nValue);
    std::string bytes;
    bytes += static_cast<char>((value >> 24) & 0xFF);
    bytes += static_cast<char>((value >> 16) & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

// A data reply is 02, the data length, the data and the check byte: the word 1 gives 02 04 00 00
// 00 01 F8.
std::string dataReply(const std::string& p_strData)
{
    return SeawolfEmulatedLink::withCheck(std::string(1, '\x02') + static_cast<char>(p_strData.size()) + p_strData);
}

}  // namespace

// What the module holds at power-up where 0 is no value its controller
// reads: gamma 45, noise reduction 0x55 with the first shutter limit (0061,
// 0062 = 1; 0044 is both), exposure area 1, the white balance of mode 5 with
// its colour-temperature range, wide dynamic range 1 in the low bits of
// 0068. Every other register is 0, which every reading takes.
const SeawolfEmulatedLink::StartRegister SeawolfEmulatedLink::kStartRegisters[] = {
    {0x0041, 45}, {0x0044, 0x55}, {0x0061, 1},      {0x0062, 1},      {0x004C, 1},
    {0x008F, 5},  {0x0086, 0x0AF0}, {0x0087, 0x1D4C}, {0x0068, 1},
};

SeawolfEmulatedLink::SeawolfEmulatedLink()
{
    for (const StartRegister& start : kStartRegisters) {
        m_registers[start.reg] = start.value;
    }
}

const char* SeawolfEmulatedLink::name() const
{
    return "seawolf";
}

// The check byte brings the low byte of the sum of all bytes to FF. For 03 02 00 41 the sum is 46,
// so B9 is appended.
std::string SeawolfEmulatedLink::withCheck(const std::string& p_strBytes)
{
    unsigned int sum = 0;
    for (char byte : p_strBytes) {
        sum += static_cast<unsigned char>(byte);
    }
    return p_strBytes + static_cast<char>(0xFF - (sum & 0xFF));
}

EmulatedLink::ScanResult SeawolfEmulatedLink::scan(const std::string& p_strPending, std::size_t& p_nLength) const
{
    if (p_strPending.size() < 2) {
        return NeedMore;
    }
    // Tested before the length rule, which would read FF as a length and refuse the pair.
    if (byteAt(p_strPending, 0) == 0x00 && byteAt(p_strPending, 1) == 0xFF) {
        p_nLength = 2;
        return Frame;
    }
    // The 3 covers the code, the length byte and the check byte, so a length byte of 6 means 9
    // bytes. Anything above 12 is refused at once, as waiting for it could swallow the frames
    // behind; only its first byte is reported as malformed.
    const std::size_t length = static_cast<std::size_t>(byteAt(p_strPending, 1)) + 3;
    if (length > 12) {
        p_nLength = 1;
        return Malformed;
    }
    if (p_strPending.size() < length) {
        return NeedMore;
    }
    p_nLength = length;
    return Frame;
}

bool SeawolfEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string&)
{
    p_strReply.clear();
    if (p_strFrame.size() == 2) {
        return true;
    }
    // A frame with a wrong check byte gets 03 and changes nothing. It returns here, so neither the
    // forced reply nor m_strLastReply comes into play.
    if (withCheck(p_strFrame.substr(0, p_strFrame.size() - 1)) != p_strFrame) {
        p_strReply = std::string(1, '\x03');
        return true;
    }
    const int code = byteAt(p_strFrame, 0);
    const int length = byteAt(p_strFrame, 1);
    if (code == 0x02 && length == 6) {
        // Address and value both come highest byte first: 02 06 00 41 00 00 00 2D 89 sets register
        // 0041 to 45.
        const int address = byteAt(p_strFrame, 2) * 256 + byteAt(p_strFrame, 3);
        m_registers[address] = static_cast<int>((static_cast<unsigned int>(byteAt(p_strFrame, 4)) << 24) |
                                                (static_cast<unsigned int>(byteAt(p_strFrame, 5)) << 16) |
                                                (static_cast<unsigned int>(byteAt(p_strFrame, 6)) << 8) |
                                                byteAt(p_strFrame, 7));
        p_strReply = std::string(1, '\x01');
    } else if (code == 0x03 && length == 2) {
        p_strReply = dataReply(word(registerValue(byteAt(p_strFrame, 2) * 256 + byteAt(p_strFrame, 3))));
    } else if (code == 0x28 && length == 1) {
        const auto found = m_status.find(byteAt(p_strFrame, 2));
        p_strReply = dataReply(found == m_status.end() ? std::string(4, '\0') : found->second);
    } else if (code == 0x20 || code == 0x07 || code == 0x09 || code == 0x0A || code == 0x18) {
        // Of the codes in this branch, only 20 with first data byte 0F changes state; the others
        // are just acknowledged.
        if (code == 0x20 && length == 2 && byteAt(p_strFrame, 2) == 0x0F) {
            takeSettingValue(byteAt(p_strFrame, 3));
        }
        p_strReply = std::string(1, '\x01');
    } else {
        p_strReply = std::string(1, '\x03');
    }
    // Replaces the reply only after the frame has taken effect, so a register write still counts
    // even if the forced reply says otherwise. An empty string turns forcing off.
    if (!m_strForced.empty()) {
        p_strReply = m_strForced;
    }
    m_strLastReply = p_strReply;
    return true;
}

void SeawolfEmulatedLink::takeSettingValue(int p_nCommand)
{
    // The value register 042C goes into the field of the settings word 0068
    // that the command names: the fluorescent mode (bits 5-6 counted from
    // 1), the back-light compensation (bit 22), the wide dynamic range
    // (bits 1-4).
    int shift = 0;
    int width = 0;
    if (p_nCommand == 0x2B) {
        shift = 4;
        width = 2;
    } else if (p_nCommand == 0x23) {
        shift = 21;
        width = 1;
    } else if (p_nCommand == 0x22) {
        shift = 0;
        width = 4;
    } else {
        return;
    }
    // The mask clears the old field and also cuts the new value to its width, so neighbouring
    // fields survive. For command 2B the mask is 0x30: value 2 turns a word of 0x01 into 0x21, and
    // value 5 would store only 1.
    const unsigned int mask = ((1u << width) - 1u) << shift;
    const unsigned int word = static_cast<unsigned int>(registerValue(0x0068));
    const unsigned int value = (static_cast<unsigned int>(registerValue(kValueRegister)) << shift) & mask;
    m_registers[0x0068] = static_cast<int>((word & ~mask) | value);
}

std::string SeawolfEmulatedLink::staleReply() const
{
    return m_strLastReply.empty() ? std::string(1, '\x01') : m_strLastReply;
}

std::map<std::string, std::string> SeawolfEmulatedLink::heldState() const
{
    const auto guard = lockState();
    std::map<std::string, std::string> state;
    for (const auto& entry : m_registers) {
        // The value register only carries a value to the command that takes
        // it: what the module holds is in the word that command changes.
        if (entry.first == kValueRegister) {
            continue;
        }
        // The cast through unsigned keeps a negative value at 32 bits instead of extending its
        // sign into a wider long.
        state["register " + hex(entry.first, 4)] = hex(static_cast<long>(static_cast<unsigned int>(entry.second)), 8);
    }
    return state;
}

int SeawolfEmulatedLink::registerValue(int p_nAddress) const
{
    const auto guard = lockState();
    // Looked up with find, as operator[] would add an entry for each address read and make it show
    // up in heldState.
    const auto found = m_registers.find(p_nAddress);
    return found == m_registers.end() ? 0 : found->second;
}

void SeawolfEmulatedLink::setRegister(int p_nAddress, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nAddress] = p_nValue;
}

void SeawolfEmulatedLink::setStatus(int p_nItem, const std::string& p_strFourBytes)
{
    const auto guard = lockState();
    m_status[p_nItem] = p_strFourBytes;
}

void SeawolfEmulatedLink::setReplyCode(const std::string& p_strReply)
{
    const auto guard = lockState();
    m_strForced = p_strReply;
}

bool SeawolfEmulatedLink::configure(const std::string& p_strKey, const std::string& p_strValue)
{
    // Takes keys such as "register.0041", with address and value both in hexadecimal: the value
    // "2D" stores 45. Other keys, and a bare "register.", are refused without a change.
    if (p_strKey.compare(0, 9, "register.") != 0 || p_strKey.size() <= 9) {
        return false;
    }
    setRegister(static_cast<int>(std::strtol(p_strKey.substr(9).c_str(), nullptr, 16)),
                static_cast<int>(std::strtol(p_strValue.c_str(), nullptr, 16)));
    return true;
}
