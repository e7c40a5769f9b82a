#ifndef RECORDS_CREDENTIALTEXT_H
#define RECORDS_CREDENTIALTEXT_H

#include <cstddef>

#include "records/BoundedText.h"
#include "technic/EncodedString.h"

// Account names and passwords travel through their records twice: as plain
// text (as the old configuration holds them, once decoded) and in their
// stored-encoded form on the way into the new configuration files. The
// encoded form is the marker followed by the base64 text (no line
// breaks) of the enciphered bytes; the enciphered bytes are as many as the
// plain ones, plus the marker again when the last of them is zero or when
// they already end with the marker.

// Length of the marker in front of every encoded value: the build setting.
constexpr std::size_t kEncodedMarkerLength = ENCODE_MARKER_LENGTH;

// Longest encoded form of a plain text of p_nPlainLength characters.
constexpr std::size_t encodedTextLength(std::size_t p_nPlainLength)
{
    return kEncodedMarkerLength + 4 * ((p_nPlainLength + kEncodedMarkerLength + 2) / 3);
}

// A credential text field of N bytes: a plain text keeps the limit of N-1
// characters; a text that starts with the marker is taken as an encoded one
// and may be as long as the encoded form of any plain text that fits, so an
// encoded credential is never refused while its plain value stays behind.
//   assign - null, or a plain text of more than N-1 characters: false, the
//            field keeps its text. An encoded text longer than the encoded
//            limit: false, and the field is emptied rather than left with
//            an older (possibly plain) value.
template <std::size_t N>
class CredentialText
{
public:
    bool assign(const char* p_szText)
    {
        if (p_szText == nullptr)
        {
            return false;
        }
        if (isEncodedText(p_szText))
        {
            if (m_szText.assign(p_szText))
            {
                return true;
            }
            m_szText.assign("");
            return false;
        }
        if (!fitsPlain(p_szText))
        {
            return false;
        }
        return m_szText.assign(p_szText);
    }

    const char* c_str() const { return m_szText.c_str(); }

    // Largest number of characters of a plain value.
    static constexpr std::size_t maxPlainLength() { return N - 1; }
    // Largest number of characters of an encoded value.
    static constexpr std::size_t maxEncodedLength() { return encodedTextLength(N - 1); }

private:
    static bool isEncodedText(const char* p_szText)
    {
        return isEncoded(reinterpret_cast<const unsigned char*>(p_szText)) == 1;
    }

    // True when the text has at most N-1 characters; reads at most N bytes.
    static bool fitsPlain(const char* p_szText)
    {
        std::size_t nLength = 0;
        while (nLength < N && p_szText[nLength] != '\0')
        {
            ++nLength;
        }
        return nLength < N;
    }

    BoundedText<encodedTextLength(N - 1) + 1> m_szText;
};

#endif
