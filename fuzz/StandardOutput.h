#ifndef FUZZ_STANDARDOUTPUT_H
#define FUZZ_STANDARDOUTPUT_H

#include <cstdio>
#include <cstdlib>

// The loaders report failures on standard output, once per input; libFuzzer
// reports on standard error. Standard output goes to /dev/null.
inline void silenceStandardOutput()
{
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
}

#endif
