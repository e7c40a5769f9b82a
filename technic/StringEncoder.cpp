#include "technic/StringEncoder.h"

#include <cstring>

StringEncoder::StringEncoder()
{
}

StringEncoder::~StringEncoder()
{
}

std::string StringEncoder::encode(const char* text)
{
    if (text == nullptr) {
        return std::string();
    }
    unsigned char buffer[1024];
    unsigned int outLen = 0;
    encodeBuffer(reinterpret_cast<const unsigned char*>(text), static_cast<unsigned int>(std::strlen(text)), buffer,
                 static_cast<int>(sizeof(buffer)), &outLen);
    return std::string(reinterpret_cast<const char*>(buffer), outLen);
}
