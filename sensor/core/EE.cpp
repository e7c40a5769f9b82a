#include "sensor/core/EE.h"

#include <cstring>

#include "sensor/core/SensorEEDefine.h"

EE::EE() {}

EE::~EE() {}

int EE::setEE(int p_nLevel)
{
    CSL_IpipeEdgeEnhanceConfig config;
    IpParaIntf_GetEdgeEnhanceCfg(0, p_nLevel, &config);
    if (p_nLevel == 0) {
        config.word[0] = 0;
    }
    return DRV_ipipeSetEdgeEnhance(&config);
}

int EE::IpParaIntf_GetEdgeEnhanceCfg(int, int p_nLevel, CSL_IpipeEdgeEnhanceConfig* p_pConfig)
{
    if (p_pConfig == nullptr) {
        return 0;
    }
    const int level = p_nLevel < 0 ? 0 : p_nLevel;
    const int q = level / 50;
    const int lowerIndex = q >= 2 ? 2 : q;
    const int upperIndex = q >= 1 ? 2 : 1;
    const int r = q >= 2 ? 0 : level - 50 * q;
    const std::int32_t* lower = SensorEEDefine::SensorEdgeEnhancePresetTbl[lowerIndex];
    const std::int32_t* upper = SensorEEDefine::SensorEdgeEnhancePresetTbl[upperIndex];

    std::memcpy(p_pConfig->word, lower, sizeof(p_pConfig->word));
    p_pConfig->table = SensorEEDefine::SensorEdgeEnhanceTbl;

    const int row = level / 10 > 10 ? 10 : level / 10;
    std::memcpy(&p_pConfig->word[4], SensorEEDefine::SensorEdgeEnhanceLevelTbl[row], 9 * sizeof(std::int32_t));

    const int growing[] = {14, 16};
    for (int word : growing) {
        p_pConfig->word[word] = lower[word] + (upper[word] - lower[word]) * r / 50;
    }
    const int falling[] = {3, 13, 15};
    for (int word : falling) {
        p_pConfig->word[word] = upper[word] + (lower[word] - upper[word]) * (50 - r) / 50;
    }
    const int word17 = (3 * p_pConfig->word[14]) / 2;
    p_pConfig->word[17] = word17 > 127 ? 127 : word17;
    return 0;
}
