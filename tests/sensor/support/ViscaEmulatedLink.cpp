#include "tests/sensor/support/ViscaEmulatedLink.h"

#include "tests/sensor/support/EmulatedLinkCatalog.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kMaxFrame = 16;

enum LengthBits { kSix = 1, kEight = 2, kNine = 4 };

// The command categories the camera blocks know, with the frame lengths each
// allows: 81 01 04 cc vv FF (6), 81 01 04 cc 00 00 0p 0q FF (9), 81 01 04 24 rr 0p 0q FF (8).
struct CommandRow {
    int category;
    int lengths;
};

const CommandRow kCommands[] = {
    {0x01, kSix},        {0x06, kSix},        {0x08, kSix},  {0x0B, kSix},  {0x18, kSix},  {0x19, kSix},
    {0x21, kNine},       {0x24, kEight},      {0x28, kNine}, {0x2C, kSix},  {0x33, kSix},  {0x35, kSix},
    {0x38, kSix},        {0x39, kSix},        {0x3D, kSix},  {0x3E, kSix},  {0x42, kNine}, {0x43, kNine},
    {0x44, kNine},       {0x49, kNine},       {0x4A, kNine}, {0x4B, kNine}, {0x4C, kNine}, {0x4D, kNine},
    {0x4E, kNine},       {0x51, kSix},        {0x53, kSix},  {0x57, kSix},  {0x58, kSix},  {0x5A, kSix},
    {0x5B, kSix},        {0x61, kSix},        {0x62, kSix},  {0x66, kSix},  {0xA1, kSix | kNine},
    {0xA2, kSix | kNine}, {0xA3, kSix | kNine}, {0xA4, kNine}, {0xA5, kSix}, {0xA6, kSix},
};

int lengthBit(std::size_t p_nLength)
{
    switch (p_nLength) {
    case 6: return kSix;
    case 8: return kEight;
    case 9: return kNine;
    default: return 0;
    }
}

// Camera block (81), IR light board (FE) and the zoom block's mask frames (A1).
bool isStartByte(int p_nByte)
{
    return p_nByte == 0x81 || p_nByte == 0xFE || p_nByte == 0xA1;
}

std::string bytesOf(std::initializer_list<int> p_values)
{
    std::string text;
    for (int value : p_values) {
        text += static_cast<char>(value & 0xFF);
    }
    return text;
}

std::string describe(const char* p_szFormat, int p_nValue)
{
    char text[80];
    std::snprintf(text, sizeof(text), p_szFormat, p_nValue);
    return text;
}

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink());
}

const bool kListed = EmulatedLinkCatalog::add("visca", &makeLink);

}  // namespace

ViscaEmulatedLink::ViscaEmulatedLink()
    : m_nDayNightByte(0x03), m_nGain(0), m_nAckByte(0x41), m_bCompletion(true), m_nRestarts(0), m_nMaskRegion(-1)
{
}

const char* ViscaEmulatedLink::name() const
{
    return "visca";
}

EmulatedLink::ScanResult ViscaEmulatedLink::scan(const std::string& p_strPending, std::size_t& p_nLength) const
{
    const int start = byteAt(p_strPending, 0);
    if (!isStartByte(start)) {
        // Up to the next start byte.
        std::size_t next = 1;
        while (next < p_strPending.size() && !isStartByte(byteAt(p_strPending, next))) {
            ++next;
        }
        p_nLength = next;
        return Malformed;
    }
    for (std::size_t i = 1; i < p_strPending.size(); ++i) {
        if (byteAt(p_strPending, i) == 0xFF) {
            p_nLength = i + 1;
            return Frame;
        }
        if (i + 1 >= static_cast<std::size_t>(kMaxFrame)) {
            p_nLength = i + 1;
            return Malformed;
        }
    }
    return NeedMore;
}

std::string ViscaEmulatedLink::ackAndCompletion() const
{
    std::string reply = bytesOf({0x90, m_nAckByte, 0xFF});
    if (m_bCompletion) {
        reply += bytesOf({0x90, 0x51, 0xFF});
    }
    return reply;
}

bool ViscaEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    p_strReply.clear();
    if (p_strFrame.size() < 3) {
        p_strReason = "too short";
        return false;
    }
    if (byteAt(p_strFrame, 0) == 0xFE) {
        return answerLightBoard(p_strFrame, p_strReply, p_strReason);
    }
    if (byteAt(p_strFrame, 0) == 0xA1) {
        return answerMask(p_strFrame, p_strReply, p_strReason);
    }
    if (byteAt(p_strFrame, 1) == 0x01) {
        return answerCommand(p_strFrame, p_strReply, p_strReason);
    }
    if (byteAt(p_strFrame, 1) == 0x09) {
        return answerInquiry(p_strFrame, p_strReply, p_strReason);
    }
    p_strReason = "unknown message type";
    return false;
}

