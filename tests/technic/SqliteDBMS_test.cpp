#include "technic/ProcessFlags.h"
#include "technic/QueryResult.h"
#include "technic/SqliteConnectionManager.h"
#include "technic/SqliteDBMS.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A database made here with the SQLite API: the layer itself never creates one.
class SqliteDBMSTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.under("/hd1/program/config/old.db");
        m_dir.writeFile("/hd1/program/config/.keep", "");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "create table t(a, b);"
                               "insert into t values(1, NULL); insert into t values(2, 'x');"
                               "create table ddns_param(device_id text, ddns_accounts text);"
                               "insert into ddns_param values('cam''1', 'first');"
                               "insert into ddns_param values('cam''1', 'second');"
                               "insert into ddns_param values('cam', 'plain');"
                               "create table names(id integer primary key, v text);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    void TearDown() override { SqliteConnectionManager::getInstance()->closeAll(); }

    // Connected object on the test database.
    void open(SqliteDBMS& dbms)
    {
        ASSERT_EQ(dbms.setDBPath(m_path.c_str()), 1);
        ASSERT_TRUE(dbms.connect());
    }

    // Rows of one column, in order.
    static std::vector<std::string> column(SqliteDBMS& dbms, const char* name)
    {
        std::vector<std::string> values;
        QueryResult* result = dbms.getQueryResult();
        for (result->moveFirst(); !result->isEOF(); result->moveNext()) {
            const char* v = result->getFieldValue(name);
            values.push_back(v != nullptr ? v : "<null>");
        }
        return values;
    }

    // Whether the shared connection of the test database is inside a transaction.
    bool inTransaction() { return sqlite3_get_autocommit(SqliteConnectionManager::getInstance()->getConnection(m_path)) == 0; }

    TempDir m_dir;
    std::string m_path;
};

TEST_F(SqliteDBMSTest, ObjectsOnOnePathShareOneConnection)
{
    SqliteConnectionManager* manager = SqliteConnectionManager::getInstance();
    SqliteDBMS first(1);
    SqliteDBMS second(1);
    open(first);
    open(second);
    EXPECT_EQ(manager->getConnection(m_path), manager->getConnection(m_path));

    ASSERT_EQ(first.execSQL("insert into names(id, v) values(41, 'a');"), 0);
    EXPECT_EQ(second.getLastInsertRowId(), 41) << "the insert of one object is seen on the other's connection";
    // The same file under another path text gets a connection of its own.
    const std::string other = m_dir.path() + "/hd1/program/../program/config/old.db";
    EXPECT_NE(manager->getConnection(other), manager->getConnection(m_path));
}

TEST_F(SqliteDBMSTest, MissingDatabaseIsNeverCreated)
{
    const std::string missing = m_dir.under("/hd1/program/config/none.db");
    const std::string cases[] = {missing, ""};
    for (const std::string& path : cases) {
        SqliteDBMS dbms(1);
        ASSERT_EQ(dbms.setDBPath(path.c_str()), 1);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(dbms.connect()) << path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "open database (" + path + ")error\n");
        EXPECT_EQ(dbms.execSQL("select 1;"), -1) << "no connection";
        EXPECT_EQ(dbms.disconnect(), 0);
    }
    EXPECT_FALSE(m_dir.exists("/hd1/program/config/none.db"));
}

TEST_F(SqliteDBMSTest, SetDBPathLimits)
{
    SqliteDBMS dbms(1);
    EXPECT_EQ(dbms.setDBPath(nullptr), 0);
    EXPECT_EQ(dbms.setDBPath(std::string(256, 'p').c_str()), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(dbms.connect()) << "path still empty";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "open database ()error\n");
    EXPECT_EQ(dbms.setDBPath(std::string(255, 'p').c_str()), 1);
    EXPECT_EQ(dbms.setDBPath(m_path.c_str()), 1);
    EXPECT_TRUE(dbms.connect());
}

