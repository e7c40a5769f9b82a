#include "technic/StringParser.h"

#include <cstring>

#include "technic/DVNew.h"

namespace {
// The allocation log names every piece buffer by this one position.
const char* const kPieceFile = "StringParser.cpp";
const int kPieceLine = 33;
}  // namespace

StringParser::StringParser() = default;

StringParser::~StringParser() = default;

bool StringParser::parse(const char* text, const char* delimiter)
{
    m_items.clear();
    // An empty delimiter would never advance the search.
    if (text == nullptr || delimiter == nullptr || delimiter[0] == '\0') {
        return false;
    }
    const std::size_t delimiterLength = std::strlen(delimiter);
    const char* rest = text;
    while (true) {
        const char* found = std::strstr(rest, delimiter);
        const std::size_t length = found != nullptr ? static_cast<std::size_t>(found - rest) : std::strlen(rest);
        if (length > 0) {
            char* piece = new (kPieceFile, kPieceLine) char[length + 1];
            std::memcpy(piece, rest, length);
            piece[length] = '\0';
            m_items.push_back(std::string(piece, length));
            delete[] piece;
        }
        if (found == nullptr) {
            break;
        }
        rest = found + delimiterLength;
    }
    return true;
}

int StringParser::getCount() const
{
    return static_cast<int>(m_items.size());
}

std::string StringParser::getItem(unsigned int index) const
{
    if (index >= m_items.size()) {
        return std::string();
    }
    return m_items[index];
}
