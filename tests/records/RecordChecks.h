#ifndef TESTS_RECORDS_RECORDCHECKS_H
#define TESTS_RECORDS_RECORDCHECKS_H

// Table helpers shared by the record tests: defaults, text setters of every
// variant, and list replacement.

#include <gtest/gtest.h>

#include <cstddef>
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
// unsigned long: std::size_t on 64-bit targets (on 32-bit it is unsigned int).
inline std::string show(unsigned long p_nValue) { return std::to_string(p_nValue); }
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

// How a text setter treats what it is given.
enum class TextSetter
{
    Refusing,   // null or more than N-1 characters: false, text kept
    Clearing,   // as Refusing, and all N bytes are cleared before the copy
    Quiet,      // as Refusing, but the setter returns nothing
};

// A text[N] field reached through its record's setter and getter. For a
// Quiet setter the set function returns what the getter then shows
// (whether the text was taken; see quiet below), so all variants share
// one table.
struct TextField
{
    std::string field;
    std::size_t size;       // N, terminator included
    TextSetter kind;
    std::function<bool(const char*)> set;
    std::function<const char*()> get;
};

// N-1 characters fit; N or more and null are refused and keep the previous
// text; empty empties. A Clearing setter also leaves only zero bytes
// behind a shorter text.
inline void expectTextField(const TextField& p_oField)
{
    SCOPED_TRACE(p_oField.field);
    const std::string strFull(p_oField.size - 1, 'a');
    const std::string strOver(p_oField.size, 'b');
    const std::string strWayOver(3 * p_oField.size, 'c');

    ASSERT_TRUE(p_oField.set("previous"));
    EXPECT_STREQ("previous", p_oField.get());
    EXPECT_FALSE(p_oField.set(strOver.c_str()));
    EXPECT_STREQ("previous", p_oField.get());
    EXPECT_FALSE(p_oField.set(strWayOver.c_str()));
    EXPECT_FALSE(p_oField.set(nullptr));
    EXPECT_STREQ("previous", p_oField.get());

    EXPECT_TRUE(p_oField.set(strFull.c_str()));
    EXPECT_EQ(strFull, p_oField.get());

    EXPECT_TRUE(p_oField.set(""));
    EXPECT_STREQ("", p_oField.get());

    if (p_oField.kind == TextSetter::Clearing)
    {
        ASSERT_TRUE(p_oField.set(strFull.c_str()));
        ASSERT_TRUE(p_oField.set("ab"));
        const char* pText = p_oField.get();
        for (std::size_t i = 2; i < p_oField.size; ++i)
        {
            ASSERT_EQ('\0', pText[i]) << "byte " << i << " after a shorter text";
        }
    }
}

inline void expectTextFields(const std::vector<TextField>& p_vecFields)
{
    for (const TextField& oField : p_vecFields)
    {
        expectTextField(oField);
    }
}

// Wraps a setter that returns nothing: reports whether the getter shows the
// text afterwards.
template <typename Set, typename Get>
std::function<bool(const char*)> quiet(Set p_set, Get p_get)
{
    return [p_set, p_get](const char* p_szText) {
        p_set(p_szText);
        return p_szText != nullptr && std::strcmp(p_szText, p_get()) == 0;
    };
}

// Sets a record's list from three entries, then from two, then from none;
// each time the list holds exactly copies of the new entries, in order.
// p_set(record, list) and p_get(record) reach the list; p_make builds entry
// number n and p_mark reads the number back.
template <typename Record, typename Entry, typename Set, typename Get, typename Make, typename Mark>
void expectListReplaced(const std::string& p_strField, Set p_set, Get p_get, Make p_make, Mark p_mark)
{
    SCOPED_TRACE(p_strField);
    Record oRecord;
    p_set(oRecord, std::vector<Entry>{p_make(1), p_make(2), p_make(3)});
    ASSERT_EQ(3u, p_get(oRecord).size());

    std::vector<Entry> vecTwo = {p_make(7), p_make(8)};
    p_set(oRecord, vecTwo);
    ASSERT_EQ(2u, p_get(oRecord).size());
    EXPECT_NE(&vecTwo[0], &p_get(oRecord)[0]);
    vecTwo[0] = p_make(5);
    EXPECT_EQ(7, p_mark(p_get(oRecord)[0]));
    EXPECT_EQ(8, p_mark(p_get(oRecord)[1]));

    p_set(oRecord, std::vector<Entry>{});
    EXPECT_TRUE(p_get(oRecord).empty());
}

// The same through the record's own list setter and getter.
template <typename Record, typename Entry, typename Make, typename Mark>
void expectListReplaced(const std::string& p_strField,
                        void (Record::*p_set)(const std::vector<Entry>&),
                        std::vector<Entry>& (Record::*p_get)(),
                        Make p_make, Mark p_mark)
{
    expectListReplaced<Record, Entry>(
        p_strField, [p_set](Record& r, const std::vector<Entry>& v) { (r.*p_set)(v); },
        [p_get](Record& r) -> const std::vector<Entry>& { return (r.*p_get)(); }, p_make, p_mark);
}

} // namespace recordchecks

#endif
