// The headers nearly every test program includes, compiled once a build and
// put in front of each test source (tests/CMakeLists.txt). A test source still
// includes what it uses itself: this list only saves the compiler the work.
#ifndef TESTS_SUPPORT_PRECOMPILEDTESTHEADERS_H
#define TESTS_SUPPORT_PRECOMPILEDTESTHEADERS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#endif