TEST_F(SqliteDBMSTest, RowsArriveThroughTheResultTable)
{
    SqliteDBMS dbms(1);
    open(dbms);
    ASSERT_EQ(dbms.execSQL("select a, b from t order by a;"), 0);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 2);
    EXPECT_EQ(column(dbms, "b"), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(column(dbms, "B"), (std::vector<std::string>{"<null>", "<null>"}));

    EXPECT_EQ(dbms.execSQL(nullptr), -1);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 2) << "a null text leaves the rows";

    EXPECT_EQ(dbms.execSQL("select a from t where a > 5;"), 0);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 0);

    ASSERT_EQ(dbms.execSQL("select a from t;"), 0);
    EXPECT_EQ(dbms.execSQL("insert into names(v) values('n');"), 0);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 0) << "an insert empties the table";

    EXPECT_EQ(dbms.execSQL("select nothing from nowhere;"), -1);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 0);

    EXPECT_EQ(dbms.disconnect(), 1);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 0);
}

TEST_F(SqliteDBMSTest, QuotedDeviceIdSelectsTheRightRows)
{
    SqliteDBMS dbms(1);
    open(dbms);
    const struct {
        const char* id;
        std::vector<std::string> rows;
    } cases[] = {
        {"cam'1", {"first", "second"}},
        {"cam", {"plain"}},
        {"' or '1'='1", {}},
        {"cam'; delete from ddns_param; --", {}},
    };
    for (const auto& c : cases) {
        const std::string sql =
            "select * from ddns_param where device_id = '" + SqliteDBMS::quoteText(c.id) + "' order by rowid;";
        ASSERT_EQ(dbms.execSQL(sql.c_str()), 0) << c.id;
        EXPECT_EQ(column(dbms, "ddns_accounts"), c.rows) << c.id;
    }
    ASSERT_EQ(dbms.execSQL("select * from ddns_param;"), 0);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 3) << "nothing was deleted";

    EXPECT_EQ(SqliteDBMS::quoteText("it's"), "it''s");
    EXPECT_EQ(SqliteDBMS::quoteText(static_cast<const char*>(nullptr)), "");
    // A zero byte is kept, so a statement holding it fails instead of
    // matching a shorter id.
    const std::string sql = "select * from ddns_param where device_id = '" +
                            SqliteDBMS::quoteText(std::string("cam\0x", 5)) + "';";
    EXPECT_EQ(dbms.execSQL(sql.c_str()), -1);
}

TEST_F(SqliteDBMSTest, Gb2312CallersAreConvertedBothWays)
{
    SqliteDBMS gb(0);
    SqliteDBMS utf8(1);
    open(gb);
    open(utf8);
    // "中文" written by a GB2312 caller is stored as UTF-8.
    ASSERT_EQ(gb.execSQL("insert into names(id, v) values(1, '\xD6\xD0\xCE\xC4');"), 0);
    ASSERT_EQ(utf8.execSQL("select hex(v) as h, v from names where id = 1;"), 0);
    EXPECT_EQ(column(utf8, "h"), std::vector<std::string>{"E4B8ADE69687"});
    ASSERT_EQ(gb.execSQL("select v from names where id = 1;"), 0);
    EXPECT_EQ(column(gb, "v"), std::vector<std::string>{"\xD6\xD0\xCE\xC4"});

    // A statement that is not GB2312 throughout is not run at all, not even
    // the part before the bad bytes.
    EXPECT_EQ(gb.execSQL("insert into names(id, v) values(2, 'a'); insert into names(id, v) values(3, '\xFF\xFF');"),
              -1);
    ASSERT_EQ(utf8.execSQL("select id from names;"), 0);
    EXPECT_EQ(column(utf8, "id"), std::vector<std::string>{"1"});
}

