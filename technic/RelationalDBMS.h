#ifndef TECHNIC_RELATIONALDBMS_H
#define TECHNIC_RELATIONALDBMS_H

class QueryResult;

// Abstract access to a relational database.
class RelationalDBMS {
public:
    virtual ~RelationalDBMS() {}

    virtual bool connect() = 0;
    virtual int disconnect() = 0;
    virtual int execSQL(const char* sql) = 0;
    virtual int setDBPath(const char* path) = 0;
    virtual QueryResult* getQueryResult() = 0;
    virtual int beginTransaction() = 0;
    virtual int commitTransaction() = 0;
    virtual int rollbackTransation() = 0;
    virtual int getLastInsertRowId() = 0;
};

#endif
