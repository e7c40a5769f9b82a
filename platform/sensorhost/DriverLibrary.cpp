#include "sensor/host/DriverLibrary.h"

#include "platform/sensorhost/DriverCallLog.h"

namespace {

int recorded(const char* p_szName, const std::vector<long>& p_arguments)
{
    DriverCallLog::record(p_szName, p_arguments);
    return DriverCallLog::resultOf(p_szName);
}

}  // namespace

extern "C" {

int DRV_init(void)
{
    return recorded("DRV_init", {});
}

void DRV_exit(void)
{
    recorded("DRV_exit", {});
}

int ALG_sysInit(void)
{
    return recorded("ALG_sysInit", {});
}

int DRV_SetKTNFWorkMode(int p_nMode)
{
    return recorded("DRV_SetKTNFWorkMode", {p_nMode});
}

int DRV_SetKTNF_TYPE(int p_nType)
{
    return recorded("DRV_SetKTNF_TYPE", {p_nType});
}

int DRV_SetKTNF_TNF_A0(int p_nA0)
{
    return recorded("DRV_SetKTNF_TNF_A0", {p_nA0});
}

int DRV_SetKTNF_TNF_TM(int p_nTM)
{
    return recorded("DRV_SetKTNF_TNF_TM", {p_nTM});
}

int DRV_isifSetDcSub(short p_nDcSub)
{
    return recorded("DRV_isifSetDcSub", {p_nDcSub});
}

int DRV_ipipeSetEEEnable(int p_nEnable)
{
    return recorded("DRV_ipipeSetEEEnable", {p_nEnable});
}

int DRV_ipipeSetEdgeEnhance(CSL_IpipeEdgeEnhanceConfig* p_pConfig)
{
    if (p_pConfig == nullptr) {
        return recorded("DRV_ipipeSetEdgeEnhance", {});
    }
    DriverCallLog::recordEdgeEnhance(*p_pConfig);
    // Recorded with words 0, 3 and 13 to 17, the ones that follow the level.
    return recorded("DRV_ipipeSetEdgeEnhance",
                    {p_pConfig->word[0], p_pConfig->word[3], p_pConfig->word[13], p_pConfig->word[14],
                     p_pConfig->word[15], p_pConfig->word[16], p_pConfig->word[17]});
}

int dvewfi_init(void)
{
    return recorded("dvewfi_init", {});
}

int dvewfi_exit(void)
{
    return recorded("dvewfi_exit", {});
}

}  // extern "C"
