#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "sensor/core/IdManager.h"
#include "sensor/core/SensorCache.h"

namespace {

TEST(IdManager, RangesAndClassPrecedence)
{
    IdManager ids;
    ids.addParameterId(1, 10, 5);   // first > last: nothing
    ids.addParameterId(5, 1, 3);    // no such class: nothing
    ids.addParameterId(2, 7, 7);
    ids.addParameterId(1, 20, 22);
    ids.addParameterId(4, 21);      // common and keep-default: class 4
    ids.addParameterId(3, 7);       // especial and set-only: class 2
    ids.addParameterId(3, 30, 30);
    const struct {
        int id;
        int type;
    } cases[] = {{1, 0}, {5, 0}, {7, 2}, {20, 1}, {21, 4}, {22, 1}, {30, 3}, {10, 0}};
    for (const auto& entry : cases) {
        EXPECT_EQ(ids.getIdType(entry.id), entry.type) << entry.id;
        EXPECT_EQ(ids.isIdExist(entry.id) != 0, entry.type != 0) << entry.id;
    }
    std::set<int> common = {99};
    ids.getCommonIdList(common);
    EXPECT_EQ(common, (std::set<int>{20, 21, 22}));
}

TEST(SensorCache, ValuesLookupsAndIteration)
{
    SensorCache cache;
    int id = -1;
    int value = -1;
    EXPECT_EQ(cache.getFirstIdValue(id, value), 0);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(cache.getSensorValue(5, value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(cache.isEqualToCache(5, -1), 0);
    cache.setSensorValue(30, 3);
    cache.setSensorValue(2, 1);
    cache.setSensorValue(17, -4);
    cache.setSensorValue(2, 9);
    std::vector<int> order;
    for (int more = cache.getFirstIdValue(id, value); more != 0; more = cache.getNextIdValue(id, value)) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 17, 30}));
    EXPECT_EQ(cache.getNextIdValue(id, value), 0);
    EXPECT_EQ(cache.isEqualToCache(2, 9), 1);
    cache.clear();
    EXPECT_EQ(cache.getNextIdValue(id, value), 0);
    EXPECT_EQ(cache.isIdExist(2), 0);
}

TEST(SensorCache, TextsInAndOut)
{
    SensorCache cache;
    EXPECT_EQ(cache.setSensorValues("(3,-2)(1,5)(10000,7)"), 1);
    std::string text;
    cache.getAllSensorValues(text);
    EXPECT_EQ(text, "(1,5)(3,-2)(10000,7)");
    testing::internal::CaptureStdout();
    EXPECT_EQ(cache.setSensorValues("(1,5)junk"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parseSensorParameter failed\n");

    text = "keep";
    EXPECT_EQ(cache.getSensorValues(std::set<int>(), text), 1);
    EXPECT_EQ(text, "");
    text = "keep";
    EXPECT_EQ(cache.getSensorValues(std::set<int>{1, 2}, text), 0);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(cache.getSensorValues(std::string("3,1"), text), 1);
    EXPECT_EQ(text, "(1,5)(3,-2)");
    testing::internal::CaptureStdout();
    EXPECT_EQ(cache.getSensorValues(std::string("3;1"), text), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "________SensorParameterParser::parseParameterIdList(3;1) failed\n");
}

TEST(SensorCache, AReplaceIsOneStep)
{
    SensorCache cache;
    cache.setSensorValues("(1,5)(2,6)(9,1)");
    int id = 0;
    int value = 0;
    ASSERT_EQ(cache.getFirstIdValue(id, value), 1);
    EXPECT_EQ(cache.replaceSensorValues("(2,7)(4,8)"), 1);
    EXPECT_EQ(cache.getNextIdValue(id, value), 0);  // the cursor starts again
    std::string text;
    cache.getAllSensorValues(text);
    EXPECT_EQ(text, "(2,7)(4,8)");
    testing::internal::CaptureStdout();
    EXPECT_EQ(cache.replaceSensorValues("(1,5)junk"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parseSensorParameter failed\n");
    cache.getAllSensorValues(text);
    EXPECT_EQ(text, "");  // as a clear and a failed load leave it

    // A reader beside a thread that reloads the same ids always finds them.
    std::string ids;
    std::string load;
    for (int i = 1; i <= 40; ++i) {
        ids += (i == 1 ? "" : ",") + std::to_string(i);
        load += "(" + std::to_string(i) + "," + std::to_string(i * 3) + ")";
    }
    cache.replaceSensorValues(load);
    std::atomic<bool> running(true);
    std::thread loader([&] {
        while (running) {
            cache.replaceSensorValues(load);
        }
    });
    int reads = 0;
    int missing = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < end) {
        missing += cache.getSensorValues(ids, text) == 0 ? 1 : 0;
        ++reads;
    }
    running = false;
    loader.join();
    EXPECT_EQ(missing, 0) << "of " << reads;
}

}  // namespace

// An update takes the changes from one text to another, each only where the
// cache still holds the value the first text has for the id.
TEST(SensorCache, AnUpdateLeavesWhatChangedSinceItsFirstText)
{
    const struct {
        const char* cache;
        const char* from;
        const char* to;
        int result;
        const char* after;
    } cases[] = {
        {"(1,5)(2,6)", "(1,5)(2,6)", "(1,7)(2,6)", 1, "(1,7)(2,6)"},  // a changed value is set
        {"(1,9)(2,6)", "(1,5)(2,6)", "(1,7)(2,8)", 1, "(1,9)(2,8)"},  // id 1 changed since: it stays
        {"(1,5)(2,6)", "(1,5)(2,6)", "(1,5)", 1, "(1,5)"},            // an id the new text lacks goes
        {"(1,5)(2,9)", "(1,5)(2,6)", "(1,5)", 1, "(1,5)(2,9)"},       // unless it changed since
        {"(1,5)", "(1,5)", "(1,5)(3,4)", 1, "(1,5)(3,4)"},            // a new id is added
        {"(1,5)(3,2)", "(1,5)", "(1,5)(3,4)", 1, "(1,5)(3,2)"},       // unless one came since
        {"(1,5)(4,1)", "(1,5)", "(1,5)", 1, "(1,5)(4,1)"},            // what came since stays
        {"(1,5)", "(1,5)", "(1,6)junk", 0, "(1,5)"},                  // unreadable: nothing changes
    };
    for (const auto& entry : cases) {
        SensorCache cache;
        cache.setSensorValues(entry.cache);
        testing::internal::CaptureStdout();
        EXPECT_EQ(cache.updateSensorValues(entry.from, entry.to), entry.result) << entry.to;
        testing::internal::GetCapturedStdout();
        std::string text;
        cache.getAllSensorValues(text);
        EXPECT_EQ(text, entry.after) << entry.cache << " " << entry.from << " " << entry.to;
    }
}
