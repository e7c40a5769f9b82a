#include "technic/SqliteDBMS.h"

#include "technic/CharsetConvert.h"
#include "technic/CostTimer.h"
#include "technic/DVMutex.h"
#include "technic/GlobalEnv.h"
#include "technic/ProcessFlags.h"
#include "technic/SqliteConnectionManager.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Whoever holds this mutex may use the database: a thread holds it for one
// statement, or for the whole of its transaction. One for the process and
// all databases.
DVMutex& transactionMutex()
{
    static DVMutex mutex;
    return mutex;
}

// Kernel thread id of the thread that holds transactionMutex for a
// transaction; 0 when none is open. Written only by the holder.
std::atomic<int> transactionOwner(0);

const long long kSlowStatementMicroseconds = 5000000;

// SQLite's message for a statement that names a table the database does not
// hold: this text, then the name as the statement wrote it.
const char kNoSuchTable[] = "no such table: ";

// What the main schema says of a table name.
enum SchemaAnswer {
    kNamed,         // a table or view of that name is there
    kNotNamed,      // none, while the schema holds tables of its own
    kNoTables,      // none, and the schema holds no table of its own at all
    kSchemaFailed,  // the schema could not be read
};

// Looks the name up among the tables and views of the main schema through a
// bound parameter (names compare as SQLite compares them, ASCII case
// ignored), and whether the schema holds any table besides SQLite's own
// ("sqlite_..."). rc: the failure when the schema could not be read.
SchemaAnswer findInSchema(sqlite3* db, const std::string& name, int& rc)
{
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "select exists (select 1 from main.sqlite_master where type in ('table', 'view')"
                            " and name = ?1 collate nocase),"
                            " exists (select 1 from main.sqlite_master where type = 'table'"
                            " and name not like 'sqlite\\_%' escape '\\')",
                            -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
    }
    SchemaAnswer answer = kSchemaFailed;
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(statement, 0) != 0) {
            answer = kNamed;
        } else {
            answer = sqlite3_column_int(statement, 1) != 0 ? kNotNamed : kNoTables;
        }
    }
    sqlite3_finalize(statement);
    return answer;
}

[[noreturn]] void throwNotOwner(const char* operation, int owner, int tid)
{
    char text[156];
    std::memset(text, 0, sizeof(text));
    std::snprintf(text, sizeof(text), "SqliteDBMS::Call %s before beginTransaction,TransationPid=%d,pid=%d\n",
                  operation, owner, tid);
    throw std::runtime_error(text);
}

}  // namespace

const int SqliteDBMS::kNoTablesResultCode;
static_assert(SqliteDBMS::kNoTablesResultCode == SQLITE_EMPTY, "a code that SQLite does not give");

SqliteDBMS::SqliteDBMS(int convertFlag)
    : m_pConnection(nullptr),
      m_nTransactionDepth(0),
      m_nConvertFlag(convertFlag),
      m_nGeneration(0),
      m_nLastResultCode(SQLITE_OK)
{
    std::memset(m_szPath, 0, sizeof(m_szPath));
    m_result.setConvertFlag(convertFlag);
}

SqliteDBMS::~SqliteDBMS()
{
}

int SqliteDBMS::setDBPath(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    const std::size_t len = std::strlen(path);
    if (len >= sizeof(m_szPath)) {
        return 0;
    }
    std::memcpy(m_szPath, path, len + 1);
    return 1;
}

bool SqliteDBMS::connect()
{
    SqliteConnectionManager* manager = SqliteConnectionManager::getInstance();
    m_pConnection = manager->getConnection(std::string(m_szPath));
    m_nGeneration = manager->getGeneration();
    m_nTransactionDepth = 0;
    m_nLastResultCode = m_pConnection != nullptr ? SQLITE_OK : SQLITE_CANTOPEN;
    return m_pConnection != nullptr;
}

int SqliteDBMS::disconnect()
{
    m_nTransactionDepth = 0;
    if (m_pConnection == nullptr) {
        return 0;
    }
    m_result.clear();
    return 1;
}