TEST_F(SqliteDBMSTest, NestedTransactionsSendOneBeginAndOneEnd)
{
    SqliteDBMS dbms(1);
    open(dbms);
    ASSERT_EQ(dbms.beginTransaction(), 0);
    EXPECT_TRUE(inTransaction());
    ASSERT_EQ(dbms.beginTransaction(), 0);
    ASSERT_EQ(dbms.execSQL("insert into names(id, v) values(7, 'kept');"), 0);
    ASSERT_EQ(dbms.commitTransaction(), 0);
    EXPECT_TRUE(inTransaction()) << "inner commit sends nothing";
    ASSERT_EQ(dbms.commitTransaction(), 0);
    EXPECT_FALSE(inTransaction());

    ASSERT_EQ(dbms.beginTransaction(), 0);
    ASSERT_EQ(dbms.beginTransaction(), 0);
    ASSERT_EQ(dbms.execSQL("insert into names(id, v) values(8, 'dropped');"), 0);
    ASSERT_EQ(dbms.rollbackTransation(), 0);
    EXPECT_FALSE(inTransaction()) << "one rollback ends every level";
    EXPECT_EQ(dbms.rollbackTransation(), 0) << "nothing left to roll back";

    ASSERT_EQ(dbms.execSQL("select id from names;"), 0);
    EXPECT_EQ(column(dbms, "id"), std::vector<std::string>{"7"});

    try {
        dbms.commitTransaction();
        FAIL() << "commit without a transaction must throw";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("SqliteDBMS::Call commitTransaction before beginTransaction", 0), 0u) << text;
        EXPECT_NE(text.find("TransationPid=0,pid=" + std::to_string(getThreadId())), std::string::npos) << text;
    }

    // A second object on this thread shares the lock; its own begin fails on
    // the shared connection, and the first transaction goes on.
    SqliteDBMS other(1);
    open(other);
    ASSERT_EQ(dbms.beginTransaction(), 0);
    EXPECT_EQ(other.beginTransaction(), -1);
    EXPECT_EQ(other.commitTransaction(), -1) << "nothing begun through this object";
    EXPECT_TRUE(inTransaction());
    EXPECT_EQ(dbms.commitTransaction(), 0);
    EXPECT_FALSE(inTransaction());
}