bool ViscaEmulatedLink::answerCommand(const std::string& p_strFrame, std::string& p_strReply,
                                      std::string& p_strReason)
{
    if (p_strFrame.size() < 6 || byteAt(p_strFrame, 2) != 0x04) {
        p_strReason = "not a camera command";
        return false;
    }
    const int category = byteAt(p_strFrame, 3);
    const CommandRow* row = nullptr;
    for (const CommandRow& entry : kCommands) {
        if (entry.category == category) {
            row = &entry;
        }
    }
    if (row == nullptr) {
        p_strReason = describe("unknown command %02X", category);
        return false;
    }
    if ((row->lengths & lengthBit(p_strFrame.size())) == 0) {
        p_strReason = describe("wrong length %d", static_cast<int>(p_strFrame.size()));
        return false;
    }
    int value = 0;
    if (p_strFrame.size() == 6) {
        value = byteAt(p_strFrame, 4);
    } else if (p_strFrame.size() == 8) {
        if (byteAt(p_strFrame, 5) > 0x0F || byteAt(p_strFrame, 6) > 0x0F) {
            p_strReason = "nibble out of range";
            return false;
        }
        m_registers[byteAt(p_strFrame, 4)] = byteAt(p_strFrame, 5) << 4 | byteAt(p_strFrame, 6);
        p_strReply = ackAndCompletion();
        return true;
    } else {
        for (std::size_t i = 4; i < 8; ++i) {
            if (byteAt(p_strFrame, i) > 0x0F && !(category == 0x28 && i == 4)) {
                p_strReason = "nibble out of range";
                return false;
            }
        }
        value = category == 0x28 ? byteAt(p_strFrame, 4) : (byteAt(p_strFrame, 6) << 4 | byteAt(p_strFrame, 7));
    }
    m_values[category] = value;
    holdCommand(p_strFrame);
    if (category == 0x19 && value == 0x03) {
        ++m_nRestarts;
    }
    if (category == 0x01 && (value == 0x02 || value == 0x03)) {
        m_nDayNightByte = value;
    }
    p_strReply = ackAndCompletion();
    return true;
}

bool ViscaEmulatedLink::answerInquiry(const std::string& p_strFrame, std::string& p_strReply,
                                      std::string& p_strReason)
{
    if (byteAt(p_strFrame, 2) != 0x04) {
        p_strReason = "not a camera inquiry";
        return false;
    }
    if (p_strFrame.size() == 6 && byteAt(p_strFrame, 3) == 0x24) {
        const int value = registerValue(byteAt(p_strFrame, 4));
        p_strReply = bytesOf({0x90, 0x50, (value >> 4) & 0x0F, value & 0x0F, 0xFF});
        return true;
    }
    if (p_strFrame.size() != 5) {
        p_strReason = describe("wrong inquiry length %d", static_cast<int>(p_strFrame.size()));
        return false;
    }
    switch (byteAt(p_strFrame, 3)) {
    case 0x01:
        p_strReply = bytesOf({0x90, 0x50, m_nDayNightByte, 0xFF});
        return true;
    case 0x4C:
        p_strReply = bytesOf({0x90, 0x50, 0x00, 0x00, (m_nGain >> 4) & 0x0F, m_nGain & 0x0F, 0xFF});
        return true;
    case 0x22:
        return true;  // start-up notice: the block says nothing
    default:
        p_strReason = describe("unknown inquiry %02X", byteAt(p_strFrame, 3));
        return false;
    }
}

bool ViscaEmulatedLink::answerLightBoard(const std::string& p_strFrame, std::string& p_strReply,
                                         std::string& p_strReason)
{
    if (p_strFrame == bytesOf({0xFE, 0x05, 0x03, 0x01, 0x01, 0x0A, 0xFF})) {
        ++m_nRestarts;
        return true;
    }
    if (p_strFrame.size() != 8 || byteAt(p_strFrame, 1) != 0x01 || byteAt(p_strFrame, 2) != 0x1E ||
        byteAt(p_strFrame, 3) != 0x02) {
        p_strReason = "unknown light board frame";
        return false;
    }
    int sum = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        sum += byteAt(p_strFrame, i);
    }
    if ((sum & 0xFF) != byteAt(p_strFrame, 6)) {
        p_strReason = "bad checksum";
        return false;
    }
    m_strLightBoard += p_strFrame.substr(4, 2);
    p_strReply = ackAndCompletion();
    return true;
}

