// The stored-string decoder and the base64 primitives. Any input decodes
// without fault; a plain text (up to its first zero byte) encodes to a value
// that decodes back to it whenever the encoded form fits.

#include "fuzz/StandardOutput.h"
#include "technic/Base64.h"
#include "technic/EncodedString.h"
#include "technic/StringEncoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::string decoded;
    if (decodeString(input, decoded) != 1) {
        std::fprintf(stderr, "decodeString failed\n");
        std::abort();
    }
    std::vector<unsigned char> raw(size + 8, 0);
    unsigned int rawLength = static_cast<unsigned int>(raw.size());
    base64Decode(data, static_cast<unsigned int>(size), raw.data(), &rawLength);
    isEncoded(reinterpret_cast<const unsigned char*>(input.c_str()));

    const std::string plain(input.c_str());
    StringEncoder encoder;
    const std::string encoded = encoder.encode(plain.c_str());
    if (plain.size() <= 733 && encoded.empty()) {
        std::fprintf(stderr, "a text of %zu bytes did not encode\n", plain.size());
        std::abort();
    }
    if (!encoded.empty()) {
        std::string back;
        if (decodeString(encoded, back) != 1 || back != plain) {
            std::fprintf(stderr, "a text of %zu bytes does not decode to itself\n", plain.size());
            std::abort();
        }
    }
    return 0;
}
