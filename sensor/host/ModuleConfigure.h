#ifndef SENSOR_HOST_MODULECONFIGURE_H
#define SENSOR_HOST_MODULECONFIGURE_H

#include <string>

// One camera module of the module configuration file: its id, its detail
// text and its parameter text (both "key=value" pairs separated by ";").
class ModuleConfigure {
public:
    ModuleConfigure();

    int getModuleId() const;
    void setModuleId(int p_nModuleId);
    const std::string& getDetail() const;
    void setDetail(const std::string& p_strDetail);
    const std::string& getParameters() const;
    void setParameters(const std::string& p_strParameters);

private:
    int m_nModuleId;
    std::string m_strDetail;
    std::string m_strParameters;
};

#endif
