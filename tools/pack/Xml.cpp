/*
 * Turns XML text into a flat list of elements plus the markup of its root, by way of a libxml2
 * tree that is gone once the call returns. ParseXml hands the parser a string through its private
 * pointer, NoteFault fills that string while the text is read, and a filled string becomes the
 * exception.
 */
#include "pack/Xml.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace pack {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Adds the node before its children, and visits only element children, so text and comments leave
// no entry.
void Collect(xmlNode* node, std::vector<XmlElement>& elements) {
    XmlElement element{.name = Text(node->name), .line = xmlGetLineNo(node)};
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        // An empty value has no child node. Names that differ only in their prefix share one key,
        // and the later one wins.
        element.attributes[Text(attribute->name)] = attribute->children ? Text(attribute->children->content) : "";
    }
    elements.push_back(std::move(element));
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child))
        Collect(child, elements);
}

/// Keeps the first fault that the parser reports: the later ones only follow from it.
void NoteFault(void* context, xmlError* error) {
    auto& fault = *static_cast<std::string*>(static_cast<xmlParserCtxt*>(context)->_private);
    if (!fault.empty() || error->level < XML_ERR_ERROR) return;
    fault = fmt::format("{}: {}", error->line, error->message);
    if (fault.ends_with('\n')) fault.pop_back();
}

}  // namespace

std::string XmlElement::Attribute(const std::string& key, const std::string& fallback) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? fallback : found->second;
}

XmlDocument ParseXml(std::string_view text, const Path& file) {
    std::string fault;
    const Owned<xmlParserCtxt> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // The string is declared before the parser, so it outlives every report written through this
    // pointer.
    parser->_private = &fault;
    parser->sax->serror = NoteFault;
    const Owned<xmlDoc> tree(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET),
        xmlFreeDoc);
    // libxml2 may still return a tree after an error it can recover from, hence both tests.
    if (!tree || !fault.empty()) throw std::runtime_error(file.string() + ':' + fault);

    xmlNode* root = xmlDocGetRootElement(tree.get());
    const Owned<xmlBuffer> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), tree.get(), root, 0, 0);
    XmlDocument document{.markup = Text(xmlBufferContent(buffer.get()))};
    Collect(root, document.elements);
    return document;
}

}  // namespace pack
