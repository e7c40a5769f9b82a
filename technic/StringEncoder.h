#ifndef TECHNIC_STRINGENCODER_H
#define TECHNIC_STRINGENCODER_H

#include "technic/EncodedString.h"

#include <string>

// Encoder of stored strings (account names, passwords, disk names).
class StringEncoder {
public:
    StringEncoder();
    ~StringEncoder();

    // The encoded form of a zero-terminated text; the empty string when the
    // encoded form does not fit in 1024 bytes (or text is null).
    std::string encode(const char* text);
};

#endif
