/*
 * Holds the shared helpers and the defaults a concrete link inherits unless it overrides them.
 * State access goes through lockState, which depends on whether shareLock has been called.
 */
#include "tests/sensor/support/EmulatedLink.h"

#include <cstdio>

EmulatedLink::EmulatedLink() : m_pLock(nullptr) {}

EmulatedLink::~EmulatedLink() {}

void EmulatedLink::shareLock(std::recursive_mutex& p_lock)
{
    m_pLock = &p_lock;
}

// The caller must keep the result in a named variable, as a discarded one unlocks at once. The
// mutex is recursive, so a thread already holding it can call a locking accessor.
std::unique_lock<std::recursive_mutex> EmulatedLink::lockState() const
{
    return m_pLock != nullptr ? std::unique_lock<std::recursive_mutex>(*m_pLock)
                              : std::unique_lock<std::recursive_mutex>();
}

std::string EmulatedLink::garbage(std::size_t p_nLength) const
{
    return std::string(p_nLength, '\x55');
}

bool EmulatedLink::isText() const
{
    return false;
}

std::size_t EmulatedLink::firstMessageLength(const std::string& p_strReply) const
{
    return p_strReply.size();
}

bool EmulatedLink::configure(const std::string&, const std::string&)
{
    return false;
}

int EmulatedLink::byteAt(const std::string& p_strBytes, std::size_t p_nIndex)
{
    // Where char is signed, F0 would otherwise come out as -16.
    return static_cast<unsigned char>(p_strBytes[p_nIndex]);
}

std::string EmulatedLink::withByteSum(const std::string& p_strBytes)
{
    unsigned int sum = 0;
    for (char byte : p_strBytes) {
        sum += static_cast<unsigned char>(byte);
    }
    // Only the low byte is kept: F0 and 20 add up to 110, so 10 is appended.
    return p_strBytes + static_cast<char>(sum & 0xFF);
}

std::map<std::string, std::string> EmulatedLink::heldState() const
{
    return std::map<std::string, std::string>();
}

std::string EmulatedLink::hex(long p_nValue, int p_nDigits)
{
    char text[24];
    std::snprintf(text, sizeof(text), "%0*lX", p_nDigits, p_nValue);
    return text;
}

std::string EmulatedLink::hexBytes(const std::string& p_strBytes, std::size_t p_nFirst, std::size_t p_nEnd)
{
    std::string text;
    for (std::size_t i = p_nFirst; i < p_nEnd && i < p_strBytes.size(); ++i) {
        text += hex(byteAt(p_strBytes, i), 2);
    }
    return text;
}
