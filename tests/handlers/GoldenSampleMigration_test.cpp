// Migrates a copy of the whole sample camera of examples/ (flash tree, old
// database built from examples/olddb/config.sql, command-daemon stand-in,
// FIRMWARE_ROOT) through the confextract binary and compares every new
// configuration file, element by element and attribute by attribute, with the
// expected files of tests/handlers/golden. Every value of the expected files
// was checked by hand against the sample's old sources (their comments say
// where the less obvious ones come from); a change to the sample tree needs
// the same check before an expected file is changed. A difference names the
// file, the path of the element and the attribute.
//
// The expected files are parsed with TinyXML directly, not through the
// project's own node classes, so that a fault in those cannot hide itself.

#include "tests/handlers/HandlerRun.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kDomainDir[] = "/mnt/mtd/code/config_file/domain";
const char kGoldenDir[] = FW_SOURCE_DIR "/tests/handlers/golden";

// The sample is migrated once for all the comparisons.
class GoldenSampleMigrationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = new TempDir();
        s_scratch = new TempDir();
        s_root->setAsFirmwareRoot();
        std::filesystem::copy(FW_SOURCE_DIR "/examples/device", s_root->path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(s_root->under("/mnt/mtd/code/data"));
        sqlite3* db = nullptr;
        if (sqlite3_open(s_root->under(handlerrun::kDatabase).c_str(), &db) == SQLITE_OK) {
            char* error = nullptr;
            const std::string sql = readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql");
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
                s_setupError = std::string("config.sql: ") + (error != nullptr ? error : "?");
            }
            sqlite3_free(error);
        } else {
            s_setupError = "cannot create the old database";
        }
        sqlite3_close(db);

        CommandDaemon daemon;
        if (!daemon.start()) {
            s_setupError = "the command daemon did not start";
            return;
        }
        const harness::RunResult result = harness::runConfextract(
            {s_root->under("/mnt/mtd/code/extract/ConfigFileXmlList.xml"),
             s_root->under("/mnt/mtd/code/extract/DeviceNodeInfo.xml")},
            s_scratch->under("/out.txt"));
        daemon.stop();
        s_out = result.out;
        s_exitStatus = result.exitStatus;
    }

    static void TearDownTestSuite()
    {
        delete s_scratch;
        delete s_root;
        s_scratch = nullptr;
        s_root = nullptr;
    }

    static TempDir* s_root;
    static TempDir* s_scratch;
    static std::string s_out;
    static int s_exitStatus;
    static std::string s_setupError;
};

TempDir* GoldenSampleMigrationTest::s_root = nullptr;
TempDir* GoldenSampleMigrationTest::s_scratch = nullptr;
std::string GoldenSampleMigrationTest::s_out;
int GoldenSampleMigrationTest::s_exitStatus = -1;
std::string GoldenSampleMigrationTest::s_setupError;

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<const TiXmlElement*> childElements(const TiXmlElement* element)
{
    std::vector<const TiXmlElement*> children;
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

std::vector<std::pair<std::string, std::string> > attributes(const TiXmlElement* element)
{
    std::vector<std::pair<std::string, std::string> > list;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        list.emplace_back(a->Name(), a->Value());
    }
    return list;
}

std::string namesOf(const std::vector<const TiXmlElement*>& elements)
{
    std::string text;
    for (const TiXmlElement* element : elements) {
        text += (text.empty() ? "" : " ") + std::string(element->Value());
    }
    return "[" + text + "]";
}