sqlite3* SqliteDBMS::liveConnection() const
{
    if (m_pConnection == nullptr) {
        return nullptr;
    }
    if (SqliteConnectionManager::getInstance()->getGeneration() != m_nGeneration) {
        return nullptr;  // closed by closeAll since connect
    }
    return m_pConnection;
}

int SqliteDBMS::execSQL(const char* sql)
{
    const int tid = getThreadId();
    if (tid == transactionOwner.load()) {
        // This thread holds the mutex for its open transaction.
        return runSQL(sql);
    }
    DVMutexGuard guard(transactionMutex(), "SqliteDB", __LINE__);
    return runSQL(sql);
}

int SqliteDBMS::runSQL(const char* sql)
{
    m_nLastResultCode = -1;
    m_strLastError.clear();
    if (sql == nullptr) {
        return -1;
    }
    m_result.clear();
    sqlite3* db = liveConnection();
    if (db == nullptr) {
        return -1;
    }
    std::string text;
    if (m_nConvertFlag == 0) {
        // A statement is never run cut short at a sequence that is not GB2312.
        if (!convertCharset(sql, text, CHARSET_GB2312, CHARSET_UTF8)) {
            return -1;
        }
    } else {
        text = sql;
    }
    CostTimer timer;
    timer.start();
    char* error = nullptr;
    const int rc = sqlite3_exec(db, text.c_str(), &QueryResult::queryCallback, &m_result, &error);
    timer.stop();
    m_nLastResultCode = rc & 0xff;
    if (error != nullptr) {
        m_strLastError = error;
        sqlite3_free(error);
    }
    if (m_nLastResultCode == SQLITE_BUSY) {
        // Waited the whole busy time-out already: the other process keeps
        // the database for longer, later statements fail at once.
        sqlite3_busy_timeout(db, 0);
    }
    const long long cost = static_cast<long long>(timer.getCostTime());
    if (cost > kSlowStatementMicroseconds && GlobalEnv::getInstance()->getPrintFlag()) {
        std::printf("!!!!!!!!!!!!!!!execSQL wasteTime = %lld,SQLCommand == %s\n", cost, sql);
    }
    return rc == SQLITE_OK ? 0 : -1;
}

QueryResult* SqliteDBMS::getQueryResult()
{
    return &m_result;
}

int SqliteDBMS::beginTransaction()
{
    const int tid = getThreadId();
    bool tookLock = false;
    if (tid != transactionOwner.load()) {
        transactionMutex().Lock("SqliteDB", __LINE__);
        transactionOwner.store(tid);
        tookLock = true;
    }
    // A depth left over from a transaction that is no longer held (the lock
    // had to be taken) counts as none.
    if (m_nTransactionDepth <= 0 || tookLock) {
        m_nTransactionDepth = 0;
        const int rc = runSQL("begin transaction;");
        if (rc == 0) {
            m_nTransactionDepth = 1;
        } else if (tookLock) {
            releaseTransaction();
        }
        return rc;
    }
    ++m_nTransactionDepth;
    return 0;
}

int SqliteDBMS::commitTransaction()
{
    const int tid = getThreadId();
    const int owner = transactionOwner.load();
    if (tid != owner) {
        throwNotOwner("commitTransaction", owner, tid);
    }
    if (m_nTransactionDepth == 1) {
        m_nTransactionDepth = 0;
        const int rc = runSQL("commit transaction;");
        releaseTransaction();
        return rc;
    }
    if (m_nTransactionDepth > 1) {
        --m_nTransactionDepth;
        return 0;
    }
    // This thread's transaction was begun through another object: this one
    // has nothing to commit, and the other object's transaction stays open.
    return -1;
}

int SqliteDBMS::rollbackTransation()
{
    if (m_nTransactionDepth < 1) {
        return 0;
    }
    const int tid = getThreadId();
    const int owner = transactionOwner.load();
    if (tid != owner) {
        throwNotOwner("rollbackTransation", owner, tid);
    }
    m_nTransactionDepth = 0;
    const int rc = runSQL("rollback transaction;");
    releaseTransaction();
    return rc;
}

