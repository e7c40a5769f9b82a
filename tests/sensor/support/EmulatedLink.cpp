#include "tests/sensor/support/EmulatedLink.h"

EmulatedLink::~EmulatedLink() {}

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
