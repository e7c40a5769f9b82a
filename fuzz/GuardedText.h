#ifndef FUZZ_GUARDEDTEXT_H
#define FUZZ_GUARDEDTEXT_H

#include <cstddef>

// A copy of a text (cut at its first zero byte) followed by the XML layer's
// trailing zero bytes, placed so that the last of them is the last readable
// byte before an inaccessible page: any read past the padding faults at once,
// also inside libraries built without the sanitizers (TinyXML).
class GuardedText {
public:
    GuardedText(const char* data, std::size_t size);
    ~GuardedText();
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    const char* c_str() const { return m_pText; }
    std::size_t length() const { return m_nLength; }

private:
    char* m_pMapping;
    std::size_t m_nMappingSize;
    char* m_pText;
    std::size_t m_nLength;
};

#endif
