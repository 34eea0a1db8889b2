/*
 * Parses an SVG file with libxml2 and keeps copies of its parts as text, so the parsed document
 * can be dropped at the end of the constructor. Collect walks the elements in document order and
 * fills styles, parts and symbols in one pass. The root's attributes must be read before that,
 * because symbols inherit from them.
 */
#include "SvgFile.h"

#include <libxml/parser.h>

#include <fstream>

#include "engine/core/Strings.h"
#include "engine/core/Yaml.h"

namespace velvaro::bake {
namespace {

const char* Chars(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Attributes AttributesOf(const xmlNode& node) {
    Attributes attributes;
    // Names come without their namespace prefix, so with declared prefixes href and xlink:href
    // share one entry and the later one stays.
    for (const xmlAttr* each = node.properties; each; each = each->next)
        attributes[Chars(each->name)] = each->children ? Chars(each->children->content) : "";
    return attributes;
}

std::string TextOf(xmlNode& node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node.doc, &node, 0, 0);
    return Chars(xmlBufferContent(buffer.get()));
}

void Collect(xmlNode& parent, SvgFile& file) {
    for (xmlNode* node = xmlFirstElementChild(&parent); node; node = xmlNextElementSibling(node)) {
        const std::string_view tag = Chars(node->name);
        Attributes attributes = AttributesOf(*node);
        if (tag == "style") file.styles += TextOf(*node);
        // With a repeated id the first element wins, as emplace does not replace.
        if (attributes.contains("id")) file.parts.emplace(attributes["id"], TextOf(*node));
        if (tag == "symbol" && &parent == xmlDocGetRootElement(node->doc)) {
            // A symbol's own way of giving the pivot beats the sheet's other way.
            if (attributes.contains("data-pivot")) attributes.emplace("data-origin", "");
            // Only data- attributes are inherited, and insert leaves the symbol's own in place:
            // data-bake 3 on a symbol stands against 2 on the root.
            for (const auto& inherited : file.rootAttributes) {
                if (inherited.first.starts_with("data-")) attributes.insert(inherited);
            }
            file.symbols.push_back({node->line, std::move(attributes), TextOf(*node)});
        }
        // Goes into symbols as well, so elements with an id inside them become parts of their own.
        Collect(*node, file);
    }
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // Without this handler comments are dropped while parsing and never reach the texts.
    parser->sax->comment = nullptr;
    std::string firstError;
    // Keeps the first error alone, with its line, for the exception below. The handler points to a
    // local string, so it must be taken off again right after parsing.
    xmlSetStructuredErrorFunc(&firstError, [](void* message, auto* error) {
        std::string& first = *static_cast<std::string*>(message);
        if (first.empty()) first = fmt::format("{}: {}", error->line, Trim(error->message));
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET),
        xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // The error text begins with its line, which gives messages of the form file:line: reason.
    if (!document) throw ContentError(fmt::format("{}:{}", file.string(), firstError));

    xmlNode& root = *xmlDocGetRootElement(document.get());
    rootAttributes = AttributesOf(root);
    Collect(root, *this);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace velvaro::bake