int SqliteDBMS::getLastInsertRowId()
{
    // Only the low 32 bits of the row id are handed out.
    auto lowBits = [this]() {
        sqlite3* db = liveConnection();
        const sqlite_int64 rowId = db != nullptr ? sqlite3_last_insert_rowid(db) : 0;
        return static_cast<int>(static_cast<std::uint32_t>(rowId));
    };
    const int owner = transactionOwner.load();
    if (owner == 0) {
        DVMutexGuard guard(transactionMutex(), "SqliteDB", __LINE__);
        return lowBits();
    }
    const int tid = getThreadId();
    if (tid != owner) {
        throwNotOwner("getLastInsertRowId", owner, tid);
    }
    return lowBits();
}

void SqliteDBMS::releaseTransaction()
{
    transactionOwner.store(0);
    transactionMutex().Unlock("SqliteDB", __LINE__);
}

std::string SqliteDBMS::quoteText(const std::string& text)
{
    // sqlite3_mprintf stops at a zero byte: quote piece by piece and keep the
    // zero bytes, so a value is never silently shortened (a statement holding
    // one ends inside its literal and fails).
    std::string quoted;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type zero = text.find('\0', start);
        const std::string piece = text.substr(start, zero == std::string::npos ? std::string::npos : zero - start);
        char* escaped = sqlite3_mprintf("%q", piece.c_str());
        if (escaped == nullptr) {
            throw std::bad_alloc();
        }
        quoted += escaped;
        sqlite3_free(escaped);
        if (zero == std::string::npos) {
            break;
        }
        quoted += '\0';
        start = zero + 1;
    }
    return quoted;
}

std::string SqliteDBMS::quoteText(const char* text)
{
    return quoteText(std::string(text != nullptr ? text : ""));
}

int SqliteDBMS::getLastResultCode() const
{
    return m_nLastResultCode;
}

bool SqliteDBMS::isDatabaseError(int p_nResultCode)
{
    switch (p_nResultCode & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
    case SQLITE_FULL:
    case kNoTablesResultCode:
        return true;
    default:
        return false;
    }
}

const char* SqliteDBMS::describeResultCode(int p_nResultCode)
{
    if (p_nResultCode == kNoTablesResultCode) {
        return "database holds no tables";
    }
    return sqlite3_errstr(p_nResultCode);
}

bool SqliteDBMS::lastStatementLacksTable()
{
    const int tid = getThreadId();
    if (tid == transactionOwner.load()) {
        return lacksTable();
    }
    DVMutexGuard guard(transactionMutex(), "SqliteDB", __LINE__);
    return lacksTable();
}

bool SqliteDBMS::lacksTable()
{
    if (m_nLastResultCode != SQLITE_ERROR || m_strLastError.compare(0, sizeof(kNoSuchTable) - 1, kNoSuchTable) != 0) {
        return false;
    }
    std::string name = m_strLastError.substr(sizeof(kNoSuchTable) - 1);
    const std::string::size_type dot = name.find('.');
    if (dot != std::string::npos) {
        // Only the main schema is looked up; no other one is ever attached.
        if (sqlite3_strnicmp(name.c_str(), "main", 4) != 0 || dot != 4) {
            return false;
        }
        name.erase(0, dot + 1);
    }
    sqlite3* db = liveConnection();
    if (name.empty() || db == nullptr) {
        return false;
    }
    int rc = SQLITE_OK;
    switch (findInSchema(db, name, rc)) {
    case kNotNamed:
        return true;
    case kNoTables:
        // Not an older schema: a file without a database in it (cut to
        // nothing, or created empty), which has nothing of its own to read.
        m_nLastResultCode = kNoTablesResultCode;
        return false;
    case kSchemaFailed:
        m_nLastResultCode = rc & 0xff;
        return false;
    case kNamed:
        break;
    }
    return false;
}
