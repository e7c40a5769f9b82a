#include "technic/CharsetConvert.h"

#include "technic/CharsetConverter.h"

#include <vector>

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";

bool startsWithUtf8Bom(const std::string& text)
{
    return text.size() >= 3 && text.compare(0, 3, kUtf8Bom) == 0;
}

// Converts text between two iconv names. out receives the bytes written up
// to where the conversion stopped; true when all of the input was converted.
bool convertNamed(const std::string& in, std::string& out, const std::string& from, const std::string& to)
{
    CharsetConverter converter(from.c_str(), to.c_str());
    if (!converter.isOpen()) {
        out.clear();
        return false;
    }
    // Six output bytes per input byte cover every conversion among these sets.
    const std::size_t size = 6 * in.size() + 1;
    std::vector<char> buffer(size, '\0');
    std::vector<char> input(in.begin(), in.end());
    std::size_t outLeft = size;
    const std::size_t rc = converter.convert(input.empty() ? nullptr : &input[0], input.size(), &buffer[0], &outLeft);
    // The written length, not the first zero byte: UTF-16 text holds zero bytes.
    out.assign(&buffer[0], size - outLeft);
    return rc != static_cast<std::size_t>(-1);
}

}  // namespace

std::string getCharsetName(int id)
{
    switch (id) {
    case CHARSET_GB2312:
        return "gb2312";
    case CHARSET_UTF8:
        return "utf-8";
    case CHARSET_UTF16:
        return "utf-16";
    default:
        return "gbk";
    }
}

int checkUtf8(const unsigned char* text)
{
    if (text == nullptr) {
        return 2;
    }
    int result = 2;
    const unsigned char* p = text;
    while (*p != 0) {
        const unsigned char lead = *p;
        int follow;
        if (lead < 0x80) {
            follow = 0;
        } else if (lead >= 0xC0 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            follow = 3;
        } else if (lead >= 0xF8 && lead <= 0xFB) {
            follow = 4;
        } else if (lead >= 0xFC && lead <= 0xFD) {
            follow = 5;
        } else {
            return 0;
        }
        ++p;
        for (int i = 0; i < follow; ++i, ++p) {
            // The terminator fails this test too, so nothing past it is read.
            if (*p < 0x80 || *p > 0xBF) {
                return 0;
            }
        }
        if (follow > 0) {
            result = 1;
        }
    }
    return result;
}

bool convertCharset(const std::string& in, std::string& out, int fromId, int toId)
{
    const std::string from = getCharsetName(fromId);
    const std::string to = getCharsetName(toId);
    if (from == "utf-8" && to != "utf-8" && startsWithUtf8Bom(in)) {
        return convertNamed(in.substr(3), out, from, to);
    }
    return convertNamed(in, out, from, to);
}

bool gb2312ToUtf8(const std::string& in, std::string& out)
{
    const int kind = checkUtf8(in.c_str());
    if (kind == 0 && !startsWithUtf8Bom(in)) {
        return convertNamed(in, out, getCharsetName(CHARSET_GB2312), getCharsetName(CHARSET_UTF8));
    }
    if (&out != &in) {
        out = in;
    }
    return true;
}

bool utf8ToGb2312(const std::string& in, std::string& out)
{
    if (checkUtf8(in.c_str()) == 1) {
        return convertCharset(in, out, CHARSET_UTF8, CHARSET_GB2312);
    }
    if (&out != &in) {
        out = in;
    }
    return true;
}
