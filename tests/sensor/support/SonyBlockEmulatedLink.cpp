#include "tests/sensor/support/SonyBlockEmulatedLink.h"

#include <cstdio>

#include "tests/sensor/support/EmulatedLinkCatalog.h"

namespace {

std::string bytesOf(std::initializer_list<int> p_values)
{
    std::string text;
    for (int value : p_values) {
        text += static_cast<char>(value);
    }
    return text;
}

const std::string kAckAndCompletion = bytesOf({0x90, 0x41, 0xFF, 0x90, 0x51, 0xFF});

// Categories the Sony blocks use beyond the VISCA link's table: frame length
// and whether the data bytes are nibbles (below 10 hex) or plain values
// (below 80 hex).
struct ExtraCommand {
    int category;
    std::size_t length;
    bool nibbles;
};

const ExtraCommand kExtraCommands[] = {
    {0x5F, 6, false}, {0x52, 6, false}, {0x5D, 6, false}, {0x59, 6, false}, {0x10, 6, false},
    {0x11, 6, false}, {0x5E, 6, false}, {0x34, 6, false}, {0x37, 7, false}, {0x29, 9, true},
    {0x27, 9, true},  {0x4F, 9, true},  {0x2D, 13, false},
};

std::unique_ptr<EmulatedLink> makeLink()
{
    return std::unique_ptr<EmulatedLink>(new SonyBlockEmulatedLink());
}

const bool kListed = EmulatedLinkCatalog::add("sonyblock", &makeLink);

}  // namespace

SonyBlockEmulatedLink::SonyBlockEmulatedLink() : m_strRestartReply(bytesOf({0x90, 0x41, 0xFF})), m_nCameraRestarts(0)
{
    (void)kListed;
}

const char* SonyBlockEmulatedLink::name() const
{
    return "sonyblock";
}

int SonyBlockEmulatedLink::directRegister(int p_nBank, int p_nHigh, int p_nLow) const
{
    const auto guard = lockState();
    const auto found = m_direct.find(p_nBank << 16 | p_nHigh << 8 | p_nLow);
    return found == m_direct.end() ? 0 : found->second;
}

void SonyBlockEmulatedLink::setDirectRegister(int p_nBank, int p_nHigh, int p_nLow, int p_nValue)
{
    const auto guard = lockState();
    m_direct[p_nBank << 16 | p_nHigh << 8 | p_nLow] = p_nValue;
}

void SonyBlockEmulatedLink::setRestartReply(const std::string& p_strReply)
{
    const auto guard = lockState();
    m_strRestartReply = p_strReply;
}

int SonyBlockEmulatedLink::cameraRestarts() const
{
    const auto guard = lockState();
    return m_nCameraRestarts;
}

std::map<std::string, std::string> SonyBlockEmulatedLink::heldState() const
{
    const auto guard = lockState();
    std::map<std::string, std::string> state = ViscaEmulatedLink::heldState();
    // The compensation level shows only while the compensation is on.
    const auto compensation = state.find("command 3E/6");
    if (compensation != state.end() && compensation->second == "03") {
        state.erase("command 4E/9");
    }
    for (const auto& entry : m_direct) {
        state["direct " + hex(entry.first >> 16, 2) + " " + hex(entry.first & 0xFFFF, 4)] = hex(entry.second, 2);
    }
    return state;
}

