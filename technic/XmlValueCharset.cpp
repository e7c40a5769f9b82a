#include "technic/XmlValueCharset.h"

#include "technic/CharsetConvert.h"

#include <cstring>

namespace {

bool isMarkup(unsigned char c)
{
    return c == '<' || c == '>' || c == '"' || c == '\'';
}

bool isGB2312Lead(unsigned char c) { return c >= 0xA1 && c <= 0xF7; }
bool isGB2312Trail(unsigned char c) { return c >= 0xA1 && c <= 0xFE; }

// TinyXML reads a byte from 0xC2 to 0xF4 as the lead of a multi-byte
// character and would take the bytes after it (a closing quote, say) with it.
bool readsAsLead(unsigned char c) { return c >= 0xC2 && c <= 0xF4; }

// checkUtf8 on a piece that holds no zero byte (the printed and the read
// texts are cut at their first zero byte before they get here).
int kindOf(const std::string& piece)
{
    return checkUtf8(piece.c_str());
}

bool isAscii(const char* begin, const char* end)
{
    for (const char* p = begin; p != end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) {
            return false;
        }
    }
    return true;
}

// The raw-byte rule for one run of non-ASCII bytes: GB2312 pairs converted,
// other bytes kept, a lone lead byte written as '?'. A run of pairs that the
// converter refuses is kept as it is.
void appendRawRun(const std::string& run, std::string& out)
{
    std::size_t i = 0;
    while (i < run.size()) {
        std::size_t end = i;
        while (end + 1 < run.size() && isGB2312Lead(static_cast<unsigned char>(run[end])) &&
               isGB2312Trail(static_cast<unsigned char>(run[end + 1]))) {
            end += 2;
        }
        if (end > i) {
            const std::string pairs = run.substr(i, end - i);
            std::string converted;
            out += convertCharset(pairs, converted, CHARSET_GB2312, CHARSET_UTF8) ? converted : pairs;
            i = end;
        } else {
            out += readsAsLead(static_cast<unsigned char>(run[i])) ? '?' : run[i];
            ++i;
        }
    }
}

// A piece that is neither UTF-8 nor GB2312, run by run.
void appendMixedPiece(const std::string& piece, std::string& out)
{
    std::size_t i = 0;
    while (i < piece.size()) {
        std::size_t end = i;
        const bool ascii = static_cast<unsigned char>(piece[i]) < 0x80;
        while (end < piece.size() && (static_cast<unsigned char>(piece[end]) < 0x80) == ascii) {
            ++end;
        }
        const std::string run = piece.substr(i, end - i);
        if (ascii || kindOf(run) != 0) {
            out += run;
        } else {
            appendRawRun(run, out);
        }
        i = end;
    }
}

// Appends the piece in UTF-8; false when it needed the raw-byte rule.
bool appendPiece(const char* begin, const char* end, std::string& out)
{
    if (isAscii(begin, end)) {
        out.append(begin, end);
        return true;
    }
    const std::string piece(begin, end);
    if (kindOf(piece) != 0) {
        out += piece;
        return true;
    }
    std::string converted;
    if (convertCharset(piece, converted, CHARSET_GB2312, CHARSET_UTF8)) {
        out += converted;
        return true;
    }
    appendMixedPiece(piece, out);
    return false;
}

}  // namespace

bool xmlValuesToUtf8(const std::string& in, std::string& out)
{
    std::string result;
    result.reserve(in.size() + in.size() / 4);
    bool clean = true;
    const char* p = in.c_str();
    const char* const end = p + std::strlen(p);
    while (p != end) {
        const char* stop = p;
        while (stop != end && !isMarkup(static_cast<unsigned char>(*stop))) {
            ++stop;
        }
        if (!appendPiece(p, stop, result)) {
            clean = false;
        }
        if (stop != end) {
            result.push_back(*stop);
            ++stop;
        }
        p = stop;
    }
    out.swap(result);
    return clean;
}

bool xmlFileToUtf8(const std::string& in, std::string& out)
{
    // Like the value by value rule, the text ends at its first zero byte.
    const std::string text(in.c_str());
    if (checkUtf8(text.c_str()) != 0) {
        out = text;
        return true;
    }
    const std::size_t bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string converted;
    if (convertCharset(text.substr(bom), converted, CHARSET_GB2312, CHARSET_UTF8)) {
        out = text.substr(0, bom) + converted;
        return true;
    }
    return xmlValuesToUtf8(text, out);
}

std::string xmlMarkupProbe(const std::string& text)
{
    std::string probe(text);
    std::size_t i = 0;
    if (probe.size() >= 3 && probe.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        i = 3;
    }
    for (; i < probe.size(); ++i) {
        if (static_cast<unsigned char>(probe[i]) >= 0x80) {
            probe[i] = 'x';
        }
    }
    return probe;
}
