#ifndef SENSOR_HOST_DRIVERLIBRARY_H
#define SENSOR_HOST_DRIVERLIBRARY_H

#include <cstdint>

// The calls of the camera's imaging driver library, of its algorithm library
// and of the host's dvewfi library that sensorctl makes. The host process
// provides them.

// The driver's edge-enhancer configuration: words 0 to 18 as numbers, word 19
// the address of the enhancer's lookup table.
struct CSL_IpipeEdgeEnhanceConfig {
    std::int32_t word[19];
    const std::int32_t* table;
};

extern "C" {
int DRV_init(void);
void DRV_exit(void);
int ALG_sysInit(void);
int DRV_SetKTNFWorkMode(int p_nMode);
int DRV_SetKTNF_TYPE(int p_nType);
int DRV_SetKTNF_TNF_A0(int p_nA0);
int DRV_SetKTNF_TNF_TM(int p_nTM);
int DRV_isifSetDcSub(short p_nDcSub);
int DRV_ipipeSetEEEnable(int p_nEnable);
int DRV_ipipeSetEdgeEnhance(CSL_IpipeEdgeEnhanceConfig* p_pConfig);
int dvewfi_init(void);
int dvewfi_exit(void);
}

#endif