TEST_F(SqliteDBMSTest, TransactionBelongsToTheThreadThatBeganIt)
{
    SqliteDBMS owner(1);
    SqliteDBMS other(1);
    open(owner);
    open(other);
    ASSERT_EQ(owner.beginTransaction(), 0);
    ASSERT_EQ(owner.execSQL("insert into names(id, v) values(5, 'in transaction');"), 0);
    const int ownerTid = getThreadId();

    std::vector<std::string> errors;
    std::atomic<bool> refused(false);
    std::atomic<bool> selectDone(false);
    std::vector<std::string> seen;
    std::thread worker([&] {
        const std::string expected = "TransationPid=" + std::to_string(ownerTid) + ",pid=" + std::to_string(getThreadId());
        try {
            other.commitTransaction();
        } catch (const std::runtime_error& e) {
            errors.push_back(e.what());
        }
        try {
            other.getLastInsertRowId();
        } catch (const std::runtime_error& e) {
            errors.push_back(e.what());
        }
        try {
            owner.rollbackTransation();  // the owner's object, from the wrong thread
        } catch (const std::runtime_error& e) {
            errors.push_back(e.what());
        }
        for (std::string& e : errors) {
            if (e.find(expected) == std::string::npos) {
                e = "wrong ids: " + e;
            }
        }
        refused = true;
        // Waits for the owner's transaction to end.
        if (other.execSQL("select v from names where id = 5;") == 0) {
            seen = column(other, "v");
        }
        selectDone = true;
    });
    // The refused calls come first, while the transaction is surely open.
    for (int i = 0; i < 3000 && !refused.load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(refused.load());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(selectDone.load()) << "a statement of another thread waits for the transaction";
    EXPECT_EQ(owner.getLastInsertRowId(), 5);
    EXPECT_EQ(owner.commitTransaction(), 0);
    worker.join();

    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("SqliteDBMS::Call commitTransaction before beginTransaction,", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("SqliteDBMS::Call getLastInsertRowId before beginTransaction,", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("SqliteDBMS::Call rollbackTransation before beginTransaction,", 0), 0u) << errors[2];
    EXPECT_TRUE(selectDone.load());
    EXPECT_EQ(seen, std::vector<std::string>{"in transaction"});
    EXPECT_FALSE(inTransaction());
}

// A lock another connection holds is waited for, for the busy time-out,
// before the statement fails as busy; the connection then fails at once.
// Each failure keeps its SQLite result code, and the codes that say the
// database cannot be used are told apart from a wrong statement.
TEST_F(SqliteDBMSTest, BusyTimeOutAndResultCodes)
{
    SqliteConnectionManager* manager = SqliteConnectionManager::getInstance();
    EXPECT_EQ(manager->getBusyTimeout(), SqliteConnectionManager::kDefaultBusyTimeoutMs);
    manager->setBusyTimeout(300);
    SqliteDBMS db(1);
    ASSERT_EQ(db.setDBPath(m_path.c_str()), 1);
    ASSERT_TRUE(db.connect());
    EXPECT_EQ(db.execSQL("select * from nosuchtable"), -1);
    EXPECT_EQ(db.getLastResultCode(), SQLITE_ERROR);
    EXPECT_FALSE(SqliteDBMS::isDatabaseError(db.getLastResultCode()));

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(db.execSQL("select * from t"), -1);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 0.25);
    EXPECT_EQ(db.getLastResultCode(), SQLITE_BUSY);
    EXPECT_TRUE(SqliteDBMS::isDatabaseError(db.getLastResultCode()));
    EXPECT_STREQ(SqliteDBMS::describeResultCode(SQLITE_BUSY), "database is locked");
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(db.execSQL("select * from t"), -1);
    waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(waited, 0.2);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(db.execSQL("select * from t"), 0);
    EXPECT_EQ(db.getLastResultCode(), SQLITE_OK);
    manager->setBusyTimeout(SqliteConnectionManager::kDefaultBusyTimeoutMs);

    for (int code : {SQLITE_CANTOPEN, SQLITE_LOCKED, SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_IOERR,
                     SQLITE_IOERR_SHORT_READ, SQLITE_FULL}) {
        EXPECT_TRUE(SqliteDBMS::isDatabaseError(code)) << code;
    }
    for (int code : {SQLITE_OK, SQLITE_ERROR, SQLITE_ABORT, SQLITE_CONSTRAINT, SQLITE_MISMATCH, -1}) {
        EXPECT_FALSE(SqliteDBMS::isDatabaseError(code)) << code;
    }
}

TEST_F(SqliteDBMSTest, LastInsertRowIdKeepsTheLow32Bits)
{
    SqliteDBMS dbms(1);
    open(dbms);
    ASSERT_EQ(dbms.execSQL("insert into names(id, v) values(4294967301, 'big');"), 0);  // 2^32 + 5
    EXPECT_EQ(dbms.getLastInsertRowId(), 5);
}

TEST_F(SqliteDBMSTest, ClosedOrMissingConnectionFailsWithoutCrashing)
{
    SqliteDBMS never(1);
    EXPECT_EQ(never.execSQL("select 1;"), -1);
    EXPECT_EQ(never.beginTransaction(), -1);
    EXPECT_EQ(never.getLastInsertRowId(), 0);
    EXPECT_EQ(never.rollbackTransation(), 0);
    EXPECT_THROW(never.commitTransaction(), std::runtime_error) << "the failed begin gave the lock back";

    SqliteDBMS dbms(1);
    open(dbms);
    SqliteConnectionManager::getInstance()->closeAll();
    EXPECT_EQ(dbms.execSQL("select a from t;"), -1) << "the closed handle is not used";
    EXPECT_EQ(dbms.beginTransaction(), -1);
    EXPECT_EQ(dbms.getLastInsertRowId(), 0);
    ASSERT_TRUE(dbms.connect());
    EXPECT_EQ(dbms.execSQL("select a from t;"), 0);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 2);

    // Another thread can still take the lock.
    int rc = 1;
    std::thread worker([&] { rc = dbms.execSQL("select a from t;"); });
    worker.join();
    EXPECT_EQ(rc, 0);
}

