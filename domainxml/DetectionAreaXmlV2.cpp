#include "domainxml/DetectionAreaXmlV2.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "domainxml/DomainXmlHelper.h"
#include "technic/Base64.h"

using namespace domainxml;

namespace {

// Room for the base64 text of byteCount bytes: 4 characters per byte and a
// margin, as the encoder needs far less. Computed in size_t; 0 when it does
// not fit the encoder's 32-bit length.
std::size_t textBufferSize(std::size_t byteCount)
{
    const std::size_t limit = std::numeric_limits<unsigned int>::max();
    if (byteCount > (limit - 1024) / 4) {
        return 0;
    }
    return 4 * byteCount + 1024;
}

// The cell bytes as base64 text; false when they cannot be encoded.
bool encodeCells(const unsigned char* data, std::size_t byteCount, std::string& text)
{
    const std::size_t size = textBufferSize(byteCount);
    if (size == 0) {
        return false;
    }
    std::vector<unsigned char> buffer(size);
    unsigned int length = static_cast<unsigned int>(size);
    if (base64Encode(data, static_cast<unsigned int>(byteCount), buffer.data(), &length) != 0 || length >= size) {
        return false;
    }
    text.assign(reinterpret_cast<const char*>(buffer.data()), length);
    return true;
}

}  // namespace

bool DetectionAreaXmlV2::createDomainXmlNode(const DetectionAreaV2& area, SafePointer<DomainXmlNode>& node)
{
    using R = DetectionAreaV2;
    return buildNode(node, [&](DomainXmlNode& n) {
        n.clear();
        if (!setAttributes(n, area,
                attribute("WidthCellNumber", &R::getWidthCellNumber),
                attribute("HighCellNumber", &R::getHighCellNumber))) {
            return false;
        }
        // No cells to mark (no buffer, or a byte count of 0 or less): the
        // element carries only the two cell numbers.
        if (area.getData() == nullptr || area.getDataLength() <= 0) {
            return true;
        }
        std::string text;
        if (!encodeCells(area.getData(), static_cast<std::size_t>(area.getDataLength()), text)) {
            return false;
        }
        // "DataLength" counts the base64 characters, not the bytes.
        return setValue(n, "Data", text) && setValue(n, "DataLength", static_cast<int>(text.size()));
    });
}
