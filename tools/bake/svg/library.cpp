/*
 * Loads SVG files and finds elements in them by reference. Open parses and indexes a file, Resolve
 * follows a reference and may open another, and Describe goes back from an element to its document
 * to name the line. They share one list of documents, which only grows.
 */
#include "tools/bake/svg/library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/baked/files.h"
#include "engine/content/content_error.h"

namespace nursery::bake {

namespace fs = std::filesystem;

void Library::Document::Index(Element element) {
    // Names may repeat in different groups; a reference means the first, as it does in a browser.
    if (Has(element, "id")) ids.emplace(element.attribute("id").value(), element);
    if (Is(element, "style")) styles.push_back(element);
    for (const Element child : element.children()) Index(child);
}

// Counts the line breaks before the offset in the kept text. The clamp takes care of -1, which
// pugixml gives for an unknown offset.
std::string Library::Document::Place(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", file.string(), std::count(text.begin(), end, '\n') + 1);
}

Element Library::Open(const fs::path& file) {
    // Different spellings of one path, such as a/../b.svg and b.svg, must find the same document.
    const fs::path normal = file.lexically_normal();
    const auto known = std::ranges::find(_documents, normal, &Document::file);
    if (known != _documents.end()) return known->xml.document_element();

    // A list does not move its entries, so references to earlier documents and their elements stay
    // valid while more are added.
    Document& document = _documents.emplace_back();
    document.file = normal;
    document.text = baked::ReadPlainFile(normal);
    // Parses a copy, so the text keeps the line breaks that Place counts.
    const auto parsed = document.xml.load_buffer(document.text.data(), document.text.size());
    if (!parsed) throw ContentError(fmt::format("{}: {}", document.Place(parsed.offset), parsed.description()));
    const Element root = document.xml.document_element();
    // The document is already in the list, so Describe can place this mistake.
    if (!Is(root, "svg")) throw Mistake(root, "the top element must be <svg>");
    document.Index(root);
    return root;
}

Element Library::Resolve(Element from, std::string_view reference) {
    const auto hash = reference.find('#');
    if (hash == reference.npos) {
        throw Mistake(from, fmt::format("\"{}\" must name an element, as in \"file.svg#id\"", reference));
    }
    const Document* document = &DocumentOf(from);
    if (hash > 0) {
        // Relative to the file that holds the reference, not to the working directory.
        const fs::path file = (document->file.parent_path() / reference.substr(0, hash)).lexically_normal();
        // Checked here so that the message points at the reference instead of the absent file.
        if (!fs::is_regular_file(file)) {
            throw Mistake(from, fmt::format("\"{}\": there is no file {}", reference, file.string()));
        }
        document = &DocumentOf(Open(file));
    }
    const auto found = document->ids.find(reference.substr(hash + 1));
    if (found == document->ids.end()) {
        throw Mistake(from, fmt::format("\"{}\": nothing in {} has that id", reference, document->file.string()));
    }
    return found->second;
}

std::string Library::Describe(const Mistake& mistake) const {
    std::string path;
    for (Element element = mistake.element; !element.empty(); element = element.parent()) {
        const std::string name = NameOf(element);
        // Walks from the element outwards, so each name goes in front: Cord, then Lamp/Cord.
        if (!name.empty()) path = path.empty() ? name : fmt::format("{}/{}", name, path);
    }
    if (path.empty()) path = fmt::format("<{}>", mistake.element.name());
    return fmt::format("{}: {}: {}", DocumentOf(mistake.element).Place(mistake.element.offset_debug()), path,
                       mistake.what());
}

std::vector<fs::path> Library::Files() const {
    std::vector<fs::path> files;
    for (const Document& document : _documents) files.push_back(document.file);
    return files;
}

const Library::Document& Library::DocumentOf(Element element) const {
    // The element must belong to a document of this library, as the search is taken to succeed.
    return *std::ranges::find(_documents, element.root(), [](const Document& each) { return each.xml.root(); });
}

}  // namespace nursery::bake
