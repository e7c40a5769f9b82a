#include "oldconfig/StoredCredential.h"

#include "technic/Base64.h"
#include "technic/EncodedString.h"

#include <algorithm>
#include <vector>

namespace {

// Whether the base64 text after the marker is valid and made of whole groups.
bool isWholeBase64(const std::string& p_strStored)
{
    const unsigned char* pText = reinterpret_cast<const unsigned char*>(p_strStored.data()) + ENCODE_MARKER_LENGTH;
    const unsigned int nLength = static_cast<unsigned int>(p_strStored.size() - ENCODE_MARKER_LENGTH);
    if (nLength == 0) {
        return true;  // the encoded form of the empty text
    }
    // Validation only: the decoder checks the characters before it looks at
    // the room it has, so a zero capacity never writes.
    std::vector<unsigned char> vecBytes(nLength + 1, 0);
    unsigned int nRoom = static_cast<unsigned int>(vecBytes.size());
    if (base64Decode(pText, nLength, vecBytes.data(), &nRoom) != 0) {
        return false;
    }
    std::fill(vecBytes.begin(), vecBytes.end(), 0);
    std::size_t nCounted = 0;
    for (unsigned int i = 0; i < nLength; ++i) {
        if (pText[i] != '\n' && pText[i] != '\r') {
            ++nCounted;
        }
    }
    return nCounted % 4 == 0;
}

}  // namespace

bool StoredCredential::decode(const std::string& p_strStored, std::string& p_strPlain)
{
    const bool bEncoded = p_strStored.size() >= ENCODE_MARKER_LENGTH &&
                          isEncoded(reinterpret_cast<const unsigned char*>(p_strStored.c_str())) == 1;
    if (!bEncoded) {
        p_strPlain = p_strStored;
        return true;
    }
    std::string strPlain;
    if (!isWholeBase64(p_strStored) || decodeString(p_strStored, strPlain) != 1 ||
        strPlain.find('\0') != std::string::npos) {
        wipe(strPlain);
        wipe(p_strPlain);
        return false;
    }
    p_strPlain.swap(strPlain);
    wipe(strPlain);
    return true;
}

void StoredCredential::wipe(std::string& p_strText)
{
    std::fill(p_strText.begin(), p_strText.end(), '\0');
    p_strText.clear();
}
