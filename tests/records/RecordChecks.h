#ifndef TESTS_RECORDS_RECORDCHECKS_H
#define TESTS_RECORDS_RECORDCHECKS_H

// Small helpers shared by the record tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace recordchecks {

// Default-constructs a T on memory filled with a junk pattern and hands it
// to the check, so that a field the constructor leaves unset shows the
// junk instead of a lucky zero.
template <typename T, typename Check>
void onJunkMemory(Check p_check)
{
    alignas(T) unsigned char acMemory[sizeof(T)];
    std::memset(acMemory, 0xA5, sizeof(acMemory));
    // Keep the junk stores: the compiler must assume the memory is read.
    asm volatile("" : : "r"(acMemory) : "memory");
    T* pRecord = new (acMemory) T;
    p_check(static_cast<const T&>(*pRecord));
    pRecord->~T();
}

// One printable form for every field type, so that defaults of mixed
// types fit one table.
inline std::string show(int p_nValue) { return std::to_string(p_nValue); }
inline std::string show(unsigned int p_uValue) { return std::to_string(p_uValue); }
inline std::string show(unsigned short p_usValue) { return std::to_string(p_usValue); }
inline std::string show(bool p_bValue) { return p_bValue ? "true" : "false"; }
inline std::string show(double p_dValue)
{
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%f", p_dValue);
    return acText;
}
inline std::string show(float p_fValue) { return show(static_cast<double>(p_fValue)); }
inline std::string show(const char* p_szValue) { return p_szValue == nullptr ? "(null)" : "'" + std::string(p_szValue) + "'"; }
inline std::string show(const std::string& p_strValue) { return "'" + p_strValue + "'"; }

struct FieldCase
{
    std::string field;
    std::string actual;
    std::string expected;
};

inline void expectFields(const std::vector<FieldCase>& p_vecCases)
{
    for (const FieldCase& oCase : p_vecCases)
    {
        EXPECT_EQ(oCase.expected, oCase.actual) << oCase.field;
    }
}

// A text[N] field reached through its record's setter and getter.
struct TextField
{
    std::string field;
    std::size_t size;                          // N, terminator included
    std::function<bool(const char*)> set;
    std::function<const char*()> get;
};

// The usual text setter: N-1 characters fit, N are refused, null is
// refused, empty empties; a refusal keeps the previous text.
inline void expectRefusingTextField(const TextField& p_oField)
{
    SCOPED_TRACE(p_oField.field);
    const std::string strFull(p_oField.size - 1, 'a');
    const std::string strOver(p_oField.size, 'b');

    ASSERT_TRUE(p_oField.set("previous"));
    EXPECT_FALSE(p_oField.set(strOver.c_str()));
    EXPECT_STREQ("previous", p_oField.get());
    EXPECT_FALSE(p_oField.set(nullptr));
    EXPECT_STREQ("previous", p_oField.get());

    EXPECT_TRUE(p_oField.set(strFull.c_str()));
    EXPECT_EQ(strFull, p_oField.get());

    EXPECT_TRUE(p_oField.set(""));
    EXPECT_STREQ("", p_oField.get());
}

// Sets a record's list from three entries, then from two, then from none,
// and checks that each time the list holds exactly copies of the new
// entries. p_make builds entry number n; p_mark reads the number back.
template <typename Record, typename Entry, typename Make, typename Mark>
void expectListReplaced(const std::string& p_strField,
                        void (Record::*p_set)(const std::vector<Entry>&),
                        std::vector<Entry>& (Record::*p_get)(),
                        Make p_make, Mark p_mark)
{
    SCOPED_TRACE(p_strField);
    Record oRecord;
    (oRecord.*p_set)({p_make(1), p_make(2), p_make(3)});
    ASSERT_EQ(3u, (oRecord.*p_get)().size());

    const std::vector<Entry> vecTwo = {p_make(7), p_make(8)};
    (oRecord.*p_set)(vecTwo);
    ASSERT_EQ(2u, (oRecord.*p_get)().size());
    EXPECT_EQ(7, p_mark((oRecord.*p_get)()[0]));
    EXPECT_EQ(8, p_mark((oRecord.*p_get)()[1]));
    EXPECT_NE(&vecTwo[0], &(oRecord.*p_get)()[0]);

    (oRecord.*p_set)({});
    EXPECT_TRUE((oRecord.*p_get)().empty());
}

} // namespace recordchecks

#endif
