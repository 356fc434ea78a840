#pragma once

#include <map>

#include "pack/Files.h"

namespace pack {

struct XmlElement {
    std::string name;
    long line = 0;
    std::map<std::string, std::string> attributes;  ///< by name, without any namespace prefix

    std::string Attribute(const std::string& key, const std::string& fallback = {}) const;
};

/// As much of an XML file as the packer needs.
struct XmlDocument {
    std::vector<XmlElement> elements;  ///< in the order of the text, so the root comes first
    std::string markup;                ///< the root element as text, fit to be set inside another document
};

/// `file` only serves to say where a fault is.
XmlDocument ParseXml(std::string_view text, const Path& file);

}  // namespace pack