bool ViscaEmulatedLink::answerMask(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    static const int kOperations[] = {0x00, 0x01, 0x04, 0x05, 0x06, 0x07, 0x20};
    bool known = false;
    for (int operation : kOperations) {
        known = known || (p_strFrame.size() == 4 && byteAt(p_strFrame, 1) == operation);
    }
    if (!known) {
        p_strReason = "unknown mask frame";
        return false;
    }
    const auto guard = lockState();
    m_strMasks += p_strFrame;
    // Selecting a region is the block's state; the other operations act on
    // the region selected.
    if (byteAt(p_strFrame, 1) == 0x00) {
        m_nMaskRegion = byteAt(p_strFrame, 2);
    }
    p_strReply = p_strFrame;
    return true;
}

void ViscaEmulatedLink::holdCommand(const std::string& p_strFrame)
{
    const auto guard = lockState();
    std::string key = "command " + hex(byteAt(p_strFrame, 3), 2) + "/" + std::to_string(p_strFrame.size());
    // The day/night thresholds (21) are two settings, told apart by their
    // first byte.
    if (byteAt(p_strFrame, 3) == 0x21 && p_strFrame.size() == 9) {
        key += " item " + hex(byteAt(p_strFrame, 4), 2);
    }
    m_commands[key] = hexBytes(p_strFrame, 4, p_strFrame.size() - 1);
}

std::map<std::string, std::string> ViscaEmulatedLink::heldState() const
{
    const auto guard = lockState();
    std::map<std::string, std::string> state = m_commands;
    for (const auto& entry : m_registers) {
        state["register " + hex(entry.first, 2)] = hex(entry.second, 2);
    }
    state["daynight"] = hex(m_nDayNightByte, 2);
    if (m_nMaskRegion >= 0) {
        state["mask region"] = hex(m_nMaskRegion, 2);
    }
    for (std::size_t i = 0; i + 1 < m_strLightBoard.size(); i += 2) {
        state["light " + hex(byteAt(m_strLightBoard, i), 2)] = hex(byteAt(m_strLightBoard, i + 1), 2);
    }
    return state;
}

std::string ViscaEmulatedLink::maskFrames() const
{
    const auto guard = lockState();
    return m_strMasks;
}

std::string ViscaEmulatedLink::staleReply() const
{
    return bytesOf({0x90, 0x51, 0xFF});
}

std::size_t ViscaEmulatedLink::firstMessageLength(const std::string& p_strReply) const
{
    const std::size_t end = p_strReply.find('\xFF');
    return end == std::string::npos ? p_strReply.size() : end + 1;
}

int ViscaEmulatedLink::value(int p_nCategory) const
{
    const auto guard = lockState();
    const auto found = m_values.find(p_nCategory);
    return found == m_values.end() ? -1 : found->second;
}

void ViscaEmulatedLink::setValue(int p_nCategory, int p_nValue)
{
    const auto guard = lockState();
    m_values[p_nCategory] = p_nValue;
}

int ViscaEmulatedLink::registerValue(int p_nRegister) const
{
    const auto guard = lockState();
    const auto found = m_registers.find(p_nRegister);
    return found == m_registers.end() ? 0 : found->second;
}

void ViscaEmulatedLink::setRegister(int p_nRegister, int p_nValue)
{
    const auto guard = lockState();
    m_registers[p_nRegister] = p_nValue;
}

void ViscaEmulatedLink::setDayNightByte(int p_nByte)
{
    const auto guard = lockState();
    m_nDayNightByte = p_nByte;
}

void ViscaEmulatedLink::setGain(int p_nGain)
{
    const auto guard = lockState();
    m_nGain = p_nGain;
}

void ViscaEmulatedLink::setAckByte(int p_nByte)
{
    const auto guard = lockState();
    m_nAckByte = p_nByte;
}

void ViscaEmulatedLink::setCompletion(bool p_bOn)
{
    const auto guard = lockState();
    m_bCompletion = p_bOn;
}

int ViscaEmulatedLink::restarts() const
{
    const auto guard = lockState();
    return m_nRestarts;
}

std::string ViscaEmulatedLink::lightBoardFrames() const
{
    const auto guard = lockState();
    return m_strLightBoard;
}

bool ViscaEmulatedLink::configure(const std::string& p_strKey, const std::string& p_strValue)
{
    const int value = static_cast<int>(std::strtol(p_strValue.c_str(), nullptr, 16));
    if (p_strKey.compare(0, 9, "register.") == 0 && p_strKey.size() > 9) {
        setRegister(static_cast<int>(std::strtol(p_strKey.c_str() + 9, nullptr, 16)), value);
        return true;
    }
    if (p_strKey.compare(0, 6, "value.") == 0 && p_strKey.size() > 6) {
        setValue(static_cast<int>(std::strtol(p_strKey.c_str() + 6, nullptr, 16)), value);
        return true;
    }
    if (p_strKey == "daynight") {
        setDayNightByte(value);
        return true;
    }
    if (p_strKey == "gain") {
        setGain(value);
        return true;
    }
    return false;
}
