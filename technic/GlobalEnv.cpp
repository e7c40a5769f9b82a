#include "technic/GlobalEnv.h"

GlobalEnv::GlobalEnv() : m_bPrintFlag(true)
{
}

GlobalEnv::~GlobalEnv()
{
}

GlobalEnv* GlobalEnv::getInstance()
{
    static GlobalEnv instance;
    return &instance;
}

bool GlobalEnv::getPrintFlag()
{
    return m_bPrintFlag;
}