// Compares two elements and everything below them; every difference is added
// to the list as "<path>: <what differs>".
void compareElements(const TiXmlElement* expected, const TiXmlElement* actual, const std::string& path,
                     std::vector<std::string>& differences)
{
    if (std::string(expected->Value()) != actual->Value()) {
        differences.push_back(path + ": element named \"" + actual->Value() + "\", expected \"" +
                              expected->Value() + "\"");
        return;
    }
    const auto expectedAttributes = attributes(expected);
    const auto actualAttributes = attributes(actual);
    for (std::size_t i = 0; i < std::max(expectedAttributes.size(), actualAttributes.size()); ++i) {
        if (i >= actualAttributes.size()) {
            differences.push_back(path + ": attribute \"" + expectedAttributes[i].first + "\" missing");
        } else if (i >= expectedAttributes.size()) {
            differences.push_back(path + ": unexpected attribute \"" + actualAttributes[i].first + "\"=\"" +
                                  actualAttributes[i].second + "\"");
        } else if (expectedAttributes[i].first != actualAttributes[i].first) {
            differences.push_back(path + ": attribute " + std::to_string(i + 1) + " is \"" +
                                  actualAttributes[i].first + "\", expected \"" + expectedAttributes[i].first + "\"");
        } else if (expectedAttributes[i].second != actualAttributes[i].second) {
            differences.push_back(path + "/@" + expectedAttributes[i].first + ": \"" + actualAttributes[i].second +
                                  "\", expected \"" + expectedAttributes[i].second + "\"");
        }
    }
    const auto expectedChildren = childElements(expected);
    const auto actualChildren = childElements(actual);
    if (expectedChildren.size() != actualChildren.size()) {
        differences.push_back(path + ": children " + namesOf(actualChildren) + ", expected " +
                              namesOf(expectedChildren));
    }
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < std::min(expectedChildren.size(), actualChildren.size()); ++i) {
        const std::string name = expectedChildren[i]->Value();
        compareElements(expectedChildren[i], actualChildren[i],
                        path + "/" + name + "[" + std::to_string(++seen[name]) + "]", differences);
    }
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines) {
        text << "  " << line << "\n";
    }
    return text.str();
}

TEST_F(GoldenSampleMigrationTest, EveryItemIsMigrated)
{
    ASSERT_EQ(s_setupError, "");
    EXPECT_EQ(s_exitStatus, 0);
    EXPECT_EQ(s_out.find("nRet:-"), std::string::npos) << s_out;
    EXPECT_EQ(s_out.find(" no exist "), std::string::npos) << s_out;
    EXPECT_NE(s_out.find("---------- Finish ----------"), std::string::npos) << s_out;
}

TEST_F(GoldenSampleMigrationTest, TheNewFilesAreTheExpectedOnes)
{
    ASSERT_EQ(s_setupError, "");
    const std::vector<std::string> expected = filesIn(kGoldenDir);
    ASSERT_FALSE(expected.empty());
    // Beside the new files: the lock that a second run waits on, empty.
    std::vector<std::string> made = filesIn(s_root->under(kDomainDir));
    const auto lock = std::find(made.begin(), made.end(), "confextract.lock");
    ASSERT_NE(lock, made.end());
    EXPECT_EQ(readWholeFile(s_root->under(std::string(kDomainDir) + "/confextract.lock")), "");
    made.erase(lock);
    EXPECT_EQ(made, expected);
}

TEST_F(GoldenSampleMigrationTest, EveryNewFileMatchesItsExpectedFile)
{
    ASSERT_EQ(s_setupError, "");
    for (const std::string& file : filesIn(kGoldenDir)) {
        SCOPED_TRACE(file);
        TiXmlDocument expectedDocument;
        ASSERT_TRUE(expectedDocument.LoadFile((std::string(kGoldenDir) + "/" + file).c_str()))
            << expectedDocument.ErrorDesc();
        TiXmlDocument actualDocument;
        const std::string actualText = s_root->readFile(std::string(kDomainDir) + "/" + file);
        actualDocument.Parse(actualText.c_str());
        ASSERT_FALSE(actualDocument.Error()) << file << ": " << actualDocument.ErrorDesc();
        const TiXmlElement* expectedRoot = expectedDocument.RootElement();
        const TiXmlElement* actualRoot = actualDocument.RootElement();
        ASSERT_NE(expectedRoot, nullptr);
        ASSERT_NE(actualRoot, nullptr);

        std::vector<std::string> differences;
        compareElements(expectedRoot, actualRoot, std::string("/") + expectedRoot->Value(), differences);
        EXPECT_TRUE(differences.empty()) << file << " differs from its expected file:\n" << joined(differences);
    }
}

}  // namespace
