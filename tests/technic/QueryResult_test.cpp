/*
 * Feeds QueryResult the way SQLite does: sqlite3_exec calls the static row callback once per
 * result row with the result object as its context, and the tests then walk the collected rows
 * with the cursor. The column names come from the first row that arrives, and later rows are read
 * by position under those names. The cursor must be set with moveFirst before fields are read.
 */
#include "technic/QueryResult.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// Runs SQL on an in-memory database straight through the row callback.
class QueryResultTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    }
    // This also runs when SetUp fails; sqlite3_close accepts a null handle.
    void TearDown() override { sqlite3_close(m_db); }

    int run(QueryResult& result, const std::string& sql)
    {
        // Without this, rows and column names of an earlier query would mix with the new ones. The
        // convert flag survives the call, as the character set test relies on.
        result.clear();
        return sqlite3_exec(m_db, sql.c_str(), &QueryResult::queryCallback, &result, nullptr);
    }

    sqlite3* m_db = nullptr;
};

TEST_F(QueryResultTest, RowsColumnsAndCursor)
{
    QueryResult result;
    ASSERT_EQ(run(result, "create table t(a, b); insert into t values(1, NULL); insert into t values(2, 'x');"
                          "select a, b from t order by a;"),
              SQLITE_OK);
    ASSERT_EQ(result.getRowCount(), 2);
    EXPECT_EQ(result.findColumn("b"), 1);
    // Names are compared with regard to case, unlike column names in SQL itself.
    EXPECT_EQ(result.findColumn("B"), -1);

    ASSERT_TRUE(result.moveFirst());
    EXPECT_FALSE(result.isEOF());
    EXPECT_STREQ(result.getFieldValue("a"), "1");
    EXPECT_STREQ(result.getFieldValue("b"), "") << "NULL reads as the empty text";
    EXPECT_EQ(result.getFieldValue("B"), nullptr);

    EXPECT_TRUE(result.moveNext());
    EXPECT_STREQ(result.getFieldValue("b"), "x");
    // This step returns false yet still moves the cursor off the last row, so isEOF turns true and
    // fields read as null. Further calls stay there until moveFirst.
    EXPECT_FALSE(result.moveNext()) << "moving past the last row";
    EXPECT_TRUE(result.isEOF());
    EXPECT_EQ(result.getFieldValue("a"), nullptr);
    EXPECT_FALSE(result.moveNext());
    EXPECT_TRUE(result.isEOF());

    ASSERT_TRUE(result.moveFirst());
    EXPECT_STREQ(result.getFieldValue("a"), "1");
}

TEST_F(QueryResultTest, EmptyResult)
{
    QueryResult result;
    // For a select without rows sqlite3_exec does not call the callback, so the names never reach
    // the result either.
    ASSERT_EQ(run(result, "create table t(a); select a from t;"), SQLITE_OK);
    EXPECT_EQ(result.getRowCount(), 0);
    EXPECT_FALSE(result.moveFirst());
    EXPECT_TRUE(result.isEOF());
    EXPECT_FALSE(result.moveNext());
    EXPECT_EQ(result.getFieldValue("a"), nullptr);
    EXPECT_EQ(result.findColumn("a"), -1) << "no row, no column names";
}

TEST_F(QueryResultTest, SameNameGivesTheFirstColumnAndShortRowsGiveNull)
{
    QueryResult result;
    ASSERT_EQ(run(result, "select 1 as a, 2 as a, 3 as b; select 4 as z;"), SQLITE_OK);
    ASSERT_EQ(result.getRowCount(), 2);
    ASSERT_TRUE(result.moveFirst());
    EXPECT_STREQ(result.getFieldValue("a"), "1");
    EXPECT_STREQ(result.getFieldValue("b"), "3");
    // The second statement's row sits under the first statement's names.
    ASSERT_TRUE(result.moveNext());
    // The value 4 was selected as z but is the row's first column, so it answers to "a". The row
    // has no second value, so "b" gives a null pointer, whereas a stored NULL reads as empty text.
    EXPECT_STREQ(result.getFieldValue("a"), "4");
    EXPECT_EQ(result.getFieldValue("b"), nullptr);
    EXPECT_EQ(result.getFieldValue("z"), nullptr);

    result.clear();
    EXPECT_EQ(result.getRowCount(), 0);
    EXPECT_TRUE(result.isEOF());
    // A null context is accepted; returning 0 matters because any other value makes sqlite3_exec
    // abort the query.
    EXPECT_EQ(QueryResult::queryCallback(nullptr, 0, nullptr, nullptr), 0);
}

TEST_F(QueryResultTest, ValuesArriveInTheCallersCharacterSet)
{
    // "中文" stored as GB2312 bytes and as UTF-8.
    ASSERT_EQ(sqlite3_exec(m_db,
                           "create table t(id, v); insert into t values(1, CAST(X'D6D0CEC4' AS TEXT));"
                           "insert into t values(2, CAST(X'E4B8ADE69687' AS TEXT)); insert into t values(3, 'ascii');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Any flag other than 0 in this table gives UTF-8, and 0 gives GB2312. The result does not
    // depend on how the row was stored: under flag 0 the UTF-8 bytes E4B8AD of the first character
    // come out as D6D0, and under flag 1 the reverse happens. Plain ASCII is the same in both.
    const struct {
        int flag;
        const char* expected[3];
    } cases[] = {
        {1, {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87", "ascii"}},
        {7, {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87", "ascii"}},
        {0, {"\xD6\xD0\xCE\xC4", "\xD6\xD0\xCE\xC4", "ascii"}},
    };
    for (const auto& c : cases) {
        QueryResult result;
        result.setConvertFlag(c.flag);
        EXPECT_EQ(result.getConvertFlag(), c.flag);
        ASSERT_EQ(run(result, "select v from t order by id;"), SQLITE_OK);
        ASSERT_EQ(result.getRowCount(), 3);
        result.moveFirst();
        for (const char* expected : c.expected) {
            EXPECT_STREQ(result.getFieldValue("v"), expected) << "flag " << c.flag;
            result.moveNext();
        }
    }
}

}  // namespace
