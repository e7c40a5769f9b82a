#ifndef SENSOR_CORE_PARAMSCHEME_H
#define SENSOR_CORE_PARAMSCHEME_H

// The time window of one parameter scheme: start (included) and end
// (excluded) as hour * 100 + minutes, and whether the automatic switch may
// choose it.
class ParamScheme {
public:
    ParamScheme();
    ~ParamScheme();

    void setStartTime(int p_nTime);
    void setEndTime(int p_nTime);
    void setEnableFlag(int p_nFlag);
    void getStartTime(int& p_nTime) const;
    void getEndTime(int& p_nTime) const;
    void getEnableFlag(int& p_nFlag) const;

private:
    int m_nStartTime;
    int m_nEndTime;
    int m_nEnableFlag;
};

#endif