// Only a statement that names a table the schema does not hold lacks a
// table; the name is looked up as a bound value, so a name with a quote in it
// is looked up as it is.
TEST_F(SqliteDBMSTest, AStatementLacksATableOnlyWhenTheSchemaHasNone)
{
    struct Case {
        const char* statement;
        bool lacksTable;
    } cases[] = {
        {"select * from tone_arm_param", true},
        {"select * from main.tone_arm_param", true},
        {"select * from t, alarm_schedule_time where t.a = 1", true},
        {"select * from \"it's; drop table t\"", true},
        {"select * from temp.tone_arm_param", false},  // no other schema is looked at
        {"select nocolumn from t", false},
        {"select * from nothing", false},  // a syntax error: "nothing" is a keyword
        {"select * from T", false},        // succeeds: names ignore ASCII case
        {"select abs(-9223372036854775807 - 1) from t", false},
    };
    SqliteDBMS dbms(1);
    open(dbms);
    for (const Case& c : cases) {
        dbms.execSQL(c.statement);
        EXPECT_EQ(dbms.lastStatementLacksTable(), c.lacksTable) << c.statement;
    }
    EXPECT_EQ(dbms.execSQL("select * from t"), 0);
    EXPECT_EQ(dbms.getQueryResult()->getRowCount(), 2) << "the quoted name dropped nothing";
    SqliteDBMS gb(0);
    open(gb);
    EXPECT_EQ(gb.execSQL("select * from ddns"), -1);
    EXPECT_TRUE(gb.lastStatementLacksTable());
}

}  // namespace

namespace {

// A file without a table of its own (cut to nothing, or with only SQLite's
// bookkeeping left) is no older schema: a statement naming a missing table
// does not lack a table there, and its result code says the database
// cannot be used.
TEST_F(SqliteDBMSTest, NoSuchTableInADatabaseWithoutTablesOfItsOwnIsADatabaseError)
{
    struct Case {
        const char* label;
        const char* sql;  // run on a fresh file; null: a file of 0 bytes
        bool lacksTable;
    } cases[] = {
        {"a file of 0 bytes", nullptr, false},
        {"only SQLite's own table left",
         "create table x(id integer primary key autoincrement); insert into x(id) values(7); drop table x;", false},
        {"a view only", "create view v as select 1 as a;", false},
        {"a table of its own", "create table other(a);", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "/case" + std::to_string(n++) + ".db";
        m_dir.writeFile(name, "");
        const std::string path = m_dir.under(name);
        if (c.sql != nullptr) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        SqliteDBMS dbms(1);
        ASSERT_EQ(dbms.setDBPath(path.c_str()), 1);
        ASSERT_TRUE(dbms.connect());
        EXPECT_EQ(dbms.execSQL("select * from ddns_param"), -1);
        EXPECT_EQ(dbms.lastStatementLacksTable(), c.lacksTable);
        if (c.lacksTable) {
            EXPECT_EQ(dbms.getLastResultCode(), SQLITE_ERROR);
            continue;
        }
        EXPECT_EQ(dbms.getLastResultCode(), SqliteDBMS::kNoTablesResultCode);
        EXPECT_TRUE(SqliteDBMS::isDatabaseError(dbms.getLastResultCode()));
        EXPECT_STREQ(SqliteDBMS::describeResultCode(dbms.getLastResultCode()), "database holds no tables");
        if (c.sql == nullptr) {
            EXPECT_EQ(m_dir.readFile(name), "") << "reading wrote nothing into the file";
        }
    }
}

// The schema is asked after SQLite refused a statement: when another process
// locked the database in between (the schema was already known, so the
// statement itself was refused as naming no such table), the name cannot be
// looked up and the statement does not lack a table; the lock is its result.
TEST_F(SqliteDBMSTest, NoSuchTableWhileTheSchemaCannotBeReadIsThatFailure)
{
    SqliteConnectionManager* manager = SqliteConnectionManager::getInstance();
    manager->setBusyTimeout(20);
    SqliteDBMS dbms(1);
    open(dbms);
    ASSERT_EQ(dbms.execSQL("select * from t"), 0);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(dbms.execSQL("select * from tone_arm_param"), -1);
    EXPECT_EQ(dbms.getLastResultCode(), SQLITE_ERROR) << "refused for its name, not for the lock";
    EXPECT_FALSE(dbms.lastStatementLacksTable());
    EXPECT_EQ(dbms.getLastResultCode(), SQLITE_BUSY);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    manager->setBusyTimeout(SqliteConnectionManager::kDefaultBusyTimeoutMs);
}

}  // namespace
