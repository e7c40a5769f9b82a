#ifndef TECHNIC_STRINGPARSER_H
#define TECHNIC_STRINGPARSER_H

#include <string>
#include <vector>

// Splits a text at every occurrence of a delimiter string (matched as a whole,
// not as a set of characters). Empty pieces are dropped.
class StringParser {
public:
    StringParser();
    ~StringParser();

    // Replaces the pieces by those of text. False (and no pieces) when text or
    // delimiter is null or the delimiter is empty.
    bool parse(const char* text, const char* delimiter);
    int getCount() const;
    // A copy of piece index (0-based); an empty text when index >= getCount().
    std::string getItem(unsigned int index) const;

private:
    std::vector<std::string> m_items;
};

#endif
