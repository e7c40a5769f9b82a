/*
 * Drives Property through real files in a temporary directory: text is written, loaded into an
 * ordered list of pairs, looked up or changed, and saved back, and the saved text reveals what the
 * list held. Changes stay in memory until save, which replaces the whole file from the list, so
 * comments and entries with an empty key disappear. The failure cases check that a refused load or
 * lookup leaves the caller's value alone and that a refused save leaves no extra entries in the
 * directory. The last test calls the line helpers directly.
 */
#include "technic/KeyValueLine.h"
#include "technic/Property.h"
#include "tests/support/PipeWatch.h"
#include "tests/support/TempDir.h"
#include "tests/technic/DirectoryEntries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/stat.h>

namespace {

struct LineCase {
    const char* name;
    std::string file;   // file content
    std::string saved;  // what save writes back: the parsed list
};

// Each file is loaded and saved again; the saved text shows the list of
// pairs that load produced, in order (entries with an empty key excepted).
TEST(Property, LoadParsesKeyValueLines)
{
    // Two bytes of "k=" and 253 of value make 255, the longest piece that load takes at once. In
    // the 300-byte case the other 45 bytes hold no '=' and add no pair. In the case after it,
    // "key1=" with 250 bytes fills the first piece, so "key2=tail" becomes a pair of its own.
    const std::string pieceOf255 = "k=" + std::string(253, 'v');
    const LineCase cases[] = {
        {"blanks around key and value, cr lf", "  key  =  value  \r\n", "key=value\n"},
        {"comment with =", "#comment=1\n", ""},
        {"# inside stays", "a#b=c#d\n", "a#b=c#d\n"},
        {"no =, empty line", "noequals\n\n\r\n", ""},
        {"empty value", "key=\n", "key=\n"},
        {"blank value", "key=   \n", "key=\n"},
        {"second = in the value", "k=v=w\n", "k=v=w\n"},
        {"tab stays in the key and value", "k\t=\tv\t\n", "k\t=\tv\t\n"},
        {"cr inside removed", "k = a\rb \r\n", "k=ab\n"},
        {"last line without lf", "a=1\nb=2", "a=1\nb=2\n"},
        {"duplicates keep order", "a=1\nb=x\na=2\n", "a=1\nb=x\na=2\n"},
        {"empty key is not written", "=value\nk=v\n", "k=v\n"},
        {"300-byte line read as 255 + 45", "k=" + std::string(298, 'v') + "\n", pieceOf255 + "\n"},
        {"second piece parsed on its own", "key1=" + std::string(250, 'x') + "key2=tail\n",
         "key1=" + std::string(250, 'x') + "\nkey2=tail\n"},
        {"line of exactly 255 bytes", pieceOf255 + "\nz=1\n", pieceOf255 + "\nz=1\n"},
    };
    for (const LineCase& c : cases) {
        TempDir dir;
        dir.writeFile("/p.ini", c.file);
        Property property(dir.under("/p.ini"));
        ASSERT_TRUE(property.load()) << c.name;
        ASSERT_TRUE(property.save()) << c.name;
        EXPECT_EQ(dir.readFile("/p.ini"), c.saved) << c.name;
    }
}

TEST(Property, LookupsFindTheFirstEntryOfAKey)
{
    TempDir dir;
    dir.writeFile("/machineinfo.ini", "# factory data\r\nBarCode = SN-0042 \r\ndup=first\r\ndup=second\r\n"
                                      "=empty key\r\nkey\t=tab\r\nnum= 42abc\r\nword=abc\r\nneg=-7\r\n");
    Property property(dir.under("/machineinfo.ini"));
    ASSERT_TRUE(property.load());

    // The empty key can be looked up although save would not write it. The tab belongs to the key
    // "key\t" because only blanks are trimmed around the '='.
    const std::pair<const char*, const char*> texts[] = {
        {"BarCode", "SN-0042"}, {"dup", "first"}, {"", "empty key"}, {"key\t", "tab"},
    };
    for (const auto& t : texts) {
        std::string value = "untouched";
        EXPECT_TRUE(property.getProperty(t.first, value)) << t.first;
        EXPECT_EQ(value, t.second) << t.first;
    }
    // "key" lacks the tab, "barcode" differs in case, and the comment line never became an entry.
    for (const char* missing : {"key", "barcode", "# factory data"}) {
        std::string value = "untouched";
        EXPECT_FALSE(property.getProperty(missing, value)) << missing;
        EXPECT_EQ(value, "untouched");
    }

    // A number is read from the leading digits, so "42abc" gives 42 and "abc" gives 0. The lookup
    // still returns true: it tells that the key exists, not that its value is a number.
    const std::pair<const char*, int> numbers[] = {{"num", 42}, {"word", 0}, {"neg", -7}};
    for (const auto& n : numbers) {
        int value = 99;
        EXPECT_TRUE(property.getProperty(n.first, value)) << n.first;
        EXPECT_EQ(value, n.second) << n.first;
    }
    int untouched = 99;
    EXPECT_FALSE(property.getProperty("ProtocolVersion", untouched));
    EXPECT_EQ(untouched, 99);
    property.close();
}

TEST(Property, MissingFileLoadsNothing)
{
    TempDir dir;
    Property property(dir.under("/factory_setting/ipsetting.ini"));
    EXPECT_FALSE(property.load());
    int value = 5;
    EXPECT_FALSE(property.getProperty("ProtocolVersion", value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(dir.exists("/factory_setting/ipsetting.ini"));
}

// A named pipe without a writer in place of the file loads nothing, at once.
TEST(Property, PipeInPlaceOfTheFileLoadsNothingWithoutWaiting)
{
    TempDir dir;
    // Writing this file brings the directory into being, which mkfifo needs.
    dir.writeFile("/factory_setting/.keep", "");
    const std::string pipe = dir.under("/factory_setting/machineinfo.ini");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Property property(pipe);
    // Starts as true so that only a load that really returned false passes the check below. A
    // plain blocking open of a pipe for reading would wait until a writer came.
    bool loaded = true;
    EXPECT_TRUE(endsWithoutAWriter(pipe, [&] { loaded = property.load(); }));
    EXPECT_FALSE(loaded);
    std::string value = "unchanged";
    EXPECT_FALSE(property.getProperty("BarCode", value));
    EXPECT_EQ(value, "unchanged");
}

TEST(Property, SetAndSaveReplaceTheFile)
{
    TempDir dir;
    dir.writeFile("/ip.ini", "# comment\nProtocolVersion = 4\ndup=1\ndup=2\n=no key\n");
    ::chmod(dir.under("/ip.ini").c_str(), 0640);
    Property property(dir.under("/ip.ini"));
    ASSERT_TRUE(property.load());
    // Only the first "dup" changes, the same entry that a lookup finds; the second keeps its 2.
    property.setProperty("dup", "changed");
    property.setProperty("ProtocolVersion", 6);
    property.setProperty("Added", -12);
    property.setProperty("Name", std::string("cam one"));
    EXPECT_EQ(dir.readFile("/ip.ini"), "# comment\nProtocolVersion = 4\ndup=1\ndup=2\n=no key\n")
        << "nothing is written before save";

    ASSERT_TRUE(property.save());
    // Known keys keep their place, new ones follow in the order they were set, and the blanks
    // around '=' are gone.
    EXPECT_EQ(dir.readFile("/ip.ini"), "ProtocolVersion=6\ndup=changed\ndup=2\nAdded=-12\nName=cam one\n");
    struct stat st;
    ASSERT_EQ(::stat(dir.under("/ip.ini").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission bits. 0640 differs from the 0644
    // that a new file commonly gets, so a replacement that did not take over the old mode would
    // show.
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the file keeps its mode";
    EXPECT_EQ(directoryEntries(dir.path()), std::set<std::string>{"ip.ini"}) << "no temporary file is left";

    // A new file, and loading twice lists every pair twice.
    Property fresh(dir.under("/new.ini"));
    fresh.setProperty("a", 1);
    ASSERT_TRUE(fresh.save());
    // Load appends to the list and does not clear it first: the pair set in memory and the same
    // pair read from the file give two lines.
    ASSERT_TRUE(fresh.load());
    ASSERT_TRUE(fresh.save());
    EXPECT_EQ(dir.readFile("/new.ini"), "a=1\na=1\n");
}

TEST(Property, FailedSaveReportsFailureAndLeavesNothingBehind)
{
    TempDir dir;
    dir.writeFile("/plain", "x");
    ::mkdir(dir.under("/occupied").c_str(), 0755);
    // A file inside keeps the directory from being empty, and its content shows afterwards that
    // the failed save did not touch it.
    dir.writeFile("/occupied/inside", "keep");
    const std::string paths[] = {
        dir.under("/missing/dir/p.ini"),  // directory does not exist
        dir.under("/plain/p.ini"),        // parent is a file
        dir.under("/occupied"),           // rename over a directory fails
    };
    for (const std::string& path : paths) {
        Property property(path);
        property.setProperty("k", "v");
        EXPECT_FALSE(property.save()) << path;
    }
    // A temporary file left beside any of the targets in the top directory would appear as an
    // extra name here.
    EXPECT_EQ(directoryEntries(dir.path()), (std::set<std::string>{"occupied", "plain"}));
    EXPECT_EQ(dir.readFile("/occupied/inside"), "keep");
}

TEST(Property, LineFunctions)
{
    std::string key = "k0";
    std::string value = "v0";
    EXPECT_FALSE(splitKeyValue("#a=b", key, value));
    EXPECT_FALSE(splitKeyValue("", key, value));
    // A refused line leaves both outputs as they were.
    EXPECT_EQ(key, "k0");
    EXPECT_TRUE(splitKeyValue(" a = ", key, value));
    EXPECT_EQ(key, "a");
    EXPECT_EQ(value, "");

    std::string out = "x";
    trimText("\r  \r ", out, " ");
    EXPECT_EQ(out, "");
    // Every carriage return goes, wherever it stands, but the given characters go only at the two
    // ends: "--a-b\r--" loses its outer dashes and keeps the inner one.
    trimText("--a-b\r--", out, "-");
    EXPECT_EQ(out, "a-b");

    std::string line = "a=1\n";
    EXPECT_FALSE(makeKeyValueLine(line, "", "v"));
    EXPECT_TRUE(makeKeyValueLine(line, "b", ""));
    // The helper appends to the text it is given. The refused empty key added nothing, while an
    // empty value is allowed and gives "b=".
    EXPECT_EQ(line, "a=1\nb=\n");
}

}  // namespace
