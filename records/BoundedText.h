#ifndef RECORDS_BOUNDEDTEXT_H
#define RECORDS_BOUNDEDTEXT_H

#include <cstddef>
#include <cstring>

#include "technic/CharacterCut.h"

// Fixed-size text field of a parameter record: N bytes, terminator
// included, so it holds at most N-1 characters. The field always holds a
// terminated text; a new field is all zero bytes (empty).
//
// A record keeps one BoundedText<N> per text field and forwards its setter
// to one of the three set operations below:
//   assign        - the usual setter: a null or over-long text is refused
//                   (false) and the field keeps its text
//   assignCleared - the same tests, but all N bytes are cleared before the
//                   copy, so nothing of an older text stays behind the
//                   terminator
//   assignCut     - a null text is refused; a longer text is cut to at
//                   most N-1 bytes, at a character boundary (UTF-8 or
//                   GB2312, see characterCutLength), and stored (true)
// A setter that returns nothing simply ignores the result of assign.
//
// The field copies and assigns as a plain value, so the records holding
// it copy and assign member by member without code of their own.
//
// Shape of a record (see AlarmInDevice or ScheduleWeek): each field is a
// private member with its default in its declaration (0, false, empty
// when the record gives none); a getter and a setter per field; a text
// field is a BoundedText<N>; a list is a std::vector of records, handed
// out by reference and replaced through copyList; an embedded record is a
// member by value. The compiler's copy and assignment then copy every
// field, list element and embedded record.
template <std::size_t N>
class BoundedText
{
    static_assert(N >= 2, "a text field needs room for one character and the terminator");

public:
    BoundedText() : m_acText() {}

    bool assign(const char* p_szText)
    {
        std::size_t nLength = 0;
        if (!fits(p_szText, nLength))
        {
            return false;
        }
        std::memcpy(m_acText, p_szText, nLength);
        m_acText[nLength] = '\0';
        return true;
    }

    bool assignCleared(const char* p_szText)
    {
        std::size_t nLength = 0;
        if (!fits(p_szText, nLength))
        {
            return false;
        }
        std::memset(m_acText, 0, N);
        std::memcpy(m_acText, p_szText, nLength);
        return true;
    }

    bool assignCut(const char* p_szText)
    {
        if (p_szText == nullptr)
        {
            return false;
        }
        // Up to N bytes are looked at: the one after the bound tells whether
        // a character runs on over it. The cut never splits a character.
        std::size_t nLength = 0;
        while (nLength < N && p_szText[nLength] != '\0')
        {
            ++nLength;
        }
        nLength = characterCutLength(p_szText, nLength, N - 1);
        std::memset(m_acText, 0, N);
        std::memcpy(m_acText, p_szText, nLength);
        return true;
    }

    const char* c_str() const { return m_acText; }

    // Largest number of characters the field holds.
    static constexpr std::size_t maxLength() { return N - 1; }

private:
    // True when the text is present and has at most N-1 characters; its
    // length is then in p_nLength. Never reads more than N bytes of it.
    static bool fits(const char* p_szText, std::size_t& p_nLength)
    {
        if (p_szText == nullptr)
        {
            return false;
        }
        std::size_t nLength = 0;
        while (nLength < N && p_szText[nLength] != '\0')
        {
            ++nLength;
        }
        if (nLength == N)
        {
            return false;
        }
        p_nLength = nLength;
        return true;
    }

    char m_acText[N];
};

#endif
