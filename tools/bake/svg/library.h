#pragma once

#include <filesystem>
#include <list>
#include <map>

#include "tools/bake/svg/elements.h"

namespace nursery::bake {

/// The SVG being baked and those it refers to, each parsed once. Elements are valid as long as it lives.
class Library {
public:
    /// The root `<svg>` of a file. Throws if the file is missing or not well formed.
    Element Open(const std::filesystem::path& file);

    /// The element that "#id" or "other.svg#id" means when written on `from`.
    Element Resolve(Element from, std::string_view reference);

    /// The `<style>` elements of the file that holds an element.
    const std::vector<Element>& StylesAround(Element element) const { return DocumentOf(element).styles; }

    /// "file:line: Lamp/Cord: what is wrong".
    std::string Describe(const Mistake& mistake) const;

    std::vector<std::filesystem::path> Files() const;

private:
    struct Document {
        std::filesystem::path file;
        std::string text;
        pugi::xml_document xml;
        std::map<std::string, Element, std::less<>> ids;
        std::vector<Element> styles;

        void Index(Element element);
        std::string Place(std::ptrdiff_t offset) const;
    };

    const Document& DocumentOf(Element element) const;

    std::list<Document> _documents;
};

}  // namespace nursery::bake
