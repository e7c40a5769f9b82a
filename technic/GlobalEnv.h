#ifndef TECHNIC_GLOBALENV_H
#define TECHNIC_GLOBALENV_H

// Process-wide console print flag: on from the start and never cleared.
// Diagnostic lines of the base library are printed only while it is on.
class GlobalEnv {
public:
    static GlobalEnv* getInstance();
    bool getPrintFlag();

    GlobalEnv(const GlobalEnv&) = delete;
    GlobalEnv& operator=(const GlobalEnv&) = delete;

    ~GlobalEnv();

private:
    GlobalEnv();

    bool m_bPrintFlag;
};

#endif
