#ifndef TECHNIC_STRING_UTIL_H
#define TECHNIC_STRING_UTIL_H

#include <cstddef>
#include <string>

namespace string_util {

// Converts UTF-8 text to wide characters. Returns the conversion's result,
// negative on failure (invalid or incomplete UTF-8); output is then empty.
// An input containing a zero byte is cut there.
int utf8ToWide(const std::string& input, std::wstring& output);

// One iconv pass from "UTF8" to "WCHAR_T" of inputLength bytes into output
// (outputSize bytes). Returns iconv's result (-1 on failure).
int convertUtf8(const char* input, std::size_t inputLength, char* output, std::size_t outputSize);

}  // namespace string_util

#endif
