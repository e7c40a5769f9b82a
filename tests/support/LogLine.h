#ifndef TESTS_SUPPORT_LOGLINE_H
#define TESTS_SUPPORT_LOGLINE_H

#include <gtest/gtest.h>

#include <string>

// The date that starts every log line, with '9' for any digit.
const char* const kDateShape = "9999-99-99 99:99:99";

// True when p_strText has the shape of p_strPattern, where '9' stands for any digit.
inline bool hasShape(const std::string& p_strText, const std::string& p_strPattern)
{
    if (p_strText.size() != p_strPattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < p_strText.size(); ++i) {
        const bool digit = p_strText[i] >= '0' && p_strText[i] <= '9';
        if (p_strPattern[i] == '9' ? !digit : p_strText[i] != p_strPattern[i]) {
            return false;
        }
    }
    return true;
}

// p_strText is exactly one log line: "YYYY-MM-DD hh:mm:ss,[type] message\n".
inline ::testing::AssertionResult isLogLine(const std::string& p_strText, const std::string& p_strType,
                                            const std::string& p_strMessage)
{
    if (p_strText.size() < 20 || !hasShape(p_strText.substr(0, 19), kDateShape)) {
        return ::testing::AssertionFailure() << "no date at the start of: " << p_strText;
    }
    const std::string rest = p_strText.substr(19);
    const std::string expected = ",[" + p_strType + "] " + p_strMessage + "\n";
    if (rest != expected) {
        return ::testing::AssertionFailure() << "got '" << rest << "', expected '" << expected << "'";
    }
    return ::testing::AssertionSuccess();
}

#endif
