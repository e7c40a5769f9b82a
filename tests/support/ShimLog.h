#ifndef TESTS_SUPPORT_SHIMLOG_H
#define TESTS_SUPPORT_SHIMLOG_H

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

// One line of the file-call shim's log (FW_SHIM_LOG_FILE or
// FW_SHIM_READ_LOG_FILE): "<n> <call> <path>[ <second path>]", with
// " failed" or " short" behind a chosen call (in second when there is no
// second path).
struct ShimCall {
    long n = 0;
    std::string call;
    std::string path;
    std::string second;
};

inline std::vector<ShimCall> readShimLog(const std::string& p_strFile)
{
    std::vector<ShimCall> calls;
    std::istringstream lines(readWholeFile(p_strFile));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        ShimCall call;
        words >> call.n >> call.call >> call.path >> call.second;
        calls.push_back(call);
    }
    return calls;
}

#endif
