/*
 * Checks how parameters travel between callers, the controller's cache and the module, and how
 * each id's class decides whether a value is sent, cached or readable. The test controller stands
 * in for the module: it records each attempted send, refuses chosen ids and answers reads with
 * preset values. Most tests set values, then compare the recorded sends with what the getters
 * return. Others cover the text form "(id,value)", in which several parameters are set, read and
 * edited at once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "sensor/core/SensorConfigFile.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

// addIds takes a class and its first and last id. Class 1 is sent and cached, class 3 (id 30) can
// be set but not read, and class 4 (id 40) is sent at every set and can be read back.
class ParameterAccessTest : public ::testing::Test {
protected:
    ParameterAccessTest()
    {
        m_controller.addIds(1, 1, 9);
        m_controller.addIds(2, 20, 21);
        m_controller.addIds(3, 30, 30);
        m_controller.addIds(4, 40, 40);
    }
    ~ParameterAccessTest() noexcept override {}

    SensorTestBed m_bed;
    TestSenseController m_controller;
};

TEST_F(ParameterAccessTest, SetParameterSendsAndCachesByClass)
{
    // Ids 10000 and 10001 are accepted without reaching the module, as the empty send record
    // shows.
    EXPECT_EQ(m_controller.setParameter(10001, 5), 1);
    EXPECT_EQ(m_controller.setParameter(10000, 5), 1);
    EXPECT_TRUE(m_controller.sent().empty());

    EXPECT_EQ(m_controller.setParameter(1, 7), 1);
    EXPECT_EQ(m_controller.setParameter(1, 7), 1);  // equal to the cache: not sent again
    EXPECT_EQ(m_controller.setParameter(30, 2), 1);
    EXPECT_EQ(m_controller.setParameter(30, 2), 1);  // set-only: sent every time, never cached
    // Keep-default: sent at every set, and read back as the module holds it.
    int value = -1;
    std::string text;
    EXPECT_EQ(m_controller.setParameter(40, 3), 1);
    EXPECT_EQ(m_controller.setParameter(40, 4), 1);
    EXPECT_EQ(m_controller.getParameter(40, value), 1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(m_controller.getParameters("40", text), 1);
    EXPECT_EQ(text, "(40,4)");
    EXPECT_EQ(m_controller.setParameter(40, 3), 1);
    // One list proves all three rules: (1,7) appears once for two sets, (30,2) twice, and id 40 at
    // each of its three sets, even when it returns to an earlier value.
    EXPECT_EQ(m_controller.sent(),
              (std::vector<std::pair<int, int> >{{1, 7}, {30, 2}, {30, 2}, {40, 3}, {40, 4}, {40, 3}}));
    EXPECT_EQ(m_controller.getParameter(30, value), 0);
    EXPECT_EQ(m_controller.getParameter(40, value), 1);
    EXPECT_EQ(value, 3);

    // Accepted by the module but of no class.
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setParameter(77, 1), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("id type is unknow"), std::string::npos);
    m_controller.setSendResult(2, 0);
    EXPECT_EQ(m_controller.setParameter(2, 9), 0);
    // The refused 9 was not cached, so there is nothing to read.
    EXPECT_EQ(m_controller.getParameter(2, value), 0);
}

TEST_F(ParameterAccessTest, BaseIdsAndBaseAnswers)
{
    // Ids 500 to 504 belong to the base class; 499 and 505 lie just outside. For those, a set
    // answers -1 and a get answers 0, leaving value at -1.
    const struct {
        int id;
        int set;
        int get;
        int value;
    } cases[] = {{499, -1, 0, -1}, {500, 1, 1, 1}, {501, 1, 1, 0}, {502, 1, 1, 0},
                 {503, 1, 1, 24}, {504, 1, 1, 0},  {505, -1, 0, -1}};
    for (const auto& entry : cases) {
        int value = -1;
        // The qualified call bypasses any override in the test controller. The base accepts the 3
        // without keeping it: the next get still gives the default, such as 24 for 503.
        EXPECT_EQ(m_controller.ISensorController::setParameterToSensor(entry.id, 3), entry.set) << entry.id;
        EXPECT_EQ(m_controller.ISensorController::getParameterFromSensor(entry.id, value), entry.get) << entry.id;
        EXPECT_EQ(value, entry.value) << entry.id;
    }
    // Through setParameter a base id is kept in the controller and never sent, so 503 now reads 20
    // instead of its default 24.
    EXPECT_EQ(m_controller.setParameter(503, 20), 1);
    EXPECT_TRUE(m_controller.sent().empty());
    int value = 0;
    EXPECT_EQ(m_controller.getParameter(503, value), 1);
    EXPECT_EQ(value, 20);
}

TEST_F(ParameterAccessTest, SetParametersAppliesInIdOrderAndStopsAtTheFirstFailure)
{
    m_controller.setSendResult(3, 0);
    testing::internal::CaptureStdout();
    // Pairs are applied by id, not in text order: 3 goes first and is refused, so 7 is never
    // tried. The result is the negated id, -3, and the send record holds the refused attempt too.
    EXPECT_EQ(m_controller.setParameters("(7,1)(3,2)"), -3);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("setParameterToSensor (3,2) failed\nsetParameter (3,2) failed"), std::string::npos) << out;
    EXPECT_EQ(m_controller.sent(), (std::vector<std::pair<int, int> >{{3, 2}}));
    // A refused pair is in no cache: the reads answer alike, and none with it.
    int value = -1;
    EXPECT_EQ(m_controller.getParameter(3, value), 0);
    std::string text;
    EXPECT_EQ(m_controller.getParameters("3", text), 0);
}

// The result names the refused pair; id 0, whose negation would read as
// success, has a result of its own, which no refusal of another id gives:
// its negation is the version id, whose pairs are never refused.
TEST_F(ParameterAccessTest, SetParametersNamesTheRefusedPair)
{
    // The lowest int has no positive counterpart, so its refusal is reported as the id itself
    // instead of its negation.
    const int lowest = std::numeric_limits<int>::min();
    m_controller.addIds(1, 0, 0);  // as every VISCA block declares its exposure mode
    m_controller.addIds(1, -5, -5);
    m_controller.addIds(1, lowest, lowest);
    for (int id : {0, 3, -5, lowest, SensorConfigFile::kVersionId}) {
        m_controller.setSendResult(id, 0);
    }
    // Only 0 means success. A refused -5 gives 5, so testing for a result below zero would miss
    // it. In the last row the version ids go through although one is set to be refused, and only
    // (1,4) is sent.
    const struct {
        std::string text;
        int result;
        std::vector<std::pair<int, int> > sent;
    } cases[] = {
        {"(1,8)(0,9)", ISensorController::kRefusedIdZero, {{0, 9}}},
        {"(3,2)(4,1)", -3, {{3, 2}}},
        {"(-5,1)(1,2)", 5, {{-5, 1}}},
        {"(" + std::to_string(lowest) + ",1)(1,3)", lowest, {{lowest, 1}}},
        {"(10000,1)(10001,2)(1,4)", 0, {{1, 4}}},
    };
    for (const auto& entry : cases) {
        m_controller.clearRecords();
        testing::internal::CaptureStdout();
        const int result = m_controller.setParameters(entry.text);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, entry.result) << entry.text;
        EXPECT_EQ(m_controller.sent(), entry.sent) << entry.text;
    }
    EXPECT_EQ(-ISensorController::kRefusedIdZero, SensorConfigFile::kVersionId);
}

TEST_F(ParameterAccessTest, SuccessfulSetUpdatesTheWholeSetEntry)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setParameters("(5,10)(6,1)"), 0);
    // A single set after a set of several must change the same stored entry: 5 becomes 11 and 6
    // keeps its 1.
    EXPECT_EQ(m_controller.setParameter(5, 11), 1);
    testing::internal::GetCapturedStdout();
    int value = -1;
    EXPECT_EQ(m_controller.getParameter(5, value), 1);
    EXPECT_EQ(value, 11);
    std::string text;
    EXPECT_EQ(m_controller.getParameters("5,6", text), 1);
    EXPECT_EQ(text, "(5,11)(6,1)");
    // Id 8 was never set, and one unreadable id fails the whole request.
    EXPECT_EQ(m_controller.getParameters("5,8", text), 0);
}

TEST_F(ParameterAccessTest, GetAllParametersFlushesOnlyWhenTheModuleChangedAValue)
{
    testing::internal::CaptureStdout();
    m_controller.setParameters("(1,5)(2,6)");
    std::string text;
    EXPECT_EQ(m_controller.getAllParameters(text), 1);
    EXPECT_EQ(text, "(1,5)(2,6)");
    EXPECT_FALSE(m_bed.exists("/mnt/mtd/code/config_file/sensor_Especial.cfg"));
    // The module now reports 8 where 6 was set. The next full read returns 8 and saves; the read
    // before it found no change and wrote no file.
    m_controller.setUpdatedValue(2, 8);
    EXPECT_EQ(m_controller.getAllParameters(text), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, "(1,5)(2,8)");
    EXPECT_NE(out.find("save sensor parameter"), std::string::npos);
}

TEST_F(ParameterAccessTest, AllParametersFromTheModuleByClass)
{
    m_controller.setModuleValue(1, 4);
    for (int id = 2; id <= 9; ++id) {
        m_controller.setModuleValue(id, id * 10);
    }
    // -1 and 0 are ordinary values here and must be listed, not taken for a failed read. Id 30 is
    // missing from the expected text because its class cannot be read, while 500 to 504 follow
    // with their defaults.
    m_controller.setModuleValue(20, -1);
    m_controller.setModuleValue(21, 0);
    m_controller.setModuleValue(40, 5);
    std::string text;
    EXPECT_EQ(m_controller.getAllParametersFromSensor(text), 1);
    EXPECT_EQ(text, "(1,4)(2,20)(3,30)(4,40)(5,50)(6,60)(7,70)(8,80)(9,90)(20,-1)(21,0)(40,5)"
                    "(500,1)(501,0)(502,0)(503,24)(504,0)");
    m_controller.setModuleValue(40, 5);
    // Id 1 is declared but the module has no value for it, so the read of all parameters fails as
    // a whole.
    TestSenseController missing;
    missing.addIds(1, 1, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(missing.getAllParametersFromSensor(text), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("getParameterFromSensor (1) failed"), std::string::npos);
}

TEST_F(ParameterAccessTest, UpdateParametersIdValueReplacesOnlyThatPair)
{
    // The id must match in full: 12 is not found in (123,9). A last pair without its closing
    // bracket is not replaced either, and a failed update leaves the text as it was. Negative ids
    // and values work.
    const struct {
        const char* text;
        int id;
        int value;
        int result;
        const char* after;
    } cases[] = {
        {"(1,5)(123,9)(12,7)", 12, 8, 1, "(1,5)(123,9)(12,8)"},
        {"(1,5)(123,9)", 12, 8, 0, "(1,5)(123,9)"},
        {"(1,5)(12,7", 12, 8, 0, "(1,5)(12,7"},
        {"(-3,1)", -3, -4, 1, "(-3,-4)"},
    };
    for (const auto& entry : cases) {
        std::string text = entry.text;
        EXPECT_EQ(m_controller.UpdateParametersIdValue(text, entry.id, entry.value), entry.result) << entry.text;
        EXPECT_EQ(text, entry.after);
    }
}

// No scheme was chosen, so there are no user settings to go back to. The flag must be off after
// the failure, because while it is on the automatic scheme step does nothing.
TEST_F(ParameterAccessTest, ResetToLastParametersWithoutASchemeFailsAndKeepsTheFlag)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.resetToLastParameters(), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("read user setting failed"), std::string::npos);
    EXPECT_FALSE(m_controller.m_bResetting);
}

}  // namespace