bool SonyBlockEmulatedLink::answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason)
{
    p_strReply.clear();
    if (p_strFrame.size() >= 5 && byteAt(p_strFrame, 0) == 0x81 && byteAt(p_strFrame, 2) == 0x7F) {
        return answerDirect(p_strFrame, p_strReply, p_strReason);
    }
    if (p_strFrame == bytesOf({0x81, 0x01, 0x04, 0x19, 0x03, 0xFF})) {
        ++m_nCameraRestarts;
        p_strReply = m_strRestartReply;
        return true;
    }
    if (p_strFrame.size() == 5 && byteAt(p_strFrame, 0) == 0x81 && byteAt(p_strFrame, 1) == 0x09 &&
        byteAt(p_strFrame, 2) == 0x04) {
        const int category = byteAt(p_strFrame, 3);
        const int stored = value(category) < 0 ? 0 : value(category);
        switch (category) {
        case 0x22:
            p_strReply = bytesOf({0x90, 0x50, 0x00, 0x00, 0x00, 0x00, 0xFF});
            return true;
        case 0x39:
            p_strReply = bytesOf({0x90, 0x50, stored & 0x7F, 0xFF});
            return true;
        case 0x4A:
        case 0x4B:
            p_strReply = bytesOf({0x90, 0x50, 0x00, 0x00, (stored >> 4) & 0x0F, stored & 0x0F, 0xFF});
            return true;
        default:
            break;
        }
    }
    bool handled = false;
    const bool accepted = answerExtraCommand(p_strFrame, p_strReply, p_strReason, handled);
    if (handled) {
        return accepted;
    }
    return ViscaEmulatedLink::answer(p_strFrame, p_strReply, p_strReason);
}

bool SonyBlockEmulatedLink::answerExtraCommand(const std::string& p_strFrame, std::string& p_strReply,
                                               std::string& p_strReason, bool& p_bHandled)
{
    if (p_strFrame.size() < 6 || byteAt(p_strFrame, 0) != 0x81 || byteAt(p_strFrame, 1) != 0x01 ||
        byteAt(p_strFrame, 2) != 0x04) {
        return false;
    }
    const int category = byteAt(p_strFrame, 3);
    for (const ExtraCommand& row : kExtraCommands) {
        if (row.category != category) {
            continue;
        }
        p_bHandled = true;
        if (p_strFrame.size() != row.length) {
            char text[40];
            std::snprintf(text, sizeof(text), "wrong length %d", static_cast<int>(p_strFrame.size()));
            p_strReason = text;
            return false;
        }
        const int limit = row.nibbles ? 0x0F : 0x7F;
        for (std::size_t i = 4; i + 1 < p_strFrame.size(); ++i) {
            if (byteAt(p_strFrame, i) > limit) {
                p_strReason = "value out of range";
                return false;
            }
        }
        setValue(category, byteAt(p_strFrame, 4));
        holdCommand(p_strFrame);
        p_strReply = kAckAndCompletion;
        return true;
    }
    return false;
}

bool SonyBlockEmulatedLink::answerDirect(const std::string& p_strFrame, std::string& p_strReply,
                                         std::string& p_strReason)
{
    if (p_strFrame == bytesOf({0x81, 0x01, 0x7F, 0x01, 0x7F, 0xFF})) {
        p_strReply = kAckAndCompletion;
        return true;
    }
    if (p_strFrame.size() == 11 && byteAt(p_strFrame, 1) == 0x01 && byteAt(p_strFrame, 3) == 0x7F &&
        byteAt(p_strFrame, 4) == 0x02 && byteAt(p_strFrame, 8) <= 0x0F && byteAt(p_strFrame, 9) <= 0x0F) {
        setDirectRegister(byteAt(p_strFrame, 5), byteAt(p_strFrame, 6), byteAt(p_strFrame, 7),
                          byteAt(p_strFrame, 8) << 4 | byteAt(p_strFrame, 9));
        p_strReply = kAckAndCompletion;
        return true;
    }
    if (p_strFrame.size() == 9 && byteAt(p_strFrame, 1) == 0x09 && byteAt(p_strFrame, 3) == 0x7F &&
        byteAt(p_strFrame, 4) == 0x01) {
        const int stored = directRegister(byteAt(p_strFrame, 5), byteAt(p_strFrame, 6), byteAt(p_strFrame, 7));
        p_strReply = bytesOf({0x90, 0x50, 0x00, 0x00, (stored >> 4) & 0x0F, stored & 0x0F, 0xFF});
        return true;
    }
    p_strReason = "unknown direct register frame";
    return false;
}
