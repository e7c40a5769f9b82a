#include "oldconfig/ExternDeviceConfig.h"

#include <vector>

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kScanRegistersParam[] = "ScanRegistersParam";
const char kCashRegistersParam[] = "CashRegistersParam";
const char kPTZKeyboardParam[] = "PTZKeyboardParam";
const char kCameraList[] = "CameraList";
const char kExternInterface[] = "ExternInterface";
const char kRS485Device[] = "RS485Device";
const int kRS485Interface = 1;

// The camera ids of the "CameraList" child; false when there is no such
// child (the record's list is then left alone). Items without an id are
// left out.
bool readCameraList(const SafePointer<XmlConfigureNode>& node, std::vector<int>& cameras)
{
    SafePointer<XmlConfigureNode> listNode;
    if (!node->getConfigNode(kCameraList, listNode)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    listNode->getItemList(items);
    for (const SafePointer<XmlConfigureItem>& item : items) {
        int cameraId = 0;
        if (OldXmlValue::readInt(*item, "CameraId", cameraId)) {
            cameras.push_back(cameraId);
        }
    }
    return true;
}

// Opens the file read-only and finds the device node. The tool is released
// without a close: nothing is written.
bool findDevice(XmlConfigureTool& tool, const std::string& path, int mode, const char* name,
                SafePointer<XmlConfigureNode>& node)
{
    OldXmlReaderFrame frame(tool);
    return frame.openOnly(path, mode, XmlConfigureTool::MODE_READ_ONLY) && frame.getNode(name, node);
}

}  // namespace

ExternDeviceConfig::ExternDeviceConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

ExternDeviceConfig::~ExternDeviceConfig()
{
}

template <class Device>
bool ExternDeviceConfig::readInterface(const SafePointer<XmlConfigureNode>& node, Device& param)
{
    SafePointer<XmlConfigureNode> interfaceNode;
    ExternInterface externInterface;
    if (!node->getConfigNode(kExternInterface, interfaceNode) || !getExternInterface(interfaceNode, externInterface)) {
        return false;
    }
    param.setExternInterface(externInterface);
    return true;
}

bool ExternDeviceConfig::getScanRegistersParam(ScanRegistersParam& param)
{
    XmlConfigureTool tool;
    SafePointer<XmlConfigureNode> node;
    if (!findDevice(tool, m_strPath, m_nMode, kScanRegistersParam, node)) {
        return false;
    }
    using S = ScanRegistersParam;
    readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("EnableFlag", &S::setEnableFlag),
                     OldXmlField("OSDTopX", &S::setOSDTopX), OldXmlField("OSDTopY", &S::setOSDTopY),
                     OldXmlField("OSDDisplayNum", &S::setOSDDisplayNum));
    std::vector<int> cameras;
    if (readCameraList(node, cameras)) {
        param.setCameraIdList(cameras);
    }
    return readInterface(node, param);
}

bool ExternDeviceConfig::getCashRegistersParam(CashRegistersParam& param)
{
    XmlConfigureTool tool;
    SafePointer<XmlConfigureNode> node;
    if (!findDevice(tool, m_strPath, m_nMode, kCashRegistersParam, node)) {
        return false;
    }
    using C = CashRegistersParam;
    readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("EnableFlag", &C::setEnableFlag),
                     OldXmlField("OSDTopX", &C::setOSDTopX), OldXmlField("OSDTopY", &C::setOSDTopY),
                     OldXmlField("OSDLanguage", &C::setOSDLanguage), OldXmlField("Model", &C::setModel));
    std::vector<int> cameras;
    if (readCameraList(node, cameras)) {
        param.setCameraList(cameras);
    }
    return readInterface(node, param);
}

bool ExternDeviceConfig::getPTZKeyboardParam(PTZKeyboardParam& param)
{
    XmlConfigureTool tool;
    SafePointer<XmlConfigureNode> node;
    if (!findDevice(tool, m_strPath, m_nMode, kPTZKeyboardParam, node)) {
        return false;
    }
    readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("EnableFlag", &PTZKeyboardParam::setEnableFlag));
    return readInterface(node, param);
}

bool ExternDeviceConfig::getExternInterface(SafePointer<XmlConfigureNode> node, ExternInterface& externInterface)
{
    int interfaceType = 0;
    if (!OldXmlValue::readInt(*node, "InterfaceType", interfaceType) || interfaceType != kRS485Interface) {
        return false;
    }
    SafePointer<XmlConfigureNode> deviceNode;
    if (!node->getConfigNode(kRS485Device, deviceNode)) {
        return false;
    }
    RS485Device device;
    getRS485Device(deviceNode, device);
    externInterface.setInterfaceType(interfaceType);
    externInterface.setRS485Device(device);
    return true;
}

bool ExternDeviceConfig::getRS485Device(SafePointer<XmlConfigureNode> node, RS485Device& device)
{
    using R = RS485Device;
    readOldXmlFields(*node, device, OLD_XML_LENIENT, OldXmlField("ComId", &R::setComId),
                     OldXmlField("BaudRate", &R::setBaudRate), OldXmlField("DataBits", &R::setDataBits),
                     OldXmlField("StopBits", &R::setStopBits), OldXmlField("Parity", &R::setParity));
    return true;
}
