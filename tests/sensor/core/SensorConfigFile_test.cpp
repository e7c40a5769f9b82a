/*
 * Checks SensorConfigFile against real files below a temporary firmware root, comparing return
 * codes and exact file text. The fixture sets that root before a test body runs, so the object
 * under test and the fixture's read and write helpers resolve the same device path to the same
 * file. Steps inside a test build on what earlier ones left on disk, so their order matters. The
 * text is a run of (id,value) pairs, with ids 10000 and 10001 carrying the two version numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "sensor/core/SensorConfigFile.h"
#include "tests/support/TempDir.h"

namespace {

const char* const kPath = "/mnt/mtd/code/config_file/sensor0.cfg";

class SensorConfigFileTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so no parameter file carries over from one
    // test to the next.
    SensorConfigFileTest() { m_dir.setAsFirmwareRoot(); }

    TempDir m_dir;
};

TEST_F(SensorConfigFileTest, WritesTextAsGivenWithTheObjectsVersionPairs)
{
    SensorConfigFile file(kPath);
    m_dir.writeFile(kPath, "old");
    // No version is set on the object yet, so nothing is appended, and the pairs stay in the given
    // order, 2 before 1.
    EXPECT_EQ(file.saveParametersToFile(std::string("(2,7)(1,5)")), 1);
    EXPECT_EQ(m_dir.readFile(kPath), "(2,7)(1,5)");
    file.setVersion(3);
    file.setVersion2(4);
    EXPECT_EQ(file.saveParametersToFile(std::string("(1,5)(2,7)")), 1);
    EXPECT_EQ(m_dir.readFile(kPath), "(1,5)(2,7)(10000,3)(10001,4)");
    // A text with a version pair is rebuilt with the object's numbers.
    SensorConfigFile other(kPath);
    // Only the first version is set, so no 10001 pair appears. The given (10000,1) becomes
    // (10000,3) and moves behind (5,1).
    other.setVersion(3);
    EXPECT_EQ(other.saveParametersToFile(std::string("(10000,1)(5,1)")), 1);
    EXPECT_EQ(m_dir.readFile(kPath), "(5,1)(10000,3)");
    // An unparsable text leaves the file as it was.
    EXPECT_EQ(other.saveParametersToFile(std::string("(5,1)(6")), 0);
    EXPECT_EQ(m_dir.readFile(kPath), "(5,1)(10000,3)");
}

TEST_F(SensorConfigFileTest, ReadsWholeFilesAndSingleIds)
{
    SensorConfigFile file(kPath);
    // A marker value: a failed read of the absent file must leave the caller's string alone.
    std::string text = "keep";
    EXPECT_EQ(file.readParametersFromFile(text), 0);
    EXPECT_EQ(text, "keep");
    // An empty file is a successful read that clears the string, unlike an absent one.
    m_dir.writeFile(kPath, "");
    EXPECT_EQ(file.readParametersFromFile(text), 1);
    EXPECT_EQ(text, "");
    m_dir.writeFile(kPath, "(1,-5)(2,7)");
    int value = 0;
    EXPECT_EQ(file.readParameterById(1, value), 1);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(file.readParameterById(3, value), 0);
    // One stray character after a valid pair fails the read into a map.
    m_dir.writeFile(kPath, "(1,-5)x");
    std::map<int, int> values;
    EXPECT_EQ(file.readParametersFromFile(values), 0);
}

TEST_F(SensorConfigFileTest, ModifyOperations)
{
    SensorConfigFile file(kPath);
    m_dir.writeFile(kPath, "(1,5)(2,7)");
    EXPECT_EQ(file.modifyParameter(9, 1), 1);  // absent id: rewritten unchanged
    EXPECT_EQ(m_dir.readFile(kPath), "(1,5)(2,7)");
    // Changes ids the file already holds: 1 goes from 5 to 9, while 50 and the version pair are
    // not added.
    EXPECT_EQ(file.modifyParameters(std::string("(1,9)(50,4)(10000,3)")), 1);
    EXPECT_EQ(m_dir.readFile(kPath), "(1,9)(2,7)");
    m_dir.writeFile(kPath, "(1,5)(2,7)");
    // The reverse rule: id 1 is present and keeps 5, absent id 50 is added.
    EXPECT_EQ(file.modifyIdUnEqualParameters(std::string("(1,9)(50,4)")), 1);
    EXPECT_EQ(m_dir.readFile(kPath), "(1,5)(50,4)");
    SensorConfigFile missing("/mnt/mtd/code/config_file/none.cfg");
    EXPECT_EQ(missing.modifyParameter(1, 1), 0);
    EXPECT_FALSE(m_dir.exists("/mnt/mtd/code/config_file/none.cfg"));
}

TEST_F(SensorConfigFileTest, VersionTests)
{
    SensorConfigFile file(kPath);
    // Expected answers when asking for 7. A stored 999 matches too, and a missing pair counts as
    // unequal.
    const struct {
        const char* text;
        int version;
        int version2;
    } cases[] = {{"(10000,7)(10001,2)", 1, 0}, {"(10000,999)", 1, 0}, {"(1,1)", 0, 0}, {"(10001,7)", 0, 1}};
    for (const auto& entry : cases) {
        m_dir.writeFile(kPath, entry.text);
        EXPECT_EQ(file.isVersionEqual(7), entry.version) << entry.text;
        EXPECT_EQ(file.isVersion2Equal(7), entry.version2) << entry.text;
    }
    EXPECT_EQ(SensorConfigFile("/nowhere.cfg").isVersionEqual(7), 0);
}

TEST_F(SensorConfigFileTest, AWriteThatCannotReplaceTheFileFails)
{
    // The directory is missing: nothing can be written and the failure shows.
    SensorConfigFile file("/mnt/mtd/missing/sensor.cfg");
    testing::internal::CaptureStdout();
    EXPECT_EQ(file.saveParametersToFile(std::string("(1,1)")), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "________write file (/mnt/mtd/missing/sensor.cfg) failed\n");
}

// Both numbers from one read, and what kept the read from telling them.
TEST_F(SensorConfigFileTest, OneReadTellsBothVersions)
{
    using V = SensorConfigFile::VersionCheck;
    // Checked against versions 7 and 2. The first number decides first: with 8 stored the answer
    // is OtherVersion although the second matches.
    const struct {
        const char* text;  // nullptr: no file; "<folder>": a folder in its place
        V check;
    } cases[] = {
        {"(1,1)(10000,7)(10001,2)", V::Equal},
        {"(10000,999)(10001,999)", V::Equal},
        {"(10000,7)(10001,999)", V::Equal},
        {"(10000,7)(10001,3)", V::OtherVersion2},
        {"(10000,7)", V::OtherVersion2},
        {"(10000,8)(10001,2)", V::OtherVersion},
        {"(1,1)(10001,2)", V::NoVersion},
        {"(1,1)(10000,7", V::NoVersion},
        {"", V::NoVersion},
        {nullptr, V::Absent},
        {"<folder>", V::Unreadable},
    };
    for (const auto& entry : cases) {
        const std::string label = entry.text == nullptr ? "no file" : entry.text;
        // The previous row may have left a file or a folder here; remove_all clears both and
        // accepts an absent path.
        std::filesystem::remove_all(m_dir.under(kPath));
        if (entry.text != nullptr && label == "<folder>") {
            std::filesystem::create_directories(m_dir.under(kPath));
        } else if (entry.text != nullptr) {
            m_dir.writeFile(kPath, entry.text);
        }
        SensorConfigFile file(kPath);
        testing::internal::CaptureStdout();
        EXPECT_EQ(file.checkVersions(7, 2), entry.check) << label;
        testing::internal::GetCapturedStdout();
    }
}

}  // namespace
