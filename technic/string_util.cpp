#include "technic/string_util.h"

#include <cstring>
#include <iconv.h>

#include "technic/DVNew.h"

namespace {
// The allocation log names every conversion buffer by this one position.
const char* const kBufferFile = "string_util.cpp";
const int kBufferLine = 166;
}  // namespace

namespace string_util {

int convertUtf8(const char* input, std::size_t inputLength, char* output, std::size_t outputSize)
{
    iconv_t cd = iconv_open("WCHAR_T", "UTF8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return -1;
    }
    char* in = const_cast<char*>(input);
    std::size_t inLeft = inputLength;
    char* out = output;
    std::size_t outLeft = outputSize;
    const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    iconv_close(cd);
    return static_cast<int>(result);
}

int utf8ToWide(const std::string& input, std::wstring& output)
{
    // One wide character per input byte at most, plus the terminating zero.
    const std::size_t characters = input.size() + 1;
    const std::size_t bytes = characters * sizeof(wchar_t);
    char* buffer = new (kBufferFile, kBufferLine) char[bytes];
    std::memset(buffer, 0, bytes);

    const int result = convertUtf8(input.data(), input.size(), buffer, bytes);
    if (result < 0) {
        output.clear();
    } else {
        const wchar_t* wide = reinterpret_cast<const wchar_t*>(buffer);
        std::size_t length = 0;
        while (length < characters && wide[length] != L'\0') {
            ++length;
        }
        output.assign(wide, length);
    }
    delete[] buffer;
    return result;
}

}  // namespace string_util
